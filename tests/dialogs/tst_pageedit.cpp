/*
 * Exercises the page properties dialog: conversion between hex digits and colour numbers, the
 * colour and image pickers answered by a scripted platform, and the edits BuildPageProperties
 * makes in an editor. The edit tests put a page into a MemoryEditor, call the builder and compare
 * text, caret and undo state. The description line travels through ProgramState and not through
 * the fields, so it has to be set before the call. In edit mode the title, BODY attributes and
 * description line are placed separately; in new-page mode the values are only stored.
 */
#include "core/memoryeditor.h"
#include "dialogs/dialoghelpers.h"
#include "dialogs/pageedit.h"
#include "program/programstate.h"
#include "support/pagefields.h"
#include "support/scriptedplatform.h"

#include <QTest>

namespace {
// A page with a selection marked "[...]" or a caret "|" into the editor.
void LoadMarkedPage(MemoryEditor &editor, QString page)
{
    int start = page.indexOf(QLatin1Char('['));
    if (start >= 0) {
        const int end = page.indexOf(QLatin1Char(']'));
        // The closing bracket goes first, so the index of the opening one still holds. In "x[y]"
        // the brackets are at 1 and 3, which leaves "xy" with a selection at 1 of length 3 - 1 - 1
        // = 1.
        page.remove(end, 1).remove(start, 1);
        editor.SetText(page);
        editor.SetSelStart(start);
        editor.SetSelLength(end - start - 1);
        return;
    }
    // A page without a marker gives -1, which qMax turns into 0, so the caret starts at the top of
    // the text.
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
    // The closing mark is inserted first because it lies further on; the other order would shift
    // its position by one. A selection at 6 of length 4 puts "]" at 10 and then "[" at 6.
    return text.insert(editor.SelStart() + editor.SelLength(), QLatin1Char(']'))
        .insert(editor.SelStart(), QLatin1Char('['));
}
} // namespace

class tst_PageEdit : public QObject {
    Q_OBJECT
private slots:
    void hexToRgb_data();
    void hexToRgb();
    void colorNumberToHex_data();
    void colorNumberToHex();
    void chooseColor();
    void browseForBackgroundImage();
    void editPage_data();
    void editPage();
    void secondEditAddsNewerAttributesFirst();
    void missingTag_data();
    void missingTag();
    void newPageOnlyStores();
};

void tst_PageEdit::hexToRgb_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("rgb");
    QTest::newRow("empty: grey") << "" << QStringList{"192", "192", "192"};
    QTest::newRow("two digits") << "ff" << QStringList{"255", "0", "0"};
    // Digits are read in pairs and a lone last digit counts as the high one: "12" is 18, "3" is
    // read as 30 hex, which is 48, and the absent third pair is 0.
    QTest::newRow("odd length") << "123" << QStringList{"18", "48", "0"};
    QTest::newRow("not digits") << "zz" << QStringList{"0", "0", "0"};
    QTest::newRow("green") << "00ff00" << QStringList{"0", "255", "0"};
    // Only the first three pairs are used: A0, B1 and C2 give 160, 177 and 194, and the trailing
    // FF is ignored.
    QTest::newRow("only six count") << "A0b1C2FF" << QStringList{"160", "177", "194"};
}

void tst_PageEdit::hexToRgb()
{
    QFETCH(QString, digits);
    QFETCH(QStringList, rgb);
    DialogState dialogs;
    HexToRgb(dialogs, digits);
    // The results are decimal strings left in DialogState. The extra parentheses stop the macro
    // from splitting the braced list at its commas.
    QCOMPARE((QStringList{dialogs.HexRed, dialogs.HexGreen, dialogs.HexBlue}), rgb);
}

void tst_PageEdit::colorNumberToHex_data()
{
    QTest::addColumn<long>("colour");
    QTest::addColumn<QString>("hex");
    // A colour number keeps red in its lowest byte, while the hex text starts with red, so the
    // conversion has to reverse the bytes.
    QTest::newRow("pure red") << 0xFFL << "FF0000";
    QTest::newRow("pure blue") << 0xFF0000L << "0000FF";
    QTest::newRow("black") << 0L << "000000";
    // Padding to six digits must come into play before the bytes are swapped: 5 is 000005, which
    // turns into 050000.
    QTest::newRow("red 5: odd number of digits") << 5L << "050000";
    QTest::newRow("bytes reversed") << 0x0A0B0CL << "0C0B0A";
}

void tst_PageEdit::colorNumberToHex()
{
    QFETCH(long, colour);
    QFETCH(QString, hex);
    QCOMPARE(ColorNumberToHex(colour), hex);
}

void tst_PageEdit::chooseColor()
{
    ScriptedPlatform platform;
    // Answers are used in order, and -1 stands for a cancelled colour dialog.
    platform.ChosenColors << 0x00C000L << -1L;
    DialogState dialogs;
    ChooseColor(dialogs, platform);
    QCOMPARE(dialogs.ChosenColorHex, QStringLiteral("00C000"));
    QCOMPARE(dialogs.ChosenColorValue, 0x00C000L);
    QVERIFY(!dialogs.ColorDialogCancelled);

    ChooseColor(dialogs, platform);
    QVERIFY(dialogs.ColorDialogCancelled);
    // A cancel sets the flag but leaves the previous colour in place, so a caller must look at
    // ColorDialogCancelled before using the hex text.
    QCOMPARE(dialogs.ChosenColorHex, QStringLiteral("00C000"));
}

void tst_PageEdit::browseForBackgroundImage()
{
    ScriptedPlatform platform;
    // An empty name stands for a cancelled dialog, so the three browses are cancel, choose,
    // cancel.
    platform.ChosenFiles << QString() << QStringLiteral("/img/Art/Sky.GIF") << QString();
    ProgramState state;
    state.Settings.ImageDirectory = QStringLiteral("/img/");
    QCOMPARE(BrowseForBackgroundImage(state.Files, state.Settings, platform),
             QString()); // cancelled, nothing browsed yet
    QCOMPARE(state.Settings.ImageDirectory, QStringLiteral("/img/"));

    // The chosen name keeps its case, so the page names a file that exists.
    QCOMPARE(BrowseForBackgroundImage(state.Files, state.Settings, platform),
             QStringLiteral("Sky.GIF"));
    // A successful choice moves the image directory to the folder of the chosen file, with its
    // trailing slash, so the next dialog opens there.
    QCOMPARE(state.Settings.ImageDirectory, QStringLiteral("/img/Art/"));
    const FileDialogSettings &shown = platform.FileDialogs.at(1).Settings;
    QCOMPARE(shown.Filter,
             QStringLiteral("All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|"
                            "*.jpeg;*.jpg;*.gif;*.png|GIF Files (*.gif)|*.gif|"
                            "JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg"));
    QCOMPARE(shown.FilterIndex, 2);
    // The second dialog was opened before its answer moved the directory, so it still shows the
    // old one.
    QCOMPARE(shown.InitDir, QStringLiteral("/img/"));

    // A cancel returns LastBrowse.Name, which is shared through ProgramState.Files, so the result
    // can be a name that was never chosen in this dialog.
    state.Files.LastBrowse.Name = QStringLiteral("Other.PNG"); // another dialog's browse
    QCOMPARE(BrowseForBackgroundImage(state.Files, state.Settings, platform),
             QStringLiteral("Other.PNG")); // cancelled
}

// One OK of the dialog in edit mode; "[...]" marks a selection, "|" the caret.
void tst_PageEdit::editPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<PagePropertiesFields>("fields");
    QTest::addColumn<QString>("metaLine");
    QTest::addColumn<QString>("edited");
    QTest::newRow("title between the tags only")
        << "<HEAD><TITLE>Old one</TITLE></HEAD><BODY>Old</BODY>" << TitleAndColor("New", "") << ""
        << "<HEAD><TITLE>New</TITLE></HEAD><BODY|>Old</BODY>";
    // Tags are found whatever their case, and the page's own spelling of them is kept; only the
    // title text and the new attribute change.
    QTest::newRow("lower-case tags")
        << "<html><head><title>old</title></head><body>x</body>" << TitleAndColor("New", "00FF00")
        << ""
        << "<html><head><title>New</title></head><body BGCOLOR=\"#00FF00\"|>x</body>";
    QTest::newRow("attributes before existing ones")
        << "<BODY TEXT=\"#000000\">" << TitleAndColor("", "FFFFFF") << ""
        << "<BODY BGCOLOR=\"#FFFFFF\"| TEXT=\"#000000\">";
    // An empty title means no change, so "Keep" survives. The BODY tag is still visited, which is
    // why the caret moves there.
    QTest::newRow("all empty: caret after <BODY")
        << "<TITLE>Keep</TITLE><BODY>" << PagePropertiesFields{} << ""
        << "<TITLE>Keep</TITLE><BODY|>";
    // The description line goes in after HEAD with a line break before it and none after, since
    // the page's own break follows. The caret ends behind it, not at BODY, because this placement
    // comes last.
    QTest::newRow("META lines after <HEAD>")
        << "<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>" << TitleAndColor("", "") << Description
        << "<HEAD>\r\n" + Description + "|\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>";
    // With two BODY tags around the caret, the nearer one behind it is edited and the later one
    // stays untouched.
    QTest::newRow("the tag before the caret") << "<BODY>a|<BODY>b" << TitleAndColor("", "1") << ""
                                              << "<BODY BGCOLOR=\"#1\"|>a<BODY>b";
    // No title stands before the selection, so the first one after it is taken. With no BODY or
    // description to place, the caret stays behind the new title.
    QTest::newRow("else the first after the caret")
        << "x[y]<TITLE>a</TITLE><TITLE>b</TITLE>" << TitleAndColor("New", "") << ""
        << "xy<TITLE>New|</TITLE><TITLE>b</TITLE>";
}

void tst_PageEdit::editPage()
{
    QFETCH(QString, page);
    QFETCH(PagePropertiesFields, fields);
    QFETCH(QString, metaLine);
    QFETCH(QString, edited);
    ProgramState state;
    state.Page.MetaDescriptionLine = metaLine;
    ScriptedPlatform platform;
    MemoryEditor editor;
    LoadMarkedPage(editor, page);
    const QString before = editor.Text();
    BuildPageProperties(state.Page, state.Tags, state.Search, platform, &editor, fields);
    QCOMPARE(MarkedText(editor), edited);
    // The undo text in Tags holds the whole page as it was before the edit, separately from the
    // editor's own undo.
    QCOMPARE(state.Tags.UndoText(), before);
    QVERIFY(platform.Messages.isEmpty());
    editor.Undo(); // the whole edit is one step
    QCOMPARE(editor.Text(), before);
    // Several placements may have been made, yet nothing is left to undo after one step, so they
    // must stay grouped.
    QVERIFY(!editor.CanUndo());
}

void tst_PageEdit::secondEditAddsNewerAttributesFirst()
{
    ProgramState state;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("<HEAD><TITLE>Old</TITLE></HEAD><BODY>"));
    BuildPageProperties(state.Page, state.Tags, state.Search, platform, &editor,
                        TitleAndColor("First", "111111"));
    BuildPageProperties(state.Page, state.Tags, state.Search, platform, &editor,
                        TitleAndColor("Second", "222222"));
    // The second run replaces the title but adds the description and BGCOLOR again, in front of
    // the earlier ones. HTML parsers keep the first of two equal attributes, so 222222 is the
    // colour that counts.
    QCOMPARE(editor.Text(),
             "<HEAD>\r\n" + Description + "\r\n" + Description +
                 "<TITLE>Second</TITLE></HEAD><BODY BGCOLOR=\"#222222\" BGCOLOR=\"#111111\">");
}

// Pages that lack one of the tags, with every field set: the placements
// whose tags are there are made, the others leave the page alone.
void tst_PageEdit::missingTag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("edited");
    // The expected attributes come from the same function the builder's fields feed, so these rows
    // check where the text is placed and not how it is spelled.
    const QString attributes = BuildBodyAttributes(EveryField());
    QTest::newRow("no <TITLE>") << "<HEAD>\r\nOld</TITLE>\r\n</HEAD>\r\n<BODY>\r\n[sel]\r\n</BODY>"
                                << "<HEAD>\r\n" + Description +
                                       "|\r\nOld</TITLE>\r\n</HEAD>\r\n<BODY" + attributes +
                                       ">\r\nsel\r\n</BODY>";
    QTest::newRow("no </TITLE>") << "<HEAD>\r\n<TITLE>Old\r\n</HEAD>\r\n<BODY>\r\n[sel]\r\n</BODY>"
                                 << "<HEAD>\r\n" + Description +
                                        "|\r\n<TITLE>Old\r\n</HEAD>\r\n<BODY" + attributes +
                                        ">\r\nsel\r\n</BODY>";
    // A closing title tag counts only when it follows the opening one. Here it comes earlier, so
    // "Old" stays while the other two placements are made.
    QTest::newRow("</TITLE> only before <TITLE>")
        << "</TITLE><HEAD><TITLE>Old<BODY>[sel]"
        << "</TITLE><HEAD>\r\n" + Description + "|<TITLE>Old<BODY" + attributes + ">sel";
    QTest::newRow("no <BODY") << "<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n[sel]\r\n"
                              << "<HEAD>\r\n" + Description +
                                     "|\r\n<TITLE>New</TITLE>\r\n</HEAD>\r\nsel\r\n";
    // Without HEAD the description line is dropped, and the caret rests where the last placement
    // that was made left it, after the BODY attributes.
    QTest::newRow("no <HEAD>") << "<TITLE>Old</TITLE>\r\n<BODY>\r\n[sel]\r\n"
                               << "<TITLE>New</TITLE>\r\n<BODY" + attributes + "|>\r\nsel\r\n";
    // With nothing to place, the selection keeps both its start and its length instead of
    // collapsing to a caret.
    QTest::newRow("no tag at all: the selection stays") << "plain [text] here"
                                                        << "plain [text] here";
}

void tst_PageEdit::missingTag()
{
    QFETCH(QString, page);
    QFETCH(QString, edited);
    ProgramState state;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    LoadMarkedPage(editor, page);
    BuildPageProperties(state.Page, state.Tags, state.Search, platform, &editor, EveryField());
    QCOMPARE(MarkedText(editor), edited);
    QVERIFY(platform.Messages.isEmpty());
}

void tst_PageEdit::newPageOnlyStores()
{
    ProgramState state;
    // This switches the builder from editing to storing; the other tests leave the mode at its
    // default and so get the edit path.
    state.Page.NewPageMode = 1;
    state.Page.MetaDescriptionLine = Description;
    ScriptedPlatform platform;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("<HEAD><TITLE></TITLE></HEAD><BODY>"));
    BuildPageProperties(state.Page, state.Tags, state.Search, platform, &editor,
                        TitleAndColor("New", "FFFFFF"));
    QCOMPARE(state.Page.PageTitle, QStringLiteral("New"));
    // The stored attributes begin with a space, so they can follow the BODY tag name directly.
    QCOMPARE(state.Page.BodyAttributes, QStringLiteral(" BGCOLOR=\"#FFFFFF\""));
    QCOMPARE(editor.Text(), QStringLiteral("<HEAD><TITLE></TITLE></HEAD><BODY>"));
    // No undo text is recorded, in keeping with the editor being left alone.
    QCOMPARE(state.Tags.UndoText(), QString());
}

QTEST_GUILESS_MAIN(tst_PageEdit)
#include "tst_pageedit.moc"
