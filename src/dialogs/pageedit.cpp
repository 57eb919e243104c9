#include "dialogs/pageedit.h"

#include "core/editor.h"
#include "core/lineend.h"
#include "core/taginsertion.h"
#include "core/undostep.h"
#include "files/browsefile.h"
#include "files/filestate.h"
#include "pages/pageproperties.h"
#include "pages/pagestate.h"
#include "search/findnext.h"
#include "search/searchstate.h"
#include "settings/settingsvalues.h"

namespace {
const QString TitleTag = QStringLiteral("<TITLE>");
const QString TitleEndTag = QStringLiteral("</TITLE>");
const QString BodyTag = QStringLiteral("<BODY");
const QString HeadTag = QStringLiteral("<HEAD>");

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

QString BrowseForBackgroundImage(FileState &files, SettingsValues &settings, Platform &platform)
{
    FileDialogSettings &dialog = files.CommonDialog;
    dialog.Filter = BackgroundImageFilter;
    dialog.FilterIndex = 2;
    dialog.InitDir = settings.ImageDirectory;
    BrowseForFile(files, platform);
    // Before the first successful browse there is no folder to move to.
    const BrowsedFile &browsed = files.LastBrowse;
    if (!browsed.Folder.isEmpty())
        settings.ImageDirectory = browsed.Folder;
    // The name keeps its case: on a case-sensitive file system "Logo.GIF"
    // and "logo.gif" are different files.
    return browsed.Name;
}

void BuildPageProperties(PageState &page, TagState &tags, SearchState &search, Platform &platform,
                         Editor *editor, const PagePropertiesFields &fields)
{
    page.PageTitle = BuildPageTitle(fields);
    page.BodyAttributes = BuildBodyAttributes(fields);
    if (page.NewPageMode == 1 || !editor)
        return;
    SaveUndoSnapshot(tags, editor);
    UndoStep step(editor); // title, BODY and META lines come back in one Undo
    if (!fields.Title.isEmpty())
        ReplaceTitleText(search, editor, platform, page.PageTitle);
    InsertAfterTag(search, editor, platform, BodyTag, page.BodyAttributes);
    const QString metaLines = MetaLines(page);
    if (!metaLines.isEmpty())
        InsertAfterTag(search, editor, platform, HeadTag, CrLf + metaLines);
}
