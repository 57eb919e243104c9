#include "core/editcommands.h"

#include "core/clocktext.h"
#include "core/editor.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "core/taginsertion.h"
#include "core/tagstate.h"

#include <array>

namespace {
// Inserts the text and moves the caret back by `back` characters.
void InsertWithCaretBack(Editor *editor, const QString &text, int back)
{
    editor->SetSelText(text);
    editor->SetFocus();
    editor->SetSelStart(editor->SelStart() - back);
}

// The snapshot stands in for history the editor has lost: it belongs to its
// own document only, and only once the editor has forgotten its history
// since the snapshot was taken. While that history still reaches back to
// the snapshot, undoing it has already gone past the snapshot's text, and
// restoring that text would bring back what was undone.
bool SnapshotReplacesLostHistory(const TagState &tags, const Editor &editor)
{
    return tags.UndoDocumentId == editor.DocumentId() &&
           tags.UndoHistoryId != editor.UndoHistoryId();
}
} // namespace

void UndoEdit(const TagState &tags, Editor *editor)
{
    if (!editor)
        return;
    if (editor->CanUndo()) {
        editor->Undo();
        return;
    }
    if (!SnapshotReplacesLostHistory(tags, *editor))
        return;
    editor->SetText(tags.UndoText());
    editor->SetSelStart(tags.UndoCaret);
}

void CutSelection(Editor *editor, Platform &platform)
{
    if (!editor)
        return;
    platform.SetClipboardText(editor->SelText());
    editor->SetSelText(QString());
    editor->SetFocus();
}

void CopySelection(Editor *editor, Platform &platform)
{
    if (!editor)
        return;
    platform.SetClipboardText(editor->SelText());
    editor->SetFocus();
}

void PasteClipboard(Editor *editor, Platform &platform)
{
    InsertText(editor, platform.ClipboardText());
}

void DeleteSelection(Editor *editor)
{
    InsertText(editor, QString());
}

void SelectAllText(Editor *editor)
{
    if (!editor)
        return;
    editor->SetFocus();
    editor->SetSelStart(0);
    editor->SetSelLength(editor->TextLength());
}

void InsertHeading(Editor *editor, int level)
{
    if (!editor)
        return;
    const QString open = QStringLiteral("<H%1>").arg(level);
    const QString close = QStringLiteral("</H%1>").arg(level);
    const QString selection = editor->SelText();
    if (selection.isEmpty()) {
        InsertWithCaretBack(editor, open + close, close.size());
        return;
    }
    const int length = selection.size();
    editor->SetSelText(open + selection + close);
    editor->SetSelStart(editor->SelStart() - (length + close.size()));
    editor->SetSelLength(length);
    editor->SetFocus();
}

void InsertTabId(Editor *editor)
{
    if (editor)
        InsertWithCaretBack(editor, QStringLiteral("<TAB ID=\"\">"), 2);
}

void InsertTabTo(Editor *editor)
{
    if (editor)
        InsertWithCaretBack(editor, QStringLiteral("<TAB TO=\"\">"), 2);
}

void InsertTabIndent(Editor *editor, int indent)
{
    // The last two characters of the number printed with its leading blank.
    InsertText(editor, QStringLiteral("<TAB INDENT=") + SignedNumberText(indent).right(2) +
                           QLatin1Char('>'));
}

void InsertNote(Editor *editor, int noteClass)
{
    if (!editor || noteClass < 1 || noteClass > 3)
        return;
    static const std::array<const char *, 3> classes = {"CAUTION", "NOTE", "WARNING"};
    const QString open =
        QStringLiteral("<NOTE CLASS=%1>").arg(QLatin1String(classes[noteClass - 1]));
    const QString close = QStringLiteral("</NOTE>");
    const QString selection = editor->SelText();
    if (selection.isEmpty())
        InsertWithCaretBack(editor, open + close, close.size());
    else
        InsertText(editor, open + selection + close);
}

void InsertBaseFont(Editor *editor, int size)
{
    InsertText(editor, QStringLiteral("<BASEFONT SIZE=%1>").arg(size));
}

QString DateAndTimeText(const QDateTime &now)
{
    return LongDateText(now.date()) + QStringLiteral("   ") + ClockText(now.time());
}

void InsertDateAndTime(Editor *editor, Platform &platform)
{
    if (editor)
        InsertText(editor, DateAndTimeText(platform.Now()));
}
