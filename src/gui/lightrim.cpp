#include "gui/lightrim.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// How far from the centre of a pixel the edge of the marks lies, in pixels,
// as the nearest marks tell it: a mark pixel's own cover says how far into
// it the marks reach, so the edge lies about half a pixel past a fully
// covered one and at its centre for one half covered.
std::vector<qreal> DistanceToMarks(const QImage &drawing, int reach)
{
    const int w = drawing.width();
    const int h = drawing.height();
    std::vector<qreal> distance(size_t(w) * size_t(h), reach + 1.0);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawing.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const qreal cover = qAlpha(line[x]) / 255.0;
            if (cover == 0)
                continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int rx = x + dx;
                    const int ry = y + dy;
                    if (rx < 0 || ry < 0 || rx >= w || ry >= h)
                        continue;
                    qreal &at = distance[size_t(ry) * size_t(w) + size_t(rx)];
                    at = std::min(at, std::hypot(dx, dy) + 0.5 - cover);
                }
            }
        }
    }
    return distance;
}
} // namespace

QImage WithLightRim(const QImage &drawing, qreal width)
{
    const QImage marks = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<qreal> distance = DistanceToMarks(marks, int(std::ceil(width + 1)));
    QImage rimmed(marks.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < marks.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(marks.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(rimmed.scanLine(y));
        for (int x = 0; x < marks.width(); ++x) {
            // White under the mark: premultiplied, it adds its strength to
            // every channel where the mark leaves the pixel uncovered.
            const qreal uncovered = 1.0 - qAlpha(in[x]) / 255.0;
            const qreal away = distance[size_t(y) * size_t(marks.width()) + size_t(x)];
            // A pixel whose centre lies `width` from the marks is half rim.
            const qreal rim = std::clamp(width + 0.5 - away, 0.0, 1.0);
            const int white = qRound(255 * rim * uncovered);
            out[x] = qRgba(qRed(in[x]) + white, qGreen(in[x]) + white, qBlue(in[x]) + white,
                           qAlpha(in[x]) + white);
        }
    }
    return rimmed;
}
