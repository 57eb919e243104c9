/*
 * Checks how the page properties dialog turns its fields into HTML and places that HTML in a page.
 * The first tests call the builders, colour conversions and browse functions on their own. The
 * later ones run BuildPageProperties on a MemoryEditor: the META lines come in through
 * ProgramState, the undo text comes back through it, and ScriptedPlatform answers dialogs from
 * queues and records what was shown. LoadMarkedPage before the call and MarkedText after it let
 * one string stand for both text and selection. Qt Test feeds the rows of a _data function one by
 * one to the test of the same name.
 */
#include "core/memoryeditor.h"
#include "dialogs/dialoghelpers.h"
#include "dialogs/pageproperties.h"
#include "program/programstate.h"
#include "support/scriptedplatform.h"

#include <QTest>

namespace {
// The exact form StoreMetaTags gives a description of "Pies", CR LF included. It is expected
// output in metaTags and ready-made input in the edit tests.
const QString Description = QStringLiteral("<META Name=\"description\" Content=\"Pies\">\r\n");

// A page with a selection marked "[...]" or a caret "|" into the editor.
void LoadMarkedPage(MemoryEditor &editor, QString page)
{
    // A page with "[" must also have a "]" after it, since the length below is worked out from
    // both places.
    int start = page.indexOf(QLatin1Char('['));
    if (start >= 0) {
        const int end = page.indexOf(QLatin1Char(']'));
        // The far bracket goes first so that start stays valid for the near one. In "x[y]<TITLE>"
        // start is 1 and end is 3: the text becomes "xy<TITLE>" and the selection is 3 - 1 - 1 = 1
        // character long.
        page.remove(end, 1).remove(start, 1);
        editor.SetText(page);
        editor.SetSelStart(start);
        editor.SetSelLength(end - start - 1);
        return;
    }
    // Without a bar indexOf gives -1, which becomes 0, so an unmarked page has its caret at the
    // very start. The next line takes out every bar, so a test page cannot contain one as text.
    start = qMax(0, int(page.indexOf(QLatin1Char('|'))));
    editor.SetText(page.remove(QLatin1Char('|')));
    editor.SetSelStart(start);
}

// The editor's text with its selection marked "[...]", or "|" at the caret.
QString MarkedText(const MemoryEditor &editor)
{
    QString text = editor.Text();
    if (editor.SelLength() == 0)
        return text.insert(editor.SelStart(), QLatin1Char('|'));
    // Working from the end backwards keeps SelStart right for the second insertion.
    return text.insert(editor.SelStart() + editor.SelLength(), QLatin1Char(']'))
        .insert(editor.SelStart(), QLatin1Char('['));
}

// No two text fields share a value, so attributes that were swapped with each other would show up
// in the comparison.
PagePropertiesFields EveryField()
{
    PagePropertiesFields fields;
    fields.Title = QStringLiteral("New");
    fields.BackgroundFile = QStringLiteral("sky.gif");
    fields.BackgroundColor = QStringLiteral("FFFFFF");
    fields.TextColor = QStringLiteral("000000");
    fields.LinkColor = QStringLiteral("0000FF");
    fields.VisitedLinkColor = QStringLiteral("800080");
    fields.ActiveLinkColor = QStringLiteral("FF0000");
    fields.LeftMargin = QStringLiteral("10");
    fields.TopMargin = QStringLiteral("20");
    fields.FixedBackground = true;
    return fields;
}

// The remaining fields keep their defaults and add nothing to the page. An empty colour likewise
// leaves BGCOLOR out.
PagePropertiesFields TitleAndColor(const QString &title, const QString &color)
{
    PagePropertiesFields fields;
    fields.Title = title;
    fields.BackgroundColor = color;
    return fields;
}
} // namespace

// Lets a QVariant hold the fields, which addColumn and QFETCH need for a column of this type. The
// macro has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(PagePropertiesFields)

class tst_PageProperties : public QObject {
    Q_OBJECT
private slots:
    void pageTitle();
    void bodyAttributes_data();
    void bodyAttributes();
    void metaTags_data();
    void metaTags();
    void hexToRgb_data();
    void hexToRgb();
    void colorNumberToHex_data();
    void colorNumberToHex();
    void chooseColor();
    void browseForFile();
    void browseForBackgroundImage();
    void editPage_data();
    void editPage();
    void secondEditAddsNewerAttributesFirst();
    void missingTag_data();
    void missingTag();
    void newPageOnlyStores();
};

void tst_PageProperties::pageTitle()
{
    // Only an empty title gets the placeholder. A single blank counts as a title and is not
    // trimmed.
    QCOMPARE(BuildPageTitle({}), QStringLiteral("Document Title should be typed here"));
    QCOMPARE(BuildPageTitle(TitleAndColor(QStringLiteral(" "), {})), QStringLiteral(" "));
}

void tst_PageProperties::bodyAttributes_data()
{
    QTest::addColumn<PagePropertiesFields>("fields");
    QTest::addColumn<QString>("attributes");
    PagePropertiesFields imageFirst;
    imageFirst.BackgroundFile = QStringLiteral("sky.gif");
    imageFirst.BackgroundColor = QStringLiteral("FFFFFF");
    imageFirst.FixedBackground = true;
    // The order of the attributes is fixed, whichever fields are filled in. Colours gain a # and
    // quotes, while FIXED is written without quotes.
    QTest::newRow("background image before the colours")
        << imageFirst << " BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\" BGPROPERTIES=FIXED";
    QTest::newRow("every field")
        << EveryField()
        << " BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" "
           "VLINK=\"#800080\""
           " ALINK=\"#FF0000\" LEFTMARGIN=\"10\" TOPMARGIN=\"20\" BGPROPERTIES=FIXED";
    QTest::newRow("nothing") << PagePropertiesFields{} << "";
    // Nothing is checked or trimmed: "zz" still becomes a colour and a lone blank still makes a
    // TOPMARGIN. A text field has to be empty for its attribute to be left out.
    PagePropertiesFields asTyped;
    asTyped.TextColor = QStringLiteral("zz");
    asTyped.TopMargin = QStringLiteral(" ");
    QTest::newRow("values as typed, blanks count") << asTyped << " TEXT=\"#zz\" TOPMARGIN=\" \"";
}

void tst_PageProperties::bodyAttributes()
{
    QFETCH(PagePropertiesFields, fields);
    QFETCH(QString, attributes);
    QCOMPARE(BuildBodyAttributes(fields), attributes);
}

void tst_PageProperties::metaTags_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("lines");
    // The lines stand in the order description, keywords, refresh. An empty field gives an empty
    // line, not a tag with empty Content.
    QTest::newRow("description and keywords")
        << "Pies"
        << "apple, plum" << false << ""
        << ""
        << QStringList{Description, "<META Name=\"keywords\" Content=\"apple, plum\">\r\n", ""};
    // The splash flag alone decides whether there is a refresh line, so empty parts still leave
    // the ";URL=" frame standing.
    QTest::newRow("splash without delay or address")
        << ""
        << "" << true << ""
        << "" << QStringList{"", "", "<META HTTP-EQUIV=\"Refresh\" Content=\";URL=\">\r\n"};
    // The blanks around the 5 go, but those around the address stay inside the quotes.
    QTest::newRow("delay trimmed, address as typed")
        << ""
        << "" << true << "  5 "
        << " next.htm "
        << QStringList{"", "", "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL= next.htm \">\r\n"};
    QTest::newRow("splash unchecked: no refresh line") << ""
                                                       << "" << false << "5"
                                                       << "next.htm" << QStringList{"", "", ""};
    // A lone LF gains a CR, while an existing CR LF passes through without a second CR.
    QTest::newRow("line ends become CR LF")
        << "one\ntwo"
        << "a\r\nb" << false << ""
        << ""
        << QStringList{"<META Name=\"description\" Content=\"one\r\ntwo\">\r\n",
                       "<META Name=\"keywords\" Content=\"a\r\nb\">\r\n", ""};
}

void tst_PageProperties::metaTags()
{
    QFETCH(QString, description);
    QFETCH(QString, keywords);
    QFETCH(bool, splash);
    QFETCH(QString, seconds);
    QFETCH(QString, url);
    QFETCH(QStringList, lines);
    PageState page;
    // Left over from an earlier use of the dialog, as it were. Rows that expect no refresh line
    // pass only if StoreMetaTags clears the old one.
    page.MetaRefreshLine = QStringLiteral("stale");
    StoreMetaTags(page, {description, keywords, splash, seconds, url});
    QCOMPARE((QStringList{page.MetaDescriptionLine, page.MetaKeywordsLine, page.MetaRefreshLine}),
             lines);
}

void tst_PageProperties::hexToRgb_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("rgb");
    // Empty input is a case of its own and gives grey, whereas text that is not hexadecimal gives
    // 0 for each channel.
    QTest::newRow("empty: grey") << "" << QStringList{"192", "192", "192"};
    QTest::newRow("two digits") << "ff" << QStringList{"255", "0", "0"};
    // Pairs are taken from the left, and a lone last digit counts as the high one: 12 hex is 18,
    // and 3 is read as 30 hex, which is 48. Blue has no digits left and is 0.
    QTest::newRow("odd length") << "123" << QStringList{"18", "48", "0"};
    QTest::newRow("not digits") << "zz" << QStringList{"0", "0", "0"};
    QTest::newRow("green") << "00ff00" << QStringList{"0", "255", "0"};
    // A0, b1 and C2 give 160, 177 and 194 in either letter case, and the FF after the sixth digit
    // is ignored.
    QTest::newRow("only six count") << "A0b1C2FF" << QStringList{"160", "177", "194"};
}

void tst_PageProperties::hexToRgb()
{
    QFETCH(QString, digits);
    QFETCH(QStringList, rgb);
    DialogState dialogs;
    HexToRgb(dialogs, digits);
    // The channels come back through DialogState as decimal text, which is why the table holds
    // strings.
    QCOMPARE((QStringList{dialogs.HexRed, dialogs.HexGreen, dialogs.HexBlue}), rgb);
}

void tst_PageProperties::colorNumberToHex_data()
{
    QTest::addColumn<long>("colour");
    QTest::addColumn<QString>("hex");
    // The number has red in its lowest byte and blue in its highest, the reverse of the order in
    // HTML. So 0xFF is red and becomes FF0000.
    QTest::newRow("pure red") << 0xFFL << "FF0000";
    QTest::newRow("pure blue") << 0xFF0000L << "0000FF";
    QTest::newRow("black") << 0L << "000000";
    // Each channel is padded to two digits before they are joined. Without that, 5 would lose its
    // leading zero and end up as another colour.
    QTest::newRow("red 5: odd number of digits") << 5L << "050000";
    QTest::newRow("bytes reversed") << 0x0A0B0CL << "0C0B0A";
}

void tst_PageProperties::colorNumberToHex()
{
    QFETCH(long, colour);
    QFETCH(QString, hex);
    QCOMPARE(ColorNumberToHex(colour), hex);
}

void tst_PageProperties::chooseColor()
{
    ScriptedPlatform platform;
    // The -1 is a cancelled dialog. The green before it reads the same in both byte orders, so
    // this test says nothing about the order.
    platform.ChosenColors << 0x00C000L << -1L;
    DialogState dialogs;
    ChooseColor(dialogs, platform);
    QCOMPARE(dialogs.ChosenColorHex, QStringLiteral("00C000"));
    QCOMPARE(dialogs.ChosenColorValue, 0x00C000L);
    QVERIFY(!dialogs.ColorDialogCancelled);

    ChooseColor(dialogs, platform);
    // Cancelling raises the flag but keeps the earlier colour, so a caller has to look at the flag
    // before it uses ChosenColorHex.
    QVERIFY(dialogs.ColorDialogCancelled);
    QCOMPARE(dialogs.ChosenColorHex, QStringLiteral("00C000"));
}

void tst_PageProperties::browseForFile()
{
    ScriptedPlatform platform;
    // The empty name is a cancelled dialog.
    platform.ChosenFiles << QStringLiteral("/home/ann/art/Sky.GIF") << QString();
    ProgramState state;
    // BrowseForFile has to drop this old name before it shows the dialog, but pass on the filter
    // its caller has set.
    state.Files.CommonDialog.FileName = QStringLiteral("old.htm");
    state.Files.CommonDialog.Filter = QStringLiteral("GIF Files (*.gif)|*.gif");
    BrowseForFile(state.Files, state.Dialogs, platform);
    QCOMPARE(platform.FileDialogs.size(), 1);
    const auto &shown = platform.FileDialogs.first();
    QCOMPARE(shown.Mode, FileDialogMode::Open);
    QCOMPARE(shown.Settings.DialogTitle, QStringLiteral("Browse..."));
    QCOMPARE(shown.Settings.FileName, QString());
    QCOMPARE(shown.Settings.Filter, QStringLiteral("GIF Files (*.gif)|*.gif"));
    // The folder keeps its closing slash, so folder and name put together give the full path
    // again.
    const QStringList chosen{QStringLiteral("Sky.GIF"), QStringLiteral("/home/ann/art/Sky.GIF"),
                             QStringLiteral("/home/ann/art/")};
    // Captures by reference, so each call reads the state as it is then, not as it was here.
    const auto results = [&] {
        return QStringList{state.Dialogs.BrowsedFileName, state.Dialogs.BrowsedFilePath,
                           state.Dialogs.BrowsedFolder};
    };
    QCOMPARE(results(), chosen);

    BrowseForFile(state.Files, state.Dialogs, platform); // cancelled
    // The three results survive a cancel, so they cannot tell a caller whether a file was chosen
    // this time.
    QCOMPARE(results(), chosen);
}

void tst_PageProperties::browseForBackgroundImage()
{
    ScriptedPlatform platform;
    platform.ChosenFiles << QString() << QStringLiteral("/img/Art/Sky.GIF") << QString();
    ProgramState state;
    state.Settings.ImageDirectory = QStringLiteral("/img/");
    QCOMPARE(BrowseForBackgroundImage(state, platform),
             QString()); // cancelled, nothing browsed yet
    QCOMPARE(state.Settings.ImageDirectory, QStringLiteral("/img/"));

    // The chosen name keeps its case, so the page names a file that exists.
    QCOMPARE(BrowseForBackgroundImage(state, platform), QStringLiteral("Sky.GIF"));
    // A choice moves the image directory to the folder of the chosen file. The dialog itself still
    // opened in the old one, as InitDir below shows.
    QCOMPARE(state.Settings.ImageDirectory, QStringLiteral("/img/Art/"));
    // Index 1 is the second dialog, as cancelled ones are recorded too.
    const FileDialogSettings &shown = platform.FileDialogs.at(1).Settings;
    QCOMPARE(shown.Filter,
             QStringLiteral("All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|"
                            "*.jpeg;*.jpg;*.gif;*.png|GIF Files (*.gif)|*.gif|"
                            "JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg"));
    QCOMPARE(shown.FilterIndex, 2);
    QCOMPARE(shown.InitDir, QStringLiteral("/img/"));

    state.Dialogs.BrowsedFileName = QStringLiteral("Other.PNG"); // another dialog's browse
    // After a cancel the function returns whatever BrowsedFileName holds, even if another dialog
    // put it there.
    QCOMPARE(BrowseForBackgroundImage(state, platform), QStringLiteral("Other.PNG")); // cancelled
}

// One OK of the dialog in edit mode; "[...]" marks a selection, "|" the caret.
void tst_PageProperties::editPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<PagePropertiesFields>("fields");
    QTest::addColumn<QString>("metaLine");
    QTest::addColumn<QString>("edited");
    // The caret ends behind <BODY although no attribute was added there.
    QTest::newRow("title between the tags only")
        << "<HEAD><TITLE>Old one</TITLE></HEAD><BODY>Old</BODY>" << TitleAndColor("New", "") << ""
        << "<HEAD><TITLE>New</TITLE></HEAD><BODY|>Old</BODY>";
    // Tags are found in either letter case and keep the page's own spelling.
    QTest::newRow("lower-case tags")
        << "<html><head><title>old</title></head><body>x</body>" << TitleAndColor("New", "00FF00")
        << ""
        << "<html><head><title>New</title></head><body BGCOLOR=\"#00FF00\"|>x</body>";
    // The insertion point is right behind <BODY, ahead of whatever the tag already holds.
    QTest::newRow("attributes before existing ones")
        << "<BODY TEXT=\"#000000\">" << TitleAndColor("", "FFFFFF") << ""
        << "<BODY BGCOLOR=\"#FFFFFF\"| TEXT=\"#000000\">";
    // An empty title field leaves the page's title alone, even though BuildPageTitle would give
    // the placeholder for it.
    QTest::newRow("all empty: caret after <BODY")
        << "<TITLE>Keep</TITLE><BODY>" << PagePropertiesFields{} << ""
        << "<TITLE>Keep</TITLE><BODY|>";
    // The insertion is a CR LF and then the META line with its own CR LF, and the page's old line
    // end follows. The caret ends here and not behind <BODY, because the META lines are placed
    // last.
    QTest::newRow("META lines after <HEAD>")
        << "<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>" << TitleAndColor("", "") << Description
        << "<HEAD>\r\n" + Description + "|\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>";
    // There is a <BODY> on either side of the caret, and the one before it is chosen.
    QTest::newRow("the tag before the caret") << "<BODY>a|<BODY>b" << TitleAndColor("", "1") << ""
                                              << "<BODY BGCOLOR=\"#1\"|>a<BODY>b";
    // Nothing before the selection matches, so the search turns forward and stops at the first
    // title. With no <BODY to go to, the caret stays behind the new title.
    QTest::newRow("else the first after the caret")
        << "x[y]<TITLE>a</TITLE><TITLE>b</TITLE>" << TitleAndColor("New", "") << ""
        << "xy<TITLE>New|</TITLE><TITLE>b</TITLE>";
}

void tst_PageProperties::editPage()
{
    QFETCH(QString, page);
    QFETCH(PagePropertiesFields, fields);
    QFETCH(QString, metaLine);
    QFETCH(QString, edited);
    ProgramState state;
    // META lines reach the edit through the page state, where StoreMetaTags puts them, and not
    // through the fields.
    state.Page.MetaDescriptionLine = metaLine;
    ScriptedPlatform platform;
    MemoryEditor editor;
    LoadMarkedPage(editor, page);
    // Taken from the editor because page still contains the marks.
    const QString before = editor.Text();
    BuildPageProperties(state, platform, &editor, fields);
    QCOMPARE(MarkedText(editor), edited);
    // The program keeps its own copy of the page from before the edit, besides the editor's undo.
    QCOMPARE(state.Tags.UndoText(), before);
    QVERIFY(platform.Messages.isEmpty());
    editor.Undo(); // the whole edit is one step
    QCOMPARE(editor.Text(), before);
    // Holds only if title, attributes and META lines were undone together and loading the page
    // left no step behind.
    QVERIFY(!editor.CanUndo());
}

void tst_PageProperties::secondEditAddsNewerAttributesFirst()
{
    ProgramState state;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("<HEAD><TITLE>Old</TITLE></HEAD><BODY>"));
    BuildPageProperties(state, platform, &editor, TitleAndColor("First", "111111"));
    BuildPageProperties(state, platform, &editor, TitleAndColor("Second", "222222"));
    // The title is replaced, but META lines and attributes pile up with the newest in front. HTML
    // parsers keep the first of two attributes with the same name, so the second colour is the one
    // that counts.
    QCOMPARE(editor.Text(),
             "<HEAD>\r\n" + Description + "\r\n" + Description +
                 "<TITLE>Second</TITLE></HEAD><BODY BGCOLOR=\"#222222\" BGCOLOR=\"#111111\">");
}

// Pages that lack one of the tags, with every field set: the placements
// whose tags are there are made, the others leave the page alone.
void tst_PageProperties::missingTag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("edited");
    // The text of this string is checked by bodyAttributes, so these rows only check where it
    // lands.
    const QString attributes = BuildBodyAttributes(EveryField());
    // A title is replaced only between a pair of tags, so "Old" stays while the other two
    // placements go ahead.
    QTest::newRow("no <TITLE>") << "<HEAD>\r\nOld</TITLE>\r\n</HEAD>\r\n<BODY>\r\n[sel]\r\n</BODY>"
                                << "<HEAD>\r\n" + Description +
                                       "|\r\nOld</TITLE>\r\n</HEAD>\r\n<BODY" + attributes +
                                       ">\r\nsel\r\n</BODY>";
    QTest::newRow("no </TITLE>") << "<HEAD>\r\n<TITLE>Old\r\n</HEAD>\r\n<BODY>\r\n[sel]\r\n</BODY>"
                                 << "<HEAD>\r\n" + Description +
                                        "|\r\n<TITLE>Old\r\n</HEAD>\r\n<BODY" + attributes +
                                        ">\r\nsel\r\n</BODY>";
    // A closing tag ahead of the opening one does not make a pair.
    QTest::newRow("</TITLE> only before <TITLE>")
        << "</TITLE><HEAD><TITLE>Old<BODY>[sel]"
        << "</TITLE><HEAD>\r\n" + Description + "|<TITLE>Old<BODY" + attributes + ">sel";
    QTest::newRow("no <BODY") << "<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n[sel]\r\n"
                              << "<HEAD>\r\n" + Description +
                                     "|\r\n<TITLE>New</TITLE>\r\n</HEAD>\r\nsel\r\n";
    // Without <HEAD> the META line is dropped, and the caret ends behind the attributes, the last
    // placement made.
    QTest::newRow("no <HEAD>") << "<TITLE>Old</TITLE>\r\n<BODY>\r\n[sel]\r\n"
                               << "<TITLE>New</TITLE>\r\n<BODY" + attributes + "|>\r\nsel\r\n";
    // The selection survives only because nothing was placed. In the rows above it gives way to a
    // caret.
    QTest::newRow("no tag at all: the selection stays") << "plain [text] here"
                                                        << "plain [text] here";
}

void tst_PageProperties::missingTag()
{
    QFETCH(QString, page);
    QFETCH(QString, edited);
    ProgramState state;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    LoadMarkedPage(editor, page);
    BuildPageProperties(state, platform, &editor, EveryField());
    QCOMPARE(MarkedText(editor), edited);
    QVERIFY(platform.Messages.isEmpty());
}

void tst_PageProperties::newPageOnlyStores()
{
    ProgramState state;
    // In this mode the title and attributes are only kept in state.Page. The editor stays as it
    // is, although its page has every tag an edit would need.
    state.Page.NewPageMode = 1;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("<HEAD><TITLE></TITLE></HEAD><BODY>"));
    BuildPageProperties(state, platform, &editor, TitleAndColor("New", "FFFFFF"));
    QCOMPARE(state.Page.PageTitle, QStringLiteral("New"));
    QCOMPARE(state.Page.BodyAttributes, QStringLiteral(" BGCOLOR=\"#FFFFFF\""));
    QCOMPARE(editor.Text(), QStringLiteral("<HEAD><TITLE></TITLE></HEAD><BODY>"));
    // With no edit made, there is no earlier text to keep.
    QCOMPARE(state.Tags.UndoText(), QString());
}

// Runs under a QCoreApplication, so the tests need no display and must not create widgets. The
// include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_PageProperties)
#include "tst_pageproperties.moc"
