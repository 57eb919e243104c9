/*
 * Builds the text of a client-side image map, one AREA line per call. BuildMapArea checks the
 * fields first and returns either a refusal or the text to insert, with MapCoordinates supplying
 * the COORDS value. Whether the map is already open is the caller's knowledge, passed in at each
 * call, because nothing is remembered here in between.
 */
#include "dialogs/imagemap.h"

#include "dialogs/anchors.h"

const std::vector<MapShape> &MapShapes()
{
    static const std::vector<MapShape> shapes{
        {QStringLiteral("Circle"),
         {QStringLiteral("Circle center X-coordinate:"),
          QStringLiteral("Circle center Y-coordinate:"), QStringLiteral("Circle radius:")}},
        {QStringLiteral("Rect"),
         {QStringLiteral("Upper left X-coordinate:"), QStringLiteral("Upper left Y-coordinate:"),
          QStringLiteral("Lower right X-coordinate:"),
          QStringLiteral("Lower right Y-coordinate:")}},
        {QStringLiteral("Poly"),
         {QStringLiteral("First vertex X-coordinate:"),
          QStringLiteral("First vertex Y-coordinate:"),
          QStringLiteral("Second vertex X-coordinate:"),
          QStringLiteral("Second vertex Y-coordinate:"),
          QStringLiteral("Third vertex X-coordinate:"),
          QStringLiteral("Third vertex Y-coordinate:")}},
    };
    return shapes;
}

QString MapCoordinates(const QString &shape, const std::array<QString, MapCoordinateFields> &values)
{
    // Joins the value at the given index with the one after it, so point(2) reads fields 2 and 3.
    const auto point = [&values](int first) {
        return values[first] + QLatin1Char(',') + values[first + 1];
    };
    // A centre of 50 and 60 with radius 20 gives "50,60 20"; fields 3 to 5 are ignored.
    if (shape == QLatin1String("Circle"))
        return point(0) + QLatin1Char(' ') + values[2];
    if (shape == QLatin1String("Rect"))
        return point(0) + QLatin1Char(' ') + point(2);
    // Values 1 to 6 give "1,2 3,4 5,6".
    return point(0) + QLatin1Char(' ') + point(2) + QLatin1Char(' ') + point(4);
}

TagOutcome BuildMapArea(const ImageMapFields &fields, bool mapOpened)
{
    if (IsBlankAddress(fields.Address))
        return Refusing(QStringLiteral("Enter URL to link image area to."),
                        QStringLiteral("Combo1"));
    QString html;
    // The name matters only for the start tag, so an empty one passes once the map is open.
    if (!mapOpened) {
        if (fields.MapName.isEmpty())
            return Refusing(QStringLiteral("Enter a name for your image map."),
                            QStringLiteral("Text1"));
        html = QStringLiteral("<MAP NAME=\"") + fields.MapName + QStringLiteral("\">\r\n");
    }
    // Without a shape no coordinate field is shown, so there is nothing to build from.
    if (fields.Shape.isEmpty())
        return Refusing(QStringLiteral("Pick the area shape first: circle, rectangle or polygon."),
                        QStringLiteral("SSOption1"));
    // An empty frame name drops the whole attribute instead of writing an empty TARGET.
    const QString target = fields.TargetFrame.isEmpty() ? QString()
                                                        : QStringLiteral(" TARGET=\"") +
                                                              fields.TargetFrame + QLatin1Char('"');
    return Inserting(
        html + QStringLiteral("<AREA SHAPE=") + fields.Shape + QStringLiteral(" COORDS=\"") +
        MapCoordinates(fields.Shape, fields.Coordinates) + QStringLiteral("\" HREF=\"") +
        fields.Address + QLatin1Char('"') + target + QStringLiteral(">\r\n"));
}
