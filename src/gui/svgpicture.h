#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG picture of the resources drawn at a size in device pixels, on a
// transparent ground. The palette band's icons draw their pictures with it
// when the program runs, and the picture baker with it when it is built, so
// both give the same pixels.
QPixmap SvgPicture(const QString &resource, QSize pixels);
