/*
 * Draws a push button as a flat box in one colour, with a caption that reads on it. The palette is
 * the only store of that colour: SetColour() writes it there, and paintEvent() reads fill, caption
 * and focus frame back from it.
 */
#include "ui/kit/colourswatch.h"

#include "gui/contrast.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/enterkey.h"

#include <QPainter>

QColor ReadableTextColour(const QColor &background)
{
    return IsLightGround(background) ? QColor(Qt::black) : QColor(Qt::white);
}

ColourSwatch::ColourSwatch(const char *name, const QString &caption, const QWidget *field,
                           QWidget *parent)
    : QPushButton(caption, parent)
{
    NameAfterField(this, QStringLiteral("Select"), field);
    setObjectName(QLatin1String(name));
    // With auto-default off, Enter elsewhere in a dialog does not press the swatch; PressOnEnter()
    // below gives it Enter for while it has the focus.
    setAutoDefault(false);
    setFixedSize(64, 22);
    setCursor(Qt::PointingHandCursor);
    PressOnEnter(this);
}

void ColourSwatch::SetColour(const QColor &colour)
{
    // Starts from the current palette so that the roles not set here keep their colours.
    QPalette colours = palette();
    const QColor caption = ReadableTextColour(colour);
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::Button, colour);
    colours.setColor(QPalette::WindowText, caption);
    colours.setColor(QPalette::ButtonText, caption);
    setPalette(colours);
}

// A flat box rather than a raised button, so the colour shows whole; the
// focus is a dotted frame inside the outline.
void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom lines just beyond the rectangle's size, so the 64
    // by 22 box is outlined as 63 by 21 to keep them inside.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(Qt::black);
    painter.drawRect(outline);
    const QColor caption = palette().color(QPalette::ButtonText);
    painter.setPen(caption);
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(outline.adjusted(2, 2, -2, -2));
    }
}
