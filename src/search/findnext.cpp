#include "search/findnext.h"

#include "core/editor.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "core/undostep.h"
#include "search/searchstate.h"

#include <algorithm>
#include <vector>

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
    return editor.FindText(search.SearchText, down ? start : start - 2, down,
                           search.MatchCase != 0);
}

void SelectMatch(Editor &editor, int position, int length)
{
    editor.SetSelStart(position);
    editor.SetSelLength(length);
}

// Every match from `start` on, each search going on right after the
// previous match, exactly as one step after another would.
std::vector<int> DownwardMatches(const Editor &editor, const QString &needle, int start,
                                 bool matchCase)
{
    std::vector<int> matches;
    for (int found = editor.FindText(needle, start, true, matchCase); found >= 0;
         found = editor.FindText(needle, found + int(needle.size()), true, matchCase))
        matches.push_back(found);
    return matches;
}

// Replaces every match from `start` on; returns the number of matches.
int ReplaceMatchesDownward(Editor &editor, const QString &needle, const QString &replacement,
                           int start, bool matchCase)
{
    const std::vector<int> matches = DownwardMatches(editor, needle, start, matchCase);
    if (!matches.empty())
        editor.ReplaceMatches(matches, int(needle.size()), replacement);
    return int(matches.size());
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

namespace {
struct Replacements {
    int Count = 0;
    int LastStart = -1; // where the last replacement found begins
};

// Upwards the search after a match tries only matches that end where that
// match begins or before (a step tries positions from two before its start
// back), so that none is made partly of what its replacement inserts.
int NextUpwardStart(const SearchState &search, int replacedStart)
{
    return replacedStart - int(search.SearchText.size()) + 2;
}

// The matches upwards from the caret, nearest first. Each one ends where
// the one before it begins or earlier, so the text they are found in is
// the text as it was before any of them was replaced.
std::vector<int> UpwardMatches(const SearchState &search, const Editor &editor)
{
    std::vector<int> matches;
    for (int found = Search(search, editor, StartPosition(search, editor), false); found >= 0;
         found = Search(search, editor, NextUpwardStart(search, found), false))
        matches.push_back(found);
    return matches;
}

// All the matches are found first and replaced in one edit, as downwards.
Replacements ReplaceMatchesUpward(const SearchState &search, Editor &editor,
                                  const QString &replacement)
{
    std::vector<int> matches = UpwardMatches(search, editor);
    if (matches.empty())
        return Replacements{};
    std::reverse(matches.begin(), matches.end());
    editor.ReplaceMatches(matches, int(search.SearchText.size()), replacement);
    return Replacements{int(matches.size()), matches.front()};
}

// The closing step goes on from where the replacing stopped, finds nothing
// more and reports the summary, or that nothing was found.
void ReportReplacements(SearchState &search, Editor &editor, Platform &platform, int count,
                        const std::function<void()> &beforeReport)
{
    search.ReplaceCount = count;
    if (count > 0) {
        search.ReplaceSummary = ReplaceSummaryText(count);
        search.LastFoundPosition = -1;
        if (beforeReport)
            beforeReport();
    }
    FindNext(search, &editor, platform);
}

// Downwards every match is found first and replaced in one edit; the caret
// ends after the last replacement.
int ReplaceAllDown(SearchState &search, Editor &editor, Platform &platform,
                   const QString &replacement, const std::function<void()> &beforeReport)
{
    const int count = ReplaceMatchesDownward(editor, search.SearchText, replacement,
                                             StartPosition(search, editor), search.MatchCase != 0);
    ReportReplacements(search, editor, platform, count, beforeReport);
    return count;
}

// Upwards the caret ends at the start of the last replacement.
int ReplaceAllUp(SearchState &search, Editor &editor, Platform &platform,
                 const QString &replacement, const std::function<void()> &beforeReport)
{
    const Replacements made = ReplaceMatchesUpward(search, editor, replacement);
    if (made.Count > 0)
        editor.SetSelStart(NextUpwardStart(search, made.LastStart));
    ReportReplacements(search, editor, platform, made.Count, beforeReport);
    if (made.Count > 0)
        editor.SetSelStart(made.LastStart);
    return made.Count;
}
} // namespace

int ReplaceAllInDocument(SearchState &search, Editor *editor, Platform &platform,
                         const QString &replacement, const std::function<void()> &beforeReport)
{
    search.ReplaceCount = 0;
    if (!editor || search.SearchText.isEmpty())
        return 0;
    editor->SetFocus();
    UndoStep step(editor); // every replacement comes back in one Undo
    const int count = search.SearchDirection == 1
                          ? ReplaceAllDown(search, *editor, platform, replacement, beforeReport)
                          : ReplaceAllUp(search, *editor, platform, replacement, beforeReport);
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
    if (findText.isEmpty())
        return 0;
    // Each buffer is searched from its first character.
    const int count =
        ReplaceMatchesDownward(buffer, findText, replacement, 0, search.MatchCase != 0);
    search.FirstSearch = false;
    search.SearchDone = 1;
    search.LastFoundPosition = buffer.SelStart();
    return count;
}
