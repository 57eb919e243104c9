#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The language a page declares for its text: the LANG attribute of its
// BODY tag, else of its HTML tag ("en-GB"), or empty where neither has one.
QString PageLanguage(QStringView page);

// How far into a page its HTML and BODY start tags are looked for. They
// stand before any of the page's text, and no hand-written head runs this
// long, so a big page is not read whole for its language.
inline constexpr qsizetype DeclaringStretchBytes = 256 * 1024;

// The language a page's bytes declare, Latin-1 or UTF-8 alike (the tags
// and their LANG values are ASCII), from its first DeclaringStretchBytes.
QString DeclaredLanguage(QByteArrayView page);
