#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// An icon drawn from an SVG picture of the resources. The picture is drawn
// only when a button first paints it, at the size and pixel density it is
// shown at, so pictures on tab pages nobody opens cost nothing at start-up;
// a picture baked at that size when the program was built (ui/palette/bakedpictures.h)
// is taken as it is instead of being drawn.
// `size` is the size the icon reports as its own. A picture that is not in
// the resources gives a null icon.
QIcon SvgIcon(const QString &resource, QSize size);
