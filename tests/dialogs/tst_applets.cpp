/*
 * Checks the HTML built from the fields of the applet, parameter and image map dialogs. Helpers
 * fill the field structs, data rows pair them with the expected result, and the builders are
 * called directly without a window or an editor. For applets and map areas the outcome is either
 * HTML with an empty message, or no HTML, a message and a name such as "Text1". BuildParam returns
 * just its string and refuses nothing in these rows.
 */
#include "dialogs/applet.h"
#include "dialogs/appletparameter.h"
#include "dialogs/imagemap.h"
#include "support/outcomerows.h"

#include <QTest>

#include <algorithm>

// Lets the structs travel through the test data tables. The macro has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(AppletFields)
Q_DECLARE_METATYPE(ParameterFields)
Q_DECLARE_METATYPE(ImageMapFields)

namespace {
const QString NoAppletMessage = QStringLiteral("Please enter Applet name in the box below.");
const QString NoAddressMessage = QStringLiteral("Enter URL to link image area to.");
const QString NoMapNameMessage = QStringLiteral("Enter a name for your image map.");
const QString NoShapeMessage =
    QStringLiteral("Pick the area shape first: circle, rectangle or polygon.");

// Width and height are empty unless given, and an empty field leaves its attribute out of the tag.
AppletFields Applet(const char *name, const char *width = "", const char *height = "")
{
    AppletFields fields;
    fields.Name = QLatin1String(name);
    fields.Width = QLatin1String(width);
    fields.Height = QLatin1String(height);
    return fields;
}

// Fills the remaining fields with fixed values, so that rows built from it differ in their
// alignment alone.
AppletFields EveryAppletField(const char *align)
{
    AppletFields fields = Applet("Tick.class", "100", "50");
    fields.Alt = QStringLiteral("A clock");
    fields.Codebase = QStringLiteral("classes/");
    fields.VerticalSpace = QStringLiteral("3");
    fields.HorizontalSpace = QStringLiteral("4");
    fields.Align = QLatin1String(align);
    return fields;
}

// Works on a copy. The other fields stay filled, which leaves the missing name as the only
// possible reason for a refusal.
AppletFields Nameless(AppletFields fields)
{
    fields.Name.clear();
    return fields;
}

// A row may give fewer coordinates than the array holds; the rest become empty strings. Map name
// and address are filled in by default, so a row has to take them away to test their absence.
ImageMapFields Area(const char *shape, std::array<QString, MapCoordinateFields> coordinates,
                    const char *address = "index.htm", const char *frame = "")
{
    ImageMapFields fields;
    fields.MapName = QStringLiteral("nav");
    fields.Shape = QLatin1String(shape);
    fields.Coordinates = coordinates;
    fields.Address = QLatin1String(address);
    fields.TargetFrame = QLatin1String(frame);
    return fields;
}

ImageMapFields Unnamed(ImageMapFields fields)
{
    fields.MapName.clear();
    return fields;
}
} // namespace

class tst_Applets : public QObject {
    Q_OBJECT

private slots:
    void applet_data();
    void applet();
    void appletAlignmentPieces_data();
    void appletAlignmentPieces();
    void parameter_data();
    void parameter();
    void mapArea_data();
    void mapArea();
};

void tst_Applets::applet_data()
{
    QTest::addColumn<AppletFields>("fields");
    // Rows are streamed in column order, so the shared outcome columns must come after the fields.
    AddOutcomeColumns();
    QTest::newRow("name, width and height")
        << Applet("Clock.class", "100", "50")
        << "<APPLET CODE=\"Clock.class\" WIDTH=100 HEIGHT=50>\r\n</APPLET>"
        << ""
        << "";
    QTest::newRow("name alone") << Applet("Clock.class")
                                << "<APPLET CODE=\"Clock.class\">\r\n</APPLET>"
                                << ""
                                << "";
    // Text attributes are quoted while alignment and numbers are not. "Bottom(Default)" is what
    // the list shows; the tag gets only "Bottom".
    QTest::newRow("every field, alignment after ALT and before WIDTH")
        << EveryAppletField("Bottom(Default)")
        << "<APPLET CODE=\"Tick.class\" CODEBASE=\"classes/\" ALT=\"A clock\" ALIGN=Bottom "
           "WIDTH=100 HEIGHT=50 VSPACE=3 HSPACE=4>\r\n</APPLET>"
        << ""
        << "";
    QTest::newRow("alignment None writes no piece")
        << EveryAppletField("None")
        << "<APPLET CODE=\"Tick.class\" CODEBASE=\"classes/\" ALT=\"A clock\" WIDTH=100 "
           "HEIGHT=50 VSPACE=3 HSPACE=4>\r\n</APPLET>"
        << ""
        << "";
    // All other fields are filled, but no partial tag comes out: the HTML is empty.
    QTest::newRow("no class name")
        << Nameless(EveryAppletField("Top")) << "" << NoAppletMessage << "Text1";
}

void tst_Applets::applet()
{
    QFETCH(AppletFields, fields);
    CompareOutcome(BuildApplet(fields));
}

void tst_Applets::appletAlignmentPieces_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("description");
    QTest::newRow("None") << "None"
                          << ""
                          << "";
    // The piece starts with its own blank so that it can follow the previous attribute directly.
    // That is why None can be an empty string without leaving a double blank.
    QTest::newRow("Top") << "Top"
                         << " ALIGN=Top"
                         << "Aligns the top of the applet with the top of the tallest item "
                            "(image, text, etc.) in the line.";
    QTest::newRow("Bottom(Default)")
        << "Bottom(Default)"
        << " ALIGN=Bottom"
        << "Aligns the bottom of the applet with the baseline of the text.";
    QTest::newRow("Left") << "Left"
                          << " ALIGN=Left"
                          << "Aligns applet to the left margin and wraps multiple lines of text "
                             "next to (to the right of) the image.";
    QTest::newRow("Absbottom")
        << "Absbottom"
        << " ALIGN=Absbottom"
        << "Aligns the bottom of the applet with the bottom of the lowest item in the line.";
}

void tst_Applets::appletAlignmentPieces()
{
    QFETCH(QString, item);
    QFETCH(QString, piece);
    QFETCH(QString, description);
    QCOMPARE(AppletAlignAttribute(item), piece);
    const auto &alignments = AppletAlignments();
    const auto entry = std::find_if(alignments.begin(), alignments.end(),
                                    [&item](const ImageAlignment &a) { return a.Item == item; });
    // QVERIFY leaves the function on failure, so the end iterator is not dereferenced in the next
    // step.
    QVERIFY(entry != alignments.end());
    QCOMPARE(entry->Description, description);
}

void tst_Applets::parameter_data()
{
    QTest::addColumn<ParameterFields>("fields");
    QTest::addColumn<QString>("html");
    // Unlike in the applet tag, a numeric value such as 200 is quoted here too.
    QTest::newRow("name and value")
        << ParameterFields{QStringLiteral("width"), QStringLiteral("200")}
        << "<PARAM NAME=\"width\" VALUE=\"200\">\r\n";
    // An empty attribute is still quoted, so the next one is never read as its value.
    QTest::newRow("empty name and value")
        << ParameterFields{} << "<PARAM NAME=\"\" VALUE=\"\">\r\n";
    QTest::newRow("empty name") << ParameterFields{{}, QStringLiteral("200")}
                                << "<PARAM NAME=\"\" VALUE=\"200\">\r\n";
    QTest::newRow("empty value") << ParameterFields{QStringLiteral("width"), {}}
                                 << "<PARAM NAME=\"width\" VALUE=\"\">\r\n";
}

void tst_Applets::parameter()
{
    QFETCH(ParameterFields, fields);
    QFETCH(QString, html);
    QCOMPARE(BuildParam(fields), html);
}

void tst_Applets::mapArea_data()
{
    QTest::addColumn<ImageMapFields>("fields");
    QTest::addColumn<bool>("mapOpened");
    AddOutcomeColumns();
    // With no map open yet, the <MAP> start tag goes in front of the area. A comma joins the two
    // numbers of a point and a blank separates points: 0,0 and then 10,20.
    QTest::newRow("first area opens the map")
        << Area("Rect", {"0", "0", "10", "20"}) << false
        << "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Rect COORDS=\"0,0 10,20\" HREF=\"index.htm\">\r\n"
        << ""
        << "";
    // With the map already open only the area is written. The third number of a circle stands
    // alone after the blank: 5,5 and then 3.
    QTest::newRow("later area, circle")
        << Area("Circle", {"5", "5", "3"}) << true
        << "<AREA SHAPE=Circle COORDS=\"5,5 3\" HREF=\"index.htm\">\r\n"
        << ""
        << "";
    // Six fields make three points. TARGET appears because a frame is given; the rows without one
    // have no such attribute.
    QTest::newRow("polygon with a target frame")
        << Area("Poly", {"1", "2", "3", "4", "5", "6"}, "a.htm", "main") << true
        << "<AREA SHAPE=Poly COORDS=\"1,2 3,4 5,6\" HREF=\"a.htm\" TARGET=\"main\">\r\n"
        << ""
        << "";
    // Fields left over from another shape must not leak into the tag: a circle takes the first
    // three and drops the nines.
    QTest::newRow("circle ignores the fields it does not use")
        << Area("Circle", {"5", "5", "3", "9", "9", "9"}) << true
        << "<AREA SHAPE=Circle COORDS=\"5,5 3\" HREF=\"index.htm\">\r\n"
        << ""
        << "";
    // The separators are written even around empty fields: "0", comma, nothing, blank, nothing,
    // comma, "20" gives "0, ,20". Leaving them out would move 20 to another place.
    QTest::newRow("empty coordinates keep their places")
        << Area("Rect", {"0", "", "", "20"}) << true
        << "<AREA SHAPE=Rect COORDS=\"0, ,20\" HREF=\"index.htm\">\r\n"
        << ""
        << "";
    // The name is used only in the <MAP> start tag, so it may be missing once that tag has been
    // written.
    QTest::newRow("an open map needs no name")
        << Unnamed(Area("Circle", {"1", "2", "3"})) << true
        << "<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"index.htm\">\r\n"
        << ""
        << "";
    QTest::newRow("empty address")
        << Area("Rect", {}, "") << false << "" << NoAddressMessage << "Combo1";
    QTest::newRow("address left at the prompt, before the name")
        << Unnamed(Area("Rect", {}, "HTTP://")) << false << "" << NoAddressMessage << "Combo1";
    // The address keeps its default here, so the check gets as far as the name, which is needed
    // because the map is not open.
    QTest::newRow("no name for the start tag")
        << Unnamed(Area("Rect", {})) << false << "" << NoMapNameMessage << "Text1";
    // The shape is required even for an open map with a valid address, since it decides how many
    // coordinates are used.
    QTest::newRow("no shape picked")
        << Area("", {"1", "2", "3"}) << true << "" << NoShapeMessage << "SSOption1";
}

void tst_Applets::mapArea()
{
    QFETCH(ImageMapFields, fields);
    QFETCH(bool, mapOpened);
    CompareOutcome(BuildMapArea(fields, mapOpened));
}

// No application object is created; the builders under test work on plain strings and need none.
QTEST_APPLESS_MAIN(tst_Applets)
#include "tst_applets.moc"
