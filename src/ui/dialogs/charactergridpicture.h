#pragma once

#include "dialogs/charactergrids.h"

#include <QWidget>

// One tab's picture of the Special Characters dialog: the grid's cells
// drawn with the characters themselves, exactly as large as the grid's
// pixel bands, so that a position on it is a position in the grid.
// A mouse button released over it reports the position; with the focus,
// the arrow keys move a marked cell and Space or Enter picks it.
class CharacterGridPicture : public QWidget {
    Q_OBJECT
public:
    CharacterGridPicture(const char *name, const CharacterGrid &grid, QWidget *parent);

    const CharacterGrid &Grid() const { return m_grid; }
    CharacterCell MarkedCell() const { return m_marked; }

signals:
    void Released(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void DrawCell(QPainter &painter, CharacterCell cell);
    void MoveMark(int rows, int columns);
    void PickMarkedCell();

    const CharacterGrid &m_grid;
    CharacterCell m_marked{0, 0};
};

// What a cell shows for its reference: the character itself ("&auml;"
// shows as ä, "&#185;" as ¹).
QString GlyphOfReference(const QString &reference);
