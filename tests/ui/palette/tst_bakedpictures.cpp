#include "gui/contrast.h"
#include "gui/svgpicture.h"
#include "program/programstate.h"
#include "shell/palettebuttons.h"
#include "support/recordingpanels.h"
#include "ui/files/folderlist.h"
#include "ui/files/folderpicture.h"
#include "ui/host/programicon.h"
#include "ui/palette/bakedpictures.h"
#include "ui/palette/bakedpicturetable.h"
#include "ui/palette/paletteband.h"
#include "ui/palette/svgicon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyle>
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

// The button colours of a light and of a dark desktop palette.
const QColor LightButton(239, 239, 239);
const QColor DarkButton(53, 53, 53);

// The picture as a button of that colour shows it.
QImage OnButton(const QImage &picture, const QColor &button)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(button);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    return shown;
}

// Where the marks of a drawing end: a pixel the marks cover at least half
// and a side neighbour they leave bare.
struct MarkEdge {
    QPoint Mark;
    QPoint Outside;
};

QList<MarkEdge> EdgesOfMarks(const QImage &drawing)
{
    const QRect inside = drawing.rect();
    QList<MarkEdge> edges;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            if (qAlpha(drawing.pixel(x, y)) < 128)
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint outside = QPoint(x, y) + step;
                if (inside.contains(outside) && qAlpha(drawing.pixel(outside)) == 0)
                    edges.append({QPoint(x, y), outside});
            }
        }
    }
    return edges;
}

// The share of the edges of the marks where the mark's own colour stands
// off by 3:1 or more from what the picture, shown on the button, puts
// beside it.
double ShareOfEdgesStandingOut(const QImage &picture, const QImage &drawing,
                               const QList<MarkEdge> &edges, const QColor &button)
{
    const QImage shown = OnButton(picture, button);
    int standingOut = 0;
    for (const MarkEdge &edge : edges) {
        const QColor mark = drawing.pixelColor(edge.Mark);
        if (ContrastRatio(QColor(mark.rgb()), shown.pixelColor(edge.Outside)) >= 3.0)
            ++standingOut;
    }
    return edges.isEmpty() ? 1.0 : double(standingOut) / double(edges.size());
}
} // namespace

class tst_BakedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconsDrawWhatTheSvgDraws_data();
    void iconsDrawWhatTheSvgDraws();
    void everyPictureOfTheBandIsBaked();
    void programPictureIsBakedAtTheSizesShown_data();
    void programPictureIsBakedAtTheSizesShown();
    void folderPictureIsBakedAtTheListsSize_data();
    void folderPictureIsBakedAtTheListsSize();
    void doubleDensityPixmapHasTwiceThePixels();
    void picturesStandOutOnLightAndDarkButtons_data();
    void picturesStandOutOnLightAndDarkButtons();
};

void tst_BakedPictures::initTestCase()
{
    Q_INIT_RESOURCE(palette);
    Q_INIT_RESOURCE(tessaly);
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

// The window icon's pictures are baked too: the one offered to the window
// manager and the small one of a maximised document's menu bar, which the
// style asks for at its small icon size.
void tst_BakedPictures::programPictureIsBakedAtTheSizesShown_data()
{
    QTest::addColumn<QSize>("pixels");
    const int small = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const QSize shown : {ProgramPictureSize, QSize(small, small)}) {
        for (int density : {1, 2})
            QTest::addRow("%dx%d at %dx", shown.width(), shown.height(), density)
                << shown * density;
    }
}

void tst_BakedPictures::programPictureIsBakedAtTheSizesShown()
{
    QFETCH(QSize, pixels);
    QVERIFY(!BakedPicture(QLatin1String(ProgramPictureResource), pixels).isNull());
}

// The folder list asks for its picture at its icon size, in the screen's
// density.
void tst_BakedPictures::folderPictureIsBakedAtTheListsSize_data()
{
    QTest::addColumn<int>("density");
    QTest::newRow("single") << 1;
    QTest::newRow("double") << 2;
}

void tst_BakedPictures::folderPictureIsBakedAtTheListsSize()
{
    QFETCH(int, density);
    const FolderList list;
    QVERIFY(!BakedPicture(QLatin1String(FolderPictureResource), list.iconSize() * density)
                 .isNull());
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

// Every baked picture reads on a light and on a dark button: all along the
// edges of its marks, what it shows sets them off from what lies beside
// them, the strokes dark on a light button or on their light rim.
void tst_BakedPictures::picturesStandOutOnLightAndDarkButtons_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QColor>("button");
    for (int index = 0; index < BakedPictureRowCount; ++index) {
        const BakedPictureRow &row = BakedPictureRows[index];
        for (const auto &[name, button] : {std::pair("light", LightButton), {"dark", DarkButton}}) {
            QTest::addRow("%s at %dx%d on a %s button", row.Resource, row.Width, row.Height, name)
                << QString::fromLatin1(row.Resource) << QSize(row.Width, row.Height) << button;
        }
    }
}

void tst_BakedPictures::picturesStandOutOnLightAndDarkButtons()
{
    QFETCH(QString, resource);
    QFETCH(QSize, pixels);
    QFETCH(QColor, button);
    const QImage drawing = SvgDrawing(resource, pixels);
    const QImage baked = BakedPicture(resource, pixels);
    QCOMPARE(ShareOfEdgesStandingOut(baked, drawing, EdgesOfMarks(drawing), button), 1.0);
}

QTEST_MAIN(tst_BakedPictures)
#include "tst_bakedpictures.moc"
