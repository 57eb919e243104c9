#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The palette's pictures drawn when the program was built, at the sizes the
// band shows them at on a screen of 96 dots per inch, and the program's
// picture at the sizes of the window icon, at single and double pixel
// density. Drawing them from their SVG when the window first shows would
// cost a good part of the start-up.

// The picture of a resource baked at a size in device pixels, as a
// premultiplied ARGB32 image wrapping the program's own data (no copy), or a
// null image when no picture of that size was baked.
QImage BakedPicture(const QString &resource, QSize pixels);
