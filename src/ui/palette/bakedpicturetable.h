#pragma once

#include <QtGlobal>

// The table of baked pictures, written at build time by the picture baker
// (src/tools/bakepalette.cpp). Each row is one picture at one size; the
// pixels are premultiplied ARGB32, row after row without padding.
struct BakedPictureRow {
    const char *Resource; // the picture's resource path, ":/palette/bold.svg"
    int Width;
    int Height;
    const quint32 *Pixels;
};

extern const BakedPictureRow BakedPictureRows[];
extern const int BakedPictureRowCount;
