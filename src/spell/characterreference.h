#pragma once

#include <QStringView>

// A character reference read from page text: the character it stands for
// and how many characters of the source it takes ("&eacute;" is é in 8,
// "&#233;" and "&#xE9;" too). Length 0 where the text holds no reference
// the page's browsers would read.
struct CharacterReference {
    char32_t Character = 0;
    int Length = 0;
};

// The reference that starts at `at`, an "&": a named one of HTML's Latin-1
// set (with quot, amp, lt, gt, apos) or a numeric one, each ended by ";".
CharacterReference ReadCharacterReference(QStringView text, qsizetype at);
