/*
 * Checks the HTML, the URL fields and the page sketch made for the numbered frameset templates. Qt
 * Test runs a function once per row of the _data function that shares its name, so a new template
 * case is a new row and not new code. Expected HTML is put together from indented Frame lines, and
 * Lines appends the closing part that the templates share, so a row states just its own frames.
 * The sketch is checked for one template, as rectangles in fractions of a page whose width and
 * height are 1.
 */
#include "builders/frametemplates.h"
#include "core/lineend.h"

#include <QTest>

namespace {
// Level1 indents what stands directly in the outer FRAMESET, Level2 what stands in a nested one.
// Both must stay above Ending and NestedEnd, because constants in one source file are initialised
// in the order they are written and those two read Level1.
const QString Level1 = QString(8, QLatin1Char(' '));
const QString Level2 = QString(16, QLatin1Char(' '));

// The null first string becomes a blank line between the last frame and NOFRAMES once the list is
// joined. The last entry closes the outer FRAMESET, so rows must not close it themselves.
const QStringList Ending = {
    QString(),
    QStringLiteral("<NOFRAMES>"),
    QStringLiteral("<BODY>"),
    Level1 + QStringLiteral(
                 "Enter HTML code and text here to be read by browsers that can't display frames"),
    QStringLiteral("</BODY>"),
    QStringLiteral("</NOFRAMES>"),
    QStringLiteral("</FRAMESET>"),
};

QString Lines(const QStringList &lines)
{
    // Joining puts a line break between lines but none after the last, so the expected text ends
    // right at the outer closing tag.
    return (lines + Ending).join(CrLf);
}

QString Frame(const QString &indent, const char *source, const char *name)
{
    // Passing both texts to one arg call fills the places in a single pass, so a percent sign and
    // digit in a source is not taken for a place. SRC is quoted and NAME is not.
    return indent + QStringLiteral("<FRAME SRC=\"%1\" NAME=%2>")
                        .arg(QLatin1String(source), QLatin1String(name));
}

// Every URL field filled, so that a frame the template lacks would show.
TemplateFramesetFields AllUrls(int number)
{
    // The order is number, top, main, bottom, side menu; the rows below rely on it when they fill
    // the fields by position.
    return {number, QStringLiteral("t.htm"), QStringLiteral("m.htm"), QStringLiteral("b.htm"),
            QStringLiteral("s.htm")};
}

const QString NestedEnd = Level1 + QStringLiteral("</FRAMESET>");
} // namespace

// Lets the struct travel in a QVariant, which addColumn and QFETCH need. It has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(TemplateFramesetFields)

class tst_FrameTemplates : public QObject {
    Q_OBJECT

private slots:
    void templateFrameset_data();
    void templateFrameset();
    void urlFieldsShownPerTemplate_data();
    void urlFieldsShownPerTemplate();
    void sketchSplitsPageAsFramesetDoes();
};

void tst_FrameTemplates::templateFrameset_data()
{
    QTest::addColumn<TemplateFramesetFields>("fields");
    QTest::addColumn<QString>("html");

    // The bottom and side menu fields are filled too, yet neither may appear in the HTML.
    QTest::newRow("0 top banner only")
        << TemplateFramesetFields{0, "a.htm", "b.htm", "bottom.htm", "side.htm"}
        << Lines({"<FRAMESET ROWS=\"20%,*\">", Frame(Level1, "a.htm", "Top"),
                  Frame(Level1, "b.htm", "Main")});
    QTest::newRow("1 bottom banner only")
        << AllUrls(1)
        << Lines({"<FRAMESET ROWS=\"80%,*\">", Frame(Level1, "m.htm", "Main"),
                  Frame(Level1, "b.htm", "Bottom")});
    QTest::newRow("2 top and bottom banners")
        << AllUrls(2)
        << Lines({"<FRAMESET ROWS=\"20%,60%,*\">", Frame(Level1, "t.htm", "Top"),
                  Frame(Level1, "m.htm", "Main"), Frame(Level1, "b.htm", "Bottom")});
    QTest::newRow("3 side menu bar only")
        << AllUrls(3)
        << Lines({"<FRAMESET COLS=\"20%,*\">", Frame(Level1, "s.htm", "SideMenu"),
                  Frame(Level1, "m.htm", "Main")});
    QTest::newRow("4 top banner with side menu bar, the example")
        << TemplateFramesetFields{4, "logo.htm", "home.htm", "", "menu.htm"}
        << Lines({"<FRAMESET COLS=\"20%,*\">", Frame(Level1, "menu.htm", "SideMenu"),
                  Level1 + "<FRAMESET ROWS=\"20%,*\">", Frame(Level2, "logo.htm", "Top"),
                  Frame(Level2, "home.htm", "Main"), NestedEnd});
    QTest::newRow("5 full top banner with side menu bar")
        << AllUrls(5)
        << Lines({"<FRAMESET ROWS=\"20%,*\">", Frame(Level1, "t.htm", "Top"),
                  Level1 + "<FRAMESET COLS=\"20%,*\">", Frame(Level2, "s.htm", "SideMenu"),
                  Frame(Level2, "m.htm", "Main"), NestedEnd});
    QTest::newRow("6 bottom banner with side menu bar")
        << AllUrls(6)
        << Lines({"<FRAMESET COLS=\"20%,*\">", Frame(Level1, "s.htm", "SideMenu"),
                  Level1 + "<FRAMESET ROWS=\"80%,*\">", Frame(Level2, "m.htm", "Main"),
                  Frame(Level2, "b.htm", "Bottom"), NestedEnd});
    // Frames are written in page order: the nested columns fill the upper 80%, so the Bottom frame
    // comes after the nested closing tag, back at Level1.
    QTest::newRow("7 full bottom banner, bottom after the nested block")
        << AllUrls(7)
        << Lines({"<FRAMESET ROWS=\"80%,*\">", Level1 + "<FRAMESET COLS=\"20%,*\">",
                  Frame(Level2, "s.htm", "SideMenu"), Frame(Level2, "m.htm", "Main"), NestedEnd,
                  Frame(Level1, "b.htm", "Bottom")});
    QTest::newRow("8 top and bottom banners with side menu bar")
        << AllUrls(8)
        << Lines({"<FRAMESET COLS=\"20%,*\">", Frame(Level1, "s.htm", "SideMenu"),
                  Level1 + "<FRAMESET ROWS=\"20%,60%,*\">", Frame(Level2, "t.htm", "Top"),
                  Frame(Level2, "m.htm", "Main"), Frame(Level2, "b.htm", "Bottom"), NestedEnd});
    // The nested block is the middle row here, so it stands between two Level1 frames.
    QTest::newRow("9 full top and bottom banners with side menu bar")
        << AllUrls(9)
        << Lines({"<FRAMESET ROWS=\"20%,60%,*\">", Frame(Level1, "t.htm", "Top"),
                  Level1 + "<FRAMESET COLS=\"20%,*\">", Frame(Level2, "s.htm", "SideMenu"),
                  Frame(Level2, "m.htm", "Main"), NestedEnd, Frame(Level1, "b.htm", "Bottom")});
    // An empty URL does not drop its frame: the line is still written, with SRC="".
    QTest::newRow("empty URL fields")
        << TemplateFramesetFields{3, "", "", "", ""}
        << Lines({"<FRAMESET COLS=\"20%,*\">", Frame(Level1, "", "SideMenu"),
                  Frame(Level1, "", "Main")});
}

void tst_FrameTemplates::templateFrameset()
{
    QFETCH(TemplateFramesetFields, fields);
    QFETCH(QString, html);
    QCOMPARE(BuildTemplateFrameset(fields), html);
}

void tst_FrameTemplates::urlFieldsShownPerTemplate_data()
{
    // Top, Main, Bottom, SideMenu: 1 where the template's field is shown.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    // Indexed by template number. For example, entry 6 is "0111": no top banner, but main, bottom
    // and side menu. A new template needs an entry here, or its place holds a null pointer.
    const char *shown[FrameTemplateCount] = {"1100", "0110", "1110", "0101", "1101",
                                             "1101", "0111", "0111", "1111", "1111"};
    for (int number = 0; number < FrameTemplateCount; ++number)
        QTest::addRow("%d %s", number, FrameTemplateAt(number).ListLine)
            << number << QString::fromLatin1(shown[number]);
}

void tst_FrameTemplates::urlFieldsShownPerTemplate()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    QString uses;
    // The cast relies on the enumerators running from 0 in the order Top, Main, Bottom, SideMenu,
    // the order of the digits in the expected text.
    for (int frame = 0; frame < TemplateFrameKinds; ++frame)
        uses +=
            TemplateUsesFrame(number, TemplateFrame(frame)) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(uses, shown);
}

// Template 9: the top fifth, the middle three fifths split into the side
// menu's fifth and the main frame, and the bottom fifth.
void tst_FrameTemplates::sketchSplitsPageAsFramesetDoes()
{
    const QList<SketchBox> boxes = SketchOfTemplate(9);
    // A failed comparison leaves the function, so the indexing below is not reached with a list of
    // another size.
    QCOMPARE(boxes.size(), 4);
    // Sums of fractions such as 0.2 + 0.6 are not exact in binary, so each edge and size may
    // differ by less than 1e-9.
    const auto near = [](const QRectF &area, const QRectF &expected) {
        return qAbs(area.left() - expected.left()) < 1e-9 &&
               qAbs(area.top() - expected.top()) < 1e-9 &&
               qAbs(area.width() - expected.width()) < 1e-9 &&
               qAbs(area.height() - expected.height()) < 1e-9;
    };
    QCOMPARE(int(boxes[0].Frame), int(TemplateFrame::Top));
    QVERIFY(near(boxes[0].Area, QRectF(0, 0, 1, 0.2)));
    QCOMPARE(int(boxes[1].Frame), int(TemplateFrame::SideMenu));
    // The nested block starts below the top fifth and is 0.6 high; its first column takes 20% of
    // the full width.
    QVERIFY(near(boxes[1].Area, QRectF(0, 0.2, 0.2, 0.6)));
    QCOMPARE(int(boxes[2].Frame), int(TemplateFrame::Main));
    // The star in "20%,*" takes what the menu leaves: 1 - 0.2 = 0.8 of the width.
    QVERIFY(near(boxes[2].Area, QRectF(0.2, 0.2, 0.8, 0.6)));
    QCOMPARE(int(boxes[3].Frame), int(TemplateFrame::Bottom));
    // The bottom starts at 0.2 + 0.6 = 0.8 and takes the remaining 0.2.
    QVERIFY(near(boxes[3].Area, QRectF(0, 0.8, 1, 0.2)));
}

QTEST_GUILESS_MAIN(tst_FrameTemplates)
#include "tst_frametemplates.moc"
