#pragma once

#include <QString>

#include <functional>

class Editor;
class Platform;
struct SearchState;

inline const QString FinishedSearchingMessage =
    QStringLiteral("Tessaly has finished searching the document.");

enum class FindOutcome {
    Found,    // the match is selected
    NotFound, // the end was reached and reported; Find and Replace close
    Silent,   // a tag lookup found nothing: no message, dialogs stay
};

// One search step in the editor with the shared state: from the caret, or
// just past it when the caret has not moved since the last step.
FindOutcome FindNext(SearchState &search, Editor *editor, Platform &platform);

// The summary of a Replace All that made `count` replacements.
QString ReplaceSummaryText(int count);

// Replaces every match from the caret on, in the search direction, with the
// replacement, as one undo step; no match is made partly of inserted text.
// When something was replaced, `beforeReport` runs before the last step
// reports the summary (the caller repaints the colours there). Returns the
// count.
int ReplaceAllInDocument(SearchState &search, Editor *editor, Platform &platform,
                         const QString &replacement,
                         const std::function<void()> &beforeReport = {});

// The same on a buffer: downwards from its caret, without messages.
// Returns the number of replacements; an empty search text replaces nothing.
int ReplaceAllInBuffer(SearchState &search, Editor &buffer, const QString &findText,
                       const QString &replacement);
