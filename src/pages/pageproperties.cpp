/*
 * Turns the fields of the page properties and META dialogs into HTML text: a title, a run of BODY
 * attributes and up to three META lines. An empty text field mostly yields no text at all, so the
 * pieces can be joined without checks. StoreMetaTags builds the lines and puts them in the page
 * state, from which a page can take them later.
 */
#include "pages/pageproperties.h"

#include "core/lineend.h"
#include "pages/pagestate.h"

namespace {

// The quoted attributes of the BODY tag, in the order they are written.
struct QuotedAttribute {
    const char *Opening; // up to and including the opening quote
    QString PagePropertiesFields::*Field;
};

// The colour openings end with the number sign, so the field holds digits only: FFFFFF gives
// BGCOLOR="#FFFFFF".
const QuotedAttribute QuotedBodyAttributes[] = {
    {" BACKGROUND=\"", &PagePropertiesFields::BackgroundFile},
    {" BGCOLOR=\"#", &PagePropertiesFields::BackgroundColor},
    {" TEXT=\"#", &PagePropertiesFields::TextColor},
    {" LINK=\"#", &PagePropertiesFields::LinkColor},
    {" VLINK=\"#", &PagePropertiesFields::VisitedLinkColor},
    {" ALINK=\"#", &PagePropertiesFields::ActiveLinkColor},
    {" LEFTMARGIN=\"", &PagePropertiesFields::LeftMargin},
    {" TOPMARGIN=\"", &PagePropertiesFields::TopMargin},
};

// Every LF that has no CR before it gets one.
QString WithCrLfLineEnds(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The look back keeps an existing CR LF from getting a second CR. At index 0 there is
        // nothing to look back at, so a leading LF gets its CR too.
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            result += QLatin1Char('\r');
        result += text[i];
    }
    return result;
}

QString NamedMetaLine(const char *name, const QString &content)
{
    if (content.isEmpty())
        return {};
    return QStringLiteral("<META Name=\"") + QLatin1String(name) + QStringLiteral("\" Content=\"") +
           WithCrLfLineEnds(content) + QStringLiteral("\">") + CrLf;
}

QString RefreshMetaLine(const MetaTagsFields &fields)
{
    if (!fields.SplashScreen)
        return {};
    // The switch alone decides whether the line is written; empty fields do not suppress it.
    // Seconds "5 " with Url "next.htm" give the content "5;URL=next.htm".
    return QStringLiteral("<META HTTP-EQUIV=\"Refresh\" Content=\"") + fields.Seconds.trimmed() +
           QStringLiteral(";URL=") + fields.Url + QStringLiteral("\">") + CrLf;
}

} // namespace

QString BuildPageTitle(const PagePropertiesFields &fields)
{
    return fields.Title.isEmpty() ? DefaultPageTitle : fields.Title;
}

QString BuildBodyAttributes(const PagePropertiesFields &fields)
{
    QString attributes;
    for (const QuotedAttribute &attribute : QuotedBodyAttributes) {
        const QString &value = fields.*attribute.Field;
        if (!value.isEmpty())
            attributes += QLatin1String(attribute.Opening) + value + QLatin1Char('"');
    }
    if (fields.FixedBackground)
        attributes += QStringLiteral(" BGPROPERTIES=FIXED");
    return attributes;
}

MetaTagLines BuildMetaTags(const MetaTagsFields &fields)
{
    // The order must match the members of MetaTagLines, which are filled by position.
    return {NamedMetaLine("description", fields.Description),
            NamedMetaLine("keywords", fields.Keywords), RefreshMetaLine(fields)};
}

void StoreMetaTags(PageState &page, const MetaTagsFields &fields)
{
    const MetaTagLines lines = BuildMetaTags(fields);
    // Empty lines are stored as well, so clearing a field removes its earlier line.
    page.MetaDescriptionLine = lines.Description;
    page.MetaKeywordsLine = lines.Keywords;
    page.MetaRefreshLine = lines.Refresh;
}
