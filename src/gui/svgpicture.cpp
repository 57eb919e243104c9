#include "gui/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgPicture(const QString &resource, QSize pixels)
{
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
