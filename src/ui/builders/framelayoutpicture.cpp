/*
 * Draws the page preview as blue lines on a white ground. The setters keep a percentage for the
 * given divider and ask for a repaint. paintEvent then turns the stored percentages into pixels
 * with LinePlace, rows against the height and columns against the width, so the setters need not
 * know the widget's size.
 */
#include "ui/builders/framelayoutpicture.h"

#include <QPainter>

namespace {
constexpr int LineWidth = 4;
const QColor DividerBlue(0, 0, 255);

// The place of a line at `percent` of `length`, kept inside the picture so
// that a line on an edge stays whole.
int LinePlace(int percent, int length)
{
    // On a height of 200, 0 percent gives 0 and is moved to 2, 50 gives 100, and 100 gives 200 and
    // is moved to 198.
    const int place = length * percent / 100;
    return qBound(LineWidth / 2, place, length - LineWidth / 2);
}
} // namespace

FrameLayoutPicture::FrameLayoutPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FrameLayoutPicture::SetRowDivider(int divider, int percent)
{
    m_rows[std::size_t(divider)] = percent;
    update();
}

void FrameLayoutPicture::SetColumnDivider(int divider, int percent)
{
    m_columns[std::size_t(divider)] = percent;
    update();
}

QSize FrameLayoutPicture::sizeHint() const
{
    return {280, 200};
}

void FrameLayoutPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(DividerBlue, LineWidth, Qt::SolidLine, Qt::FlatCap));
    for (int percent : m_rows) {
        const int y = LinePlace(percent, height());
        painter.drawLine(0, y, width(), y);
    }
    for (int percent : m_columns) {
        const int x = LinePlace(percent, width());
        painter.drawLine(x, 0, x, height());
    }
}
