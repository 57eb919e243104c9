#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG picture of the resources drawn at a size in device pixels, on a
// transparent ground, with a light rim around its marks (gui/lightrim.h) so
// that it reads on light and dark buttons alike. The palette band's icons
// draw their pictures with it when the program runs, and the picture baker
// with it when it is built, so both give the same pixels.
QPixmap SvgPicture(const QString &resource, QSize pixels);

// The same picture without the rim: the marks alone, as the SVG draws them,
// in premultiplied ARGB32.
QImage SvgDrawing(const QString &resource, QSize pixels);
