#include "ui/kit/colourswatch.h"

#include "ui/kit/accessiblename.h"
#include "ui/kit/enterkey.h"

#include <QPainter>

#include <cmath>

namespace {
// A colour channel (0..1) as light strength: undoes the screen's gamma.
double LinearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour)
{
    return 0.2126 * LinearChannel(colour.redF()) + 0.7152 * LinearChannel(colour.greenF()) +
           0.0722 * LinearChannel(colour.blueF());
}
} // namespace

// Black wins where its contrast, (L + 0.05) / 0.05, beats white's,
// 1.05 / (L + 0.05).
QColor ReadableTextColour(const QColor &background)
{
    const double lightness = Luminance(background) + 0.05;
    return lightness * lightness > 1.05 * 0.05 ? QColor(Qt::black) : QColor(Qt::white);
}

ColourSwatch::ColourSwatch(const char *name, const QString &caption, const QWidget *field,
                           QWidget *parent)
    : QPushButton(caption, parent)
{
    NameAfterField(this, QStringLiteral("Select"), field);
    setObjectName(QLatin1String(name));
    setAutoDefault(false);
    setFixedSize(64, 22);
    setCursor(Qt::PointingHandCursor);
    PressOnEnter(this);
}

void ColourSwatch::SetColour(const QColor &colour)
{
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
