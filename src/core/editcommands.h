#pragma once

#include <QDateTime>
#include <QString>

class Editor;
class Platform;
struct TagState;

// The edit commands and the tag commands that build their tag from the
// chosen item. Each does nothing without an editor; none takes the undo
// snapshot.

// One step back through the control's own history; where the control has
// forgotten its history since the snapshot was taken, the snapshot instead,
// and only on the document it was taken from.
void UndoEdit(const TagState &tags, Editor *editor);
void CutSelection(Editor *editor, Platform &platform);
void CopySelection(Editor *editor, Platform &platform);
void PasteClipboard(Editor *editor, Platform &platform);
void DeleteSelection(Editor *editor);
void SelectAllText(Editor *editor);

// "<Hn>" and "</Hn>" around the selection, without an undo snapshot.
void InsertHeading(Editor *editor, int level);
// "<TAB ID=\"\">" and "<TAB TO=\"\">", the caret between the quotes.
void InsertTabId(Editor *editor);
void InsertTabTo(Editor *editor);
// "<TAB INDENT= 3>" for 1 to 9, "<TAB INDENT=10>" for ten.
void InsertTabIndent(Editor *editor, int indent);
// NOTE of class 1 "CAUTION", 2 "NOTE" or 3 "WARNING" around the selection.
void InsertNote(Editor *editor, int noteClass);
void InsertBaseFont(Editor *editor, int size);

// "December 05, 2026   9:05 PM": the date, three blanks and the time.
QString DateAndTimeText(const QDateTime &now);
void InsertDateAndTime(Editor *editor, Platform &platform);
