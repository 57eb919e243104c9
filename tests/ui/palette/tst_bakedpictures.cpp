#include "gui/svgpicture.h"
#include "program/programstate.h"
#include "shell/palettebuttons.h"
#include "support/recordingpanels.h"
#include "ui/palette/bakedpictures.h"
#include "ui/palette/bakedpicturetable.h"
#include "ui/palette/paletteband.h"
#include "ui/palette/svgicon.h"

#include <QAbstractButton>
#include <QTest>

namespace {
QString ResourceOf(const char *picture)
{
    return QStringLiteral(":/palette/%1.svg").arg(QLatin1String(picture));
}

QImage Premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class tst_BakedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconsDrawWhatTheSvgDraws_data();
    void iconsDrawWhatTheSvgDraws();
    void everyPictureOfTheBandIsBaked();
    void doubleDensityPixmapHasTwiceThePixels();
};

void tst_BakedPictures::initTestCase()
{
    Q_INIT_RESOURCE(palette);
}

// Every baked picture is exactly what the SVG renderer draws at its size, and
// an icon shown at a size nobody baked still draws its SVG.
void tst_BakedPictures::iconsDrawWhatTheSvgDraws_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("baked");
    QVERIFY(BakedPictureRowCount > 0);
    for (int index = 0; index < BakedPictureRowCount; ++index) {
        const BakedPictureRow &row = BakedPictureRows[index];
        const QSize pixels(row.Width, row.Height);
        QTest::addRow("%s at %dx%d", row.Resource, row.Width, row.Height)
            << QString::fromLatin1(row.Resource) << pixels << true;
    }
    QTest::newRow("bold at 17x17") << ResourceOf("bold") << QSize(17, 17) << false;
    QTest::newRow("heading1 at 33x30") << ResourceOf("heading1") << QSize(33, 30) << false;
}

void tst_BakedPictures::iconsDrawWhatTheSvgDraws()
{
    QFETCH(QString, resource);
    QFETCH(QSize, pixels);
    QFETCH(bool, baked);
    const QImage bakedPicture = BakedPicture(resource, pixels);
    QCOMPARE(!bakedPicture.isNull(), baked);
    const QImage drawn = Premultiplied(SvgPicture(resource, pixels));
    if (baked)
        QCOMPARE(bakedPicture, drawn);
    const QIcon icon = SvgIcon(resource, pixels);
    QCOMPARE(Premultiplied(icon.pixmap(pixels)), drawn);
}

// The band's picture buttons show their pictures at sizes that were baked,
// at single and double pixel density, so its first paint draws no SVG. The
// style asks a tool button's icon for a pixmap of the button's icon size.
void tst_BakedPictures::everyPictureOfTheBandIsBaked()
{
    ProgramState state;
    RecordingPanels panels;
    PaletteBand band(state.Palette, state.Settings, panels);
    for (const PaletteButton &row : PaletteButtons()) {
        if (!*row.Picture)
            continue;
        const QAbstractButton *button = band.Button(QLatin1String(row.Name));
        const QSize shown = button->iconSize();
        for (int density : {1, 2}) {
            QVERIFY2(
                !BakedPicture(ResourceOf(row.Picture), shown * density).isNull(),
                qPrintable(QStringLiteral("%1 at %2x").arg(QLatin1String(row.Name)).arg(density)));
        }
    }
}

// An icon asked for at double density gives the picture at twice the size
// in device pixels, the one baked for it, not one at four times the pixels.
void tst_BakedPictures::doubleDensityPixmapHasTwiceThePixels()
{
    const QString resource = ResourceOf("save");
    const QIcon icon = SvgIcon(resource, QSize(22, 22));
    const QPixmap pixmap = icon.pixmap(QSize(23, 22), 2.0);
    QCOMPARE(pixmap.size(), QSize(46, 44));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QImage image = Premultiplied(pixmap);
    image.setDevicePixelRatio(1.0);
    QCOMPARE(image, BakedPicture(resource, QSize(46, 44)));
}

QTEST_MAIN(tst_BakedPictures)
#include "tst_bakedpictures.moc"
