#include "ui/palette/svgicon.h"

#include "gui/svgpicture.h"
#include "ui/palette/bakedpictures.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {
// The device pixels of a size QIcon hands to scaledPixmap(): before Qt 6.8
// it is in device pixels already, from 6.8 on in device-independent pixels.
QSize AskedPixels(QSize size, qreal scale)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(scale);
    return size;
#else
    return size * scale;
#endif
}

class SvgIconEngine : public QIconEngine {
public:
    SvgIconEngine(const QString &resource, QSize size) : m_resource(resource), m_size(size) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, DevicePixmap(rect.size() * scale, mode, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return DevicePixmap(size, mode, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return DevicePixmap(AskedPixels(size, scale), mode, scale);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_size.boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }

    // SvgIcon() makes an engine only for a picture the resources hold.
    bool isNull() override { return false; }

private:
    // The picture at a size in device pixels, in a mode, for a screen of the
    // given pixel density; each is made once.
    QPixmap DevicePixmap(QSize pixels, QIcon::Mode mode, qreal scale)
    {
        const QString key = QStringLiteral("%1x%2:%3@%4")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(scale);
        auto cached = m_drawn.constFind(key);
        if (cached != m_drawn.constEnd())
            return *cached;
        QPixmap drawn = Drawn(pixels);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        drawn.setDevicePixelRatio(scale);
        m_drawn.insert(key, drawn);
        return drawn;
    }

    // The picture baked at this size when the program was built; drawn from
    // the SVG only at a size nobody baked (another screen resolution or scale).
    QPixmap Drawn(QSize pixels) const
    {
        const QImage baked = BakedPicture(m_resource, pixels);
        if (!baked.isNull())
            return QPixmap::fromImage(baked);
        return SvgPicture(m_resource, pixels);
    }

    QString m_resource;
    QSize m_size;
    QHash<QString, QPixmap> m_drawn;
};
} // namespace

QIcon SvgIcon(const QString &resource, QSize size)
{
    if (!QFile::exists(resource))
        return {};
    return QIcon(new SvgIconEngine(resource, size));
}
