#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// An icon drawn from an SVG picture of the resources, at `size` and at
// twice that for screens with more pixels per point. A picture that cannot
// be read gives a null icon.
QIcon SvgIcon(const QString &resource, QSize size);
