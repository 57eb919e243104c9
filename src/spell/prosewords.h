#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// A word of a page's prose, to be spelt: where its source starts and how
// many characters the source takes (character references included), and
// the word itself with its references decoded ("caf&eacute;" is "café").
struct ProseWord {
    int Start = 0;
    int Length = 0;
    QString Text;
};

// Where in its markup a scan of page source stands at a line start, as
// one number, so that a line can be scanned again alone. A fresh page
// starts at FreshProse.
using ProseState = int;
inline constexpr ProseState FreshProse = 0;

using ProseWordFound = std::function<void(const ProseWord &)>;

// Scans page source from the state given, telling each word to spell with
// its place in `text` plus `offset`, and returns the state where the text
// ends. Spelt are the text between tags and the values of ALT, TITLE and
// SUMMARY, never a tag or its other attributes, a comment, a declaration,
// or the text of SCRIPT and STYLE. A run of letters, digits and the marks
// that join addresses (. / @ : _ - ') is skipped as a whole when it holds a
// digit or, inside it, one of . / @ : _ (an address or a file name);
// otherwise its parts between hyphens are words, each but an all-capital
// one of up to four letters. A word ends at a line end, so a scan that
// starts at a line start finds the words a whole scan finds there.
ProseState ScanProse(QStringView text, ProseState state, int offset, const ProseWordFound &found);

// The words of a whole page.
QList<ProseWord> ProseWordsOf(QStringView page);
