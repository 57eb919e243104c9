#include "search/findnext.h"

#include "core/editor.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "search/searchstate.h"

namespace {
bool IsTagLookup(const QString &text)
{
    return text == QLatin1String("<HEAD>") || text == QLatin1String("<TITLE>") ||
           text == QLatin1String("<BODY");
}

int StartPosition(const SearchState &search, const Editor &editor)
{
    const int caret = editor.SelStart();
    const bool unmoved = caret == search.LastFoundPosition && !search.FirstSearch;
    return unmoved ? caret + 1 : caret;
}

// The match position from `start`, or -1. Upwards the first position tried
// is the one two before the start (the 1-based position start - 1).
int Search(const SearchState &search, const Editor &editor, int start, bool down)
{
    if (!down && start < 2)
        return -1;
    return editor.FindText(search.SearchText, down ? start : start - 2, down, search.MatchCase != 0);
}

void SelectMatch(Editor &editor, int position, int length)
{
    editor.SetSelStart(position);
    editor.SetSelLength(length);
}
} // namespace

FindOutcome FindNext(SearchState &search, Editor *editor, Platform &platform)
{
    if (!editor)
        return FindOutcome::Silent;
    search.SearchDone = 0;
    const bool down = search.SearchDirection == 1;
    const int found = Search(search, *editor, StartPosition(search, *editor), down);
    FindOutcome outcome = FindOutcome::Found;
    if (found >= 0) {
        SelectMatch(*editor, found, search.SearchText.size());
    } else if (IsTagLookup(search.SearchText)) {
        outcome = FindOutcome::Silent;
    } else {
        search.SearchDone = 1;
        platform.ShowMessage(search.ReplaceCount != 0 ? search.ReplaceSummary
                                                      : FinishedSearchingMessage);
        outcome = FindOutcome::NotFound;
    }
    search.LastFoundPosition = editor->SelStart();
    search.FirstSearch = false;
    return outcome;
}

QString ReplaceSummaryText(int count)
{
    return QStringLiteral("Tessaly has completed searching the document.  ") +
           QStringLiteral("A total of ") + SignedNumberText(count) +
           QStringLiteral(" replacements were made");
}

int ReplaceAllInDocument(SearchState &search, Editor *editor, Platform &platform,
                         const QString &replacement)
{
    search.ReplaceCount = 0;
    if (!editor || search.SearchText.isEmpty())
        return 0;
    const bool down = search.SearchDirection == 1;
    while (true) {
        editor->SetFocus();
        FindNext(search, editor, platform);
        editor->SetFocus();
        if (search.SearchDone == 1)
            break;
        ++search.ReplaceCount;
        search.ReplaceSummary = ReplaceSummaryText(search.ReplaceCount);
        const int matchStart = editor->SelStart();
        editor->SetSelText(replacement);
        if (down) {
            // Go on right after the inserted text, also when it is empty.
            search.LastFoundPosition = -1;
        } else {
            // Go on before the replaced text, never into what was inserted.
            editor->SetSelStart(matchStart);
            search.LastFoundPosition = matchStart;
        }
    }
    const int count = search.ReplaceCount;
    search.ReplaceCount = 0;
    search.SearchDone = 0;
    return count;
}

int ReplaceAllInBuffer(SearchState &search, Editor &buffer, const QString &findText,
                       const QString &replacement)
{
    search.ReplaceCount = 0;
    search.SearchDone = 0;
    search.SearchText = findText;
    search.LastSearchText = findText;
    // Each buffer is searched from its first character.
    search.LastFoundPosition = -1;
    if (findText.isEmpty())
        return 0;
    int count = 0;
    while (true) {
        const int found = Search(search, buffer, StartPosition(search, buffer), true);
        search.FirstSearch = false;
        if (found < 0) {
            search.SearchDone = 1;
            search.LastFoundPosition = buffer.SelStart();
            break;
        }
        SelectMatch(buffer, found, findText.size());
        buffer.SetSelText(replacement);
        search.LastFoundPosition = -1; // go on right after the inserted text
        ++count;
    }
    return count;
}
