// The picture baker: draws every picture of the palette band at the pixel
// sizes the band shows it at, and the program's and the folder list's
// pictures at the sizes every start shows them at, at single and double
// pixel density, and writes them as a C++ source of pixel arrays with a
// table of them (ui/palette/bakedpicturetable.h). It runs at build time on
// the offscreen platform, whose screen has 96 dots per inch.
//
// Usage: tessaly_bakepalette <output.cpp>

#include "gui/svgpicture.h"
#include "gui/twips.h"
#include "shell/palettebuttons.h"
#include "ui/files/folderpicture.h"
#include "ui/host/programicon.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <set>
#include <tuple>

namespace {
constexpr int DensitiesBaked[] = {1, 2};

// A picture's resource and its size in device pixels.
struct Picture {
    QString Resource;
    QSize Pixels;
    bool operator<(const Picture &other) const
    {
        return std::make_tuple(Resource, Pixels.width(), Pixels.height()) <
               std::make_tuple(other.Resource, other.Pixels.width(), other.Pixels.height());
    }
};

QString ResourceOf(const char *palettePicture)
{
    return QStringLiteral(":/palette/%1.svg").arg(QLatin1String(palettePicture));
}

void AddAtEveryDensity(std::set<Picture> &pictures, const QString &resource, QSize shown)
{
    for (int density : DensitiesBaked)
        pictures.insert({resource, shown * density});
}

// The size the style asks a picture button's icon for: the button's icon
// size, 3 pixels in from each side of the button, as the band sets it.
QSize IconSize(const QRect &place)
{
    return place.size() - QSize(6, 6);
}

std::set<Picture> PicturesShown()
{
    std::set<Picture> pictures;
    const std::vector<PaletteButton> &buttons = PaletteButtons();
    for (int index = 0; index < int(buttons.size()); ++index) {
        if (!*buttons[index].Picture)
            continue;
        AddAtEveryDensity(pictures, ResourceOf(buttons[index].Picture),
                          IconSize(TwipsToPixels(PaletteButtonRect(index))));
    }
    for (const QSize shown : ProgramPictureSizesShown)
        AddAtEveryDensity(pictures, QLatin1String(ProgramPictureResource), shown);
    AddAtEveryDensity(pictures, QLatin1String(FolderPictureResource), FolderPictureSize);
    return pictures;
}

QString ArrayName(const Picture &picture)
{
    return QStringLiteral("Picture_%1_%2x%3")
        .arg(QFileInfo(picture.Resource).baseName())
        .arg(picture.Pixels.width())
        .arg(picture.Pixels.height());
}

void WritePixels(QTextStream &out, const Picture &picture)
{
    const QImage image = SvgPicture(picture.Resource, picture.Pixels)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << "const quint32 " << ArrayName(picture) << "[] = {" << Qt::hex << Qt::showbase;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out << ' ' << line[x] << ',';
    }
    out << Qt::dec << Qt::noshowbase << "\n};\n\n";
}

void WriteTable(QTextStream &out, const std::set<Picture> &pictures)
{
    out << "} // namespace\n\nconst BakedPictureRow BakedPictureRows[] = {\n";
    for (const Picture &picture : pictures) {
        out << "    {\"" << picture.Resource << "\", " << picture.Pixels.width() << ", "
            << picture.Pixels.height() << ", " << ArrayName(picture) << "},\n";
    }
    out << "};\n\nconst int BakedPictureRowCount = " << pictures.size() << ";\n";
}

// The band is laid out in twips, so its pixel sizes hold for one screen
// resolution only: the usual 96 dots per inch.
bool ScreenIsAt96Dpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return !screen || (screen->logicalDotsPerInchX() == 96 && screen->logicalDotsPerInchY() == 96);
}

bool WriteSource(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "// Written by tessaly_bakepalette from resources/palette/*.svg and the pictures of resources/tessaly.qrc;"
           " do not edit.\n\n"
        << "#include \"ui/palette/bakedpicturetable.h\"\n\nnamespace {\n";
    const std::set<Picture> pictures = PicturesShown();
    for (const Picture &picture : pictures)
        WritePixels(out, picture);
    WriteTable(out, pictures);
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly_bakepalette <output.cpp>\n");
        return 2;
    }
    if (!ScreenIsAt96Dpi()) {
        std::fprintf(stderr, "tessaly_bakepalette: the screen is not at 96 dots per inch\n");
        return 1;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!WriteSource(path)) {
        std::fprintf(stderr, "tessaly_bakepalette: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
