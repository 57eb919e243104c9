/*
 * Looks a picture up by a linear scan of the baked table, matching the exact size and resource
 * path; no nearby size is scaled to fit.
 */
#include "ui/palette/bakedpictures.h"

#include "ui/palette/bakedpicturetable.h"

QImage BakedPicture(const QString &resource, QSize pixels)
{
    for (int index = 0; index < BakedPictureRowCount; ++index) {
        const BakedPictureRow &row = BakedPictureRows[index];
        if (row.Width != pixels.width() || row.Height != pixels.height() ||
            resource != QLatin1String(row.Resource))
            continue;
        const auto *bits = reinterpret_cast<const uchar *>(row.Pixels);
        // The stride is in bytes: a row 16 pixels wide takes 16 * 4 = 64.
        return QImage(bits, row.Width, row.Height, row.Width * int(sizeof(quint32)),
                      QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}
