#include "dialogs/pageproperties.h"

#include "core/editor.h"
#include "core/lineend.h"
#include "core/taginsertion.h"
#include "core/undostep.h"
#include "dialogs/dialoghelpers.h"
#include "program/programstate.h"
#include "search/findnext.h"

namespace {
const QString TitleTag = QStringLiteral("<TITLE>");
const QString TitleEndTag = QStringLiteral("</TITLE>");
const QString BodyTag = QStringLiteral("<BODY");
const QString HeadTag = QStringLiteral("<HEAD>");

// The quoted attributes of the BODY tag, in the order they are written.
struct QuotedAttribute {
    const char *Opening; // up to and including the opening quote
    QString PagePropertiesFields::*Field;
};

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
    return QStringLiteral("<META HTTP-EQUIV=\"Refresh\" Content=\"") + fields.Seconds.trimmed() +
           QStringLiteral(";URL=") + fields.Url + QStringLiteral("\">") + CrLf;
}

FindOutcome FindTag(SearchState &search, Editor *editor, Platform &platform, const QString &tag,
                    int direction)
{
    search.SearchText = tag;
    search.SearchDirection = direction;
    return FindNext(search, editor, platform);
}

// Selects the last occurrence of the tag that starts before the caret, or
// else the first one after it: a search down, then one up. False, with
// the selection left alone, when the page has no such tag.
bool LocateTag(SearchState &search, Editor *editor, Platform &platform, const QString &tag)
{
    const bool foundDown = FindTag(search, editor, platform, tag, 1) == FindOutcome::Found;
    const bool foundUp = FindTag(search, editor, platform, tag, 0) == FindOutcome::Found;
    return foundDown || foundUp;
}

// Replaces the text between "<TITLE>" and the first "</TITLE>" after it.
void ReplaceTitleText(SearchState &search, Editor *editor, Platform &platform, const QString &title)
{
    if (!LocateTag(search, editor, platform, TitleTag))
        return;
    const int start = editor->SelStart() + TitleTag.size();
    // The search step would report a missing closing tag; a placement
    // that cannot be made is skipped without a message.
    const int end = editor->FindText(TitleEndTag, start, true, search.MatchCase != 0);
    if (end < 0 || FindTag(search, editor, platform, TitleEndTag, 1) != FindOutcome::Found ||
        editor->SelStart() != end)
        return;
    editor->SetSelStart(start);
    editor->SetSelLength(end - start);
    editor->SetSelText(title);
}

void InsertAfterTag(SearchState &search, Editor *editor, Platform &platform, const QString &tag,
                    const QString &text)
{
    if (!LocateTag(search, editor, platform, tag))
        return;
    editor->SetSelStart(editor->SelStart() + tag.size());
    editor->SetSelText(text);
}

QString MetaLines(const PageState &page)
{
    return page.MetaDescriptionLine + page.MetaKeywordsLine + page.MetaRefreshLine;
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
    return {NamedMetaLine("description", fields.Description),
            NamedMetaLine("keywords", fields.Keywords), RefreshMetaLine(fields)};
}

void StoreMetaTags(PageState &page, const MetaTagsFields &fields)
{
    const MetaTagLines lines = BuildMetaTags(fields);
    page.MetaDescriptionLine = lines.Description;
    page.MetaKeywordsLine = lines.Keywords;
    page.MetaRefreshLine = lines.Refresh;
}

QString BrowseForBackgroundImage(ProgramState &state, Platform &platform)
{
    FileDialogSettings &dialog = state.Files.CommonDialog;
    dialog.Filter = BackgroundImageFilter;
    dialog.FilterIndex = 2;
    dialog.InitDir = state.Settings.ImageDirectory;
    BrowseForFile(state.Files, state.Dialogs, platform);
    // Before the first successful browse there is no folder to move to.
    if (!state.Dialogs.BrowsedFolder.isEmpty())
        state.Settings.ImageDirectory = state.Dialogs.BrowsedFolder;
    // The name keeps its case: on a case-sensitive file system "Logo.GIF"
    // and "logo.gif" are different files.
    return state.Dialogs.BrowsedFileName;
}

void BuildPageProperties(ProgramState &state, Platform &platform, Editor *editor,
                         const PagePropertiesFields &fields)
{
    PageState &page = state.Page;
    page.PageTitle = BuildPageTitle(fields);
    page.BodyAttributes = BuildBodyAttributes(fields);
    if (page.NewPageMode == 1 || !editor)
        return;
    SaveUndoSnapshot(state.Tags, editor);
    UndoStep step(editor); // title, BODY and META lines come back in one Undo
    if (!fields.Title.isEmpty())
        ReplaceTitleText(state.Search, editor, platform, page.PageTitle);
    InsertAfterTag(state.Search, editor, platform, BodyTag, page.BodyAttributes);
    const QString metaLines = MetaLines(page);
    if (!metaLines.isEmpty())
        InsertAfterTag(state.Search, editor, platform, HeadTag, CrLf + metaLines);
}
