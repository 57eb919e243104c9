/*
 * Paints a grid of character references as glyphs and turns mouse and keyboard input into
 * positions sent out through Released. Painting asks BoundsOf for a cell's rectangle and a click
 * asks CellAt for the reverse, so both work from the same grid. The marked cell is the state that
 * painting, clicks and keys share, and a change to it is followed by update().
 */
#include "ui/dialogs/charactergridpicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocumentFragment>

namespace {
// Names that the HTML parser does not know but the grids write.
QString GlyphOfUnknownName(const QString &reference)
{
    if (reference == QLatin1String("&nequiv;"))
        return QString(QChar(0x2262));
    if (reference == QLatin1String("&inf;"))
        return QString(QChar(0x221E));
    // A name in neither test is drawn as its own reference text.
    return reference;
}
} // namespace

QString GlyphOfReference(const QString &reference)
{
    if (reference.isEmpty())
        return QString();
    const QString glyph = QTextDocumentFragment::fromHtml(reference).toPlainText();
    // The parser leaves an unknown name as it stands, so equal text means nothing was decoded:
    // "&inf;" comes back as "&inf;" and is looked up as U+221E, while "&auml;" comes back as ä and
    // is used at once.
    return glyph == reference ? GlyphOfUnknownName(reference) : glyph;
}

// Keeps a reference to the grid, not a copy, so the grid must outlive the widget.
CharacterGridPicture::CharacterGridPicture(const char *name, const CharacterGrid &grid,
                                           QWidget *parent)
    : QWidget(parent), m_grid(grid)
{
    setObjectName(QLatin1String(name));
    // The outline that drawRect paints falls one pixel beyond a rectangle's right and bottom edge,
    // hence the extra pixel each way.
    setFixedSize(grid.Width() + 1, grid.Height() + 1);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QFont glyphFont = font();
    glyphFont.setPixelSize(16);
    setFont(glyphFont);
}

void CharacterGridPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int row = 0; row < m_grid.Rows.size(); ++row) {
        for (int column = 0; column < m_grid.Rows[row].ColumnEnds.size(); ++column)
            DrawCell(painter, {row, column});
    }
}

void CharacterGridPicture::DrawCell(QPainter &painter, CharacterCell cell)
{
    const CellBounds bounds = BoundsOf(m_grid, cell);
    const QRect rect(QPoint(bounds.Left, bounds.Top), QPoint(bounds.Right, bounds.Bottom));
    const bool marked = hasFocus() && cell.Row == m_marked.Row && cell.Column == m_marked.Column;
    // Filled first, so that the outline and the glyph lie on top of the highlight.
    if (marked)
        painter.fillRect(rect, palette().highlight());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect);
    painter.setPen(palette().color(marked ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect, Qt::AlignCenter,
                     GlyphOfReference(m_grid.Rows[cell.Row].References[cell.Column]));
}

// The keyboard goes on from the cell clicked last.
void CharacterGridPicture::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const CharacterCell cell = CellAt(m_grid, position.x(), position.y());
    if (cell.IsValid()) {
        m_marked = cell;
        update();
    }
    // Sent even for a position in no cell, which leaves the mark where it was.
    emit Released(position.x(), position.y());
}

void CharacterGridPicture::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: return MoveMark(0, -1);
    case Qt::Key_Right: return MoveMark(0, 1);
    case Qt::Key_Up: return MoveMark(-1, 0);
    case Qt::Key_Down: return MoveMark(1, 0);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return PickMarkedCell();
    // The base class ignores the key, so it travels on to the parent and Escape, for one, still
    // reaches the dialog.
    default: QWidget::keyPressEvent(event);
    }
}

// The mark shows only while the picture has the keyboard.
void CharacterGridPicture::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CharacterGridPicture::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Rows of different lengths keep the mark inside the row it lands in.
void CharacterGridPicture::MoveMark(int rows, int columns)
{
    // The mark stops at an edge instead of wrapping, and the grid needs at least one row with one
    // cell. Going down from column 9 into a row of six cells gives column 5, and going back up
    // stays at 5.
    const int row = qBound(0, m_marked.Row + rows, int(m_grid.Rows.size()) - 1);
    const int lastColumn = int(m_grid.Rows[row].ColumnEnds.size()) - 1;
    m_marked = {row, qBound(0, m_marked.Column + columns, lastColumn)};
    update();
}

// A pick in the middle of the marked cell, as a click there would be.
void CharacterGridPicture::PickMarkedCell()
{
    const CellBounds bounds = BoundsOf(m_grid, m_marked);
    emit Released((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2);
}
