#include "ui/editor/editoraccessible.h"

#include "ui/editor/scintillaeditor.h"

#include <algorithm>

namespace {

QAccessibleInterface *EditorInterface(const QString &className, QObject *object)
{
    auto *editor = qobject_cast<ScintillaEditor *>(object);
    if (!editor || className != QLatin1String(ScintillaEditor::staticMetaObject.className()))
        return nullptr;
    return new EditorAccessible(editor);
}

} // namespace

EditorAccessible::EditorAccessible(ScintillaEditor *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
}

// Qt asks the factories for the most derived class name first, so this one
// answers before QScintilla's, which takes its base class's name.
void EditorAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(EditorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ScintillaEditor *EditorAccessible::Editor() const
{
    return static_cast<ScintillaEditor *>(widget());
}

void *EditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Editor()->isReadOnly();
    state.readOnly = Editor()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void EditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || Editor()->SelLength() == 0)
        return;
    *startOffset = Editor()->SelStart();
    *endOffset = *startOffset + Editor()->SelLength();
}

int EditorAccessible::selectionCount() const
{
    return Editor()->SelLength() > 0 ? 1 : 0;
}

// The editor has one selection, so a new one takes the place of any other.
void EditorAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Editor()->SetSelLength(0);
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    Editor()->SetSelStart(std::min(startOffset, endOffset));
    Editor()->SetSelLength(std::abs(endOffset - startOffset));
}

int EditorAccessible::cursorPosition() const
{
    return Editor()->CaretPosition();
}

void EditorAccessible::setCursorPosition(int position)
{
    Editor()->SetSelStart(position);
}

// The value a reader speaks for the control as a whole is the caret's line.
QString EditorAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Value)
        return QAccessibleWidget::text(t);
    return Editor()->TextIn(Editor()->LineAt(cursorPosition()));
}

QString EditorAccessible::text(int startOffset, int endOffset) const
{
    return Editor()->TextIn({startOffset, endOffset - startOffset});
}

// A line is found through the control's line index; the other boundaries
// are Qt's, within the text.
QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    const ScintillaEditor::Stretch line = Editor()->LineAt(offset);
    *startOffset = line.Start;
    *endOffset = line.Start + line.Length;
    return Editor()->TextIn(line);
}

int EditorAccessible::characterCount() const
{
    return Editor()->TextLength();
}

QRect EditorAccessible::characterRect(int offset) const
{
    const QRect box = Editor()->CharacterRect(offset);
    return {Editor()->viewport()->mapToGlobal(box.topLeft()), box.size()};
}

int EditorAccessible::offsetAtPoint(const QPoint &point) const
{
    return Editor()->PositionAt(Editor()->viewport()->mapFromGlobal(point));
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Editor()->ScrollToShow({startIndex, endIndex - startIndex});
}

// The text carries no attributes a reader could use: the colours are the
// tags' and the font is the page's.
QString EditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
