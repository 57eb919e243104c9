// The icon baker: draws the program's picture, an SVG file, at each size
// asked for and writes it as <folder>/<size>x<size>/tessaly.png, the layout
// of an icon theme's application icons. It runs at build time on the
// offscreen platform, with the same drawing as the palette's pictures.
//
// Usage: tessaly_bakeicon <picture.svg> <folder> <size>...

#include "gui/svgpicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {
bool WriteIcon(const QString &picture, const QString &folder, int size)
{
    const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
    if (!QDir().mkpath(sizeFolder))
        return false;
    return SvgPicture(picture, QSize(size, size))
        .save(sizeFolder + QStringLiteral("/tessaly.png"), "PNG");
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: tessaly_bakeicon <picture.svg> <folder> <size>...\n");
        return 2;
    }
    const QString picture = arguments.at(1);
    if (!QFileInfo(picture).isFile()) {
        std::fprintf(stderr, "tessaly_bakeicon: no picture %s\n", qPrintable(picture));
        return 1;
    }
    for (const QString &sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "tessaly_bakeicon: %s is no size\n", qPrintable(sizeText));
            return 2;
        }
        if (!WriteIcon(picture, arguments.at(2), size)) {
            std::fprintf(stderr, "tessaly_bakeicon: cannot write the %d-pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
