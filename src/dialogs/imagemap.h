#pragma once

#include "dialogs/tagoutcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// An area shape of a client-side image map: the name written after
// SHAPE= and the captions of the coordinate fields it uses.
struct MapShape {
    QString Name;
    QStringList CoordinateLabels;
};

// Circle, rectangle and polygon, in the order of the shape buttons.
const std::vector<MapShape> &MapShapes();

// The coordinate fields of the dialog: as many as the polygon uses.
constexpr int MapCoordinateFields = 6;

// The fields of the image map dialog, as typed.
struct ImageMapFields {
    QString MapName;
    // A shape's name; empty until a shape button is pressed.
    QString Shape;
    std::array<QString, MapCoordinateFields> Coordinates;
    QString Address;
    QString TargetFrame;
};

// One AREA line of the map; while the map is not open yet, the MAP start
// tag comes first. Refused without a link address, without a map name for
// the start tag, and before a shape was chosen.
TagOutcome BuildMapArea(const ImageMapFields &fields, bool mapOpened);

// The COORDS value: a comma joins a point's two values, a blank separates
// points, and the circle's radius follows its centre after a blank. A shape
// that is neither "Circle" nor "Rect" takes the three points of "Poly".
QString MapCoordinates(const QString &shape,
                       const std::array<QString, MapCoordinateFields> &values);

// What Done writes, with no line break after it.
inline const QString MapEndTag = QStringLiteral("</MAP>");
