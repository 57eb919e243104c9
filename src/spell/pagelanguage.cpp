/*
 * Finds the declared language by searching for start tags, without parsing the page.
 * DeclaredLanguage turns the leading bytes into text for PageLanguage, which asks LanguageOfTag
 * about one element and then the other.
 */
#include "spell/pagelanguage.h"

#include <QLatin1StringView>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Where the first tag of the element starts, or -1.
qsizetype FirstTagOf(QStringView page, QLatin1StringView element)
{
    const QString opening = QLatin1StringView("<") + element;
    for (qsizetype at = page.indexOf(opening, 0, Qt::CaseInsensitive); at >= 0;
         at = page.indexOf(opening, at + 1, Qt::CaseInsensitive)) {
        // The name must end here, or "<bodyguard" would count as a BODY tag.
        const qsizetype after = at + opening.size();
        if (after == page.size() || !page[after].isLetterOrNumber())
            return at;
    }
    return -1;
}

// The LANG value of the first tag of the element in the page, or empty.
QString LanguageOfTag(QStringView page, QLatin1StringView element)
{
    const qsizetype start = FirstTagOf(page, element);
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(u'>', start);
    const QStringView tag = page.sliced(start, (end < 0 ? page.size() : end) - start);
    // The white space demanded before "lang" keeps out names such as "xml:lang" and "hreflang".
    static const QRegularExpression lang(
        QStringLiteral(R"(^<\w+(?:\s+[^>]*?)?\s+lang\s*=\s*["']?([A-Za-z]+(?:[-_][A-Za-z0-9]+)*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = lang.match(tag);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString PageLanguage(QStringView page)
{
    const QString body = LanguageOfTag(page, QLatin1StringView("body"));
    return body.isEmpty() ? LanguageOfTag(page, QLatin1StringView("html")) : body;
}

QString DeclaredLanguage(QByteArrayView page)
{
    // Latin-1 gives one character for each byte, so a cut inside a UTF-8 sequence does no harm to
    // the ASCII tags.
    return PageLanguage(
        QString::fromLatin1(page.first(std::min(page.size(), DeclaringStretchBytes))));
}
