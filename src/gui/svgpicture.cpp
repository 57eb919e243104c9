#include "gui/svgpicture.h"

#include "gui/lightrim.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {
QImage Drawn(QSvgRenderer &renderer, QSize pixels)
{
    QImage drawing(pixels, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    renderer.render(&painter);
    return drawing;
}

// The rim is one and a half units of the picture's own drawing grid wide,
// and at least one and a half pixels, so that the pixel beside a mark's
// smoothed edge is wholly rim; it keeps its share of the picture at every
// size.
qreal RimWidth(const QSvgRenderer &renderer, QSize pixels)
{
    const QRectF grid = renderer.viewBoxF();
    constexpr qreal Width = 1.5;
    if (grid.isEmpty())
        return Width;
    const qreal unit = std::min(pixels.width() / grid.width(), pixels.height() / grid.height());
    return Width * std::max<qreal>(1.0, unit);
}
} // namespace

QImage SvgDrawing(const QString &resource, QSize pixels)
{
    QSvgRenderer renderer(resource);
    return Drawn(renderer, pixels);
}

QPixmap SvgPicture(const QString &resource, QSize pixels)
{
    QSvgRenderer renderer(resource);
    return QPixmap::fromImage(WithLightRim(Drawn(renderer, pixels), RimWidth(renderer, pixels)));
}
