#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class ScintillaEditor;

// What a screen reader reads of a ScintillaEditor: its text, caret and
// selection in characters, and the line at any position. Every answer comes
// from the control's line and character indexes, so a caret far into a
// large page costs no more than one near its start. QScintilla's own
// interface counts the characters from the start of the text up to the
// caret at every caret move, whether a screen reader listens or not; an
// editor answered by this one is left out of that count.
class EditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EditorAccessible(ScintillaEditor *editor);

    // Makes every ScintillaEditor answer through this interface.
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    ScintillaEditor *Editor() const;
};
