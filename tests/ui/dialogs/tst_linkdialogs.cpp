/*
 * Tests the dialogs that insert links, bookmarks, mail links and images, mostly over one selected
 * word in an in-memory editor. Rows describe a dialog by its form name, a list of "control=value"
 * settings and a control to press; shared helpers open the form, apply them and compare the page
 * with the HTML builder's result. The image dialogs share m_state.Links: alignment, image map and
 * video attributes are stored there by controls or by the advanced dialog, and OK in the image
 * dialog adds them to the tag. The last test goes through the menu of a real document window.
 */
#include "core/memoryeditor.h"
#include "dialogs/anchors.h"
#include "dialogs/inlineimage.h"
#include "dialogs/linkstate.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/dialogs/advancedimagedialog.h"
#include "ui/dialogs/alignpreview.h"
#include "ui/dialogs/bookmarkdialog.h"
#include "ui/dialogs/hypertextdialog.h"
#include "ui/dialogs/inlineimagedialog.h"
#include "ui/dialogs/maillinkdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
// The page holds the selected word exactly once, so it can be found by its text, and a stray
// change on either side of it shows in the comparison.
const QString Page = QStringLiteral("before SEL after");
const QString Selection = QStringLiteral("SEL");

using Show = std::function<void(AppContext &, Editor *)>;

// Turns a form name from a test row into a call that opens that form with no parent window. The
// name must be one of the four in the map, since at() throws for any other.
Show ShowerOf(const QString &form)
{
    const std::map<QString, void (*)(AppContext &, Editor *, QWidget *)> shows{
        {QStringLiteral("LINKTEXT"), &ShowHypertextLink},
        {QStringLiteral("Anchor1"), &ShowBookmark},
        {QStringLiteral("MailToForm"), &ShowMailLink},
        {QStringLiteral("LinkGraph"), &ShowInlineImage},
    };
    // The function pointer is copied into the lambda because the map is local and gone once this
    // returns.
    const auto show = shows.at(form);
    return [show](AppContext &context, Editor *editor) { show(context, editor, nullptr); };
}

// The bookmark and mail forms both call their OK button Command1, so they share the last return; a
// new form with another button name needs its own case.
QString OkButtonOf(const QString &form)
{
    if (form == QLatin1String("LINKTEXT"))
        return QStringLiteral("LtextOK");
    if (form == QLatin1String("LinkGraph"))
        return QStringLiteral("LgraphOK");
    return QStringLiteral("Command1");
}

// The field values that the everyImageField settings should produce. File is the selected word,
// which the dialog fills in by itself, so the settings have no entry for it. The alignment is not
// here either, as it travels in LinkState.
ImageFields EveryImageField()
{
    ImageFields fields;
    fields.File = Selection;
    fields.Directory = QStringLiteral("images\\");
    fields.Alt = QStringLiteral("Logo");
    fields.LowRes = QStringLiteral("low.gif");
    fields.Height = QStringLiteral("20");
    fields.Width = QStringLiteral("100");
    fields.HorizontalSpace = QStringLiteral("4");
    fields.VerticalSpace = QStringLiteral("3");
    fields.Border = QStringLiteral("0");
    fields.Linked = true;
    fields.LinkAddress = QStringLiteral("big.gif");
    return fields;
}
} // namespace

// Each test starts from a fresh context with the same word selected, so link state left by one
// dialog is not carried into the next test.
class tst_LinkDialogs : public DialogTest {
    Q_OBJECT

private:
    // Shows the form on the editor and runs `answer` in it.
    bool Run(const QString &form, std::function<void(QDialog *)> answer);

private slots:
    void init();
    void cleanup();
    void okInsertsBuilderResult_data();
    void okInsertsBuilderResult();
    void messageKeepsDialogOpen_data();
    void messageKeepsDialogOpen();
    void selectionFillsMainField_data();
    void selectionFillsMainField();
    void bookmarkBoxShowsNameField();
    void linkBoxEnablesAddress();
    void favouriteAddressesInLists_data();
    void favouriteAddressesInLists();
    void alignmentChoiceSetsAttributeAndPreview();
    void previewPlacesImage_data();
    void previewPlacesImage();
    void doubleClickEmptiesLayoutBoxes();
    void browseButtonsFillFields_data();
    void browseButtonsFillFields();
    void advancedAttributesGoIntoImage();
    void mapBoxesExcludeEachOther();
    void typedLoopIsNotUsed();
    void loopCountsOnlyPickedItems_data();
    void loopCountsOnlyPickedItems();
    void imageDialogStartsWithoutAdvancedChoices();
    void menuItemLinksSelectedWord();
};

void tst_LinkDialogs::init()
{
    ResetContext();
    SelectInPage(Page, Selection);
}

// Qt Test runs this after each test and each data row, also after a failed one, so the context is
// released in any case.
void tst_LinkDialogs::cleanup()
{
    ReleaseContext();
}

// Opens the form by name and passes it to `answer`; the form name also goes to RunDialog. Callers
// check the returned bool.
bool tst_LinkDialogs::Run(const QString &form, std::function<void(QDialog *)> answer)
{
    return RunDialog(
        form, [&] { ShowerOf(form)(*m_context, m_editor.get()); }, answer);
}

void tst_LinkDialogs::okInsertsBuilderResult_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("settings");
    // Names the control that finishes the dialog. It is either the OK button or a box in which
    // Enter has to do the same as OK.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("html");
    QTest::newRow("hypertext with a target")
        << "LINKTEXT" << QStringList{"httpsite=index.htm", "Text2=Main"} << "LtextOK"
        << BuildHypertextLink({Selection, "index.htm", "Main", false, {}}).Html;
    QTest::newRow("hypertext to a bookmark, Enter in the name")
        << "LINKTEXT" << QStringList{"Check1=1", "Text1=top"} << "Text1"
        << BuildHypertextLink({Selection, "http://", {}, true, "top"}).Html;
    QTest::newRow("hypertext, Enter in the address")
        << "LINKTEXT" << QStringList{"httpsite=next.htm"} << "httpsite"
        << BuildHypertextLink({Selection, "next.htm", {}, false, {}}).Html;
    QTest::newRow("bookmark") << "Anchor1" << QStringList{"Target=ch2"} << "Command1"
                              << BuildBookmark({Selection, "ch2"}).Html;
    QTest::newRow("bookmark, Enter in the text")
        << "Anchor1" << QStringList{"Target=ch2"} << "Source"
        << BuildBookmark({Selection, "ch2"}).Html;
    QTest::newRow("mail link") << "MailToForm" << QStringList{"Email=me@example.org"} << "Command1"
                               << BuildMailLink({"me@example.org", Selection}).Html;
    QTest::newRow("mail link, Enter in the address")
        << "MailToForm" << QStringList{"Email=me@example.org"} << "Email"
        << BuildMailLink({"me@example.org", Selection}).Html;
    // The numbers in the names do not follow the order of the fields: Text2 is the height 20,
    // Text1 the width 100, Text5 the horizontal space 4, Text4 the vertical space 3 and Text3 the
    // border 0.
    const QStringList everyImageField{
        "Text6=images\\", "Alt=Logo", "Text8=low.gif", "Text2=20",   "Text1=100",         "Text5=4",
        "Text4=3",        "Text3=0",  "Combo1=Left",   "SSCheck1=1", "XimageLink=big.gif"};
    // Choosing Left in Combo1 reaches the tag through the link state and not through the image
    // fields, so it is passed to the builder separately, with its leading space.
    const LinkState left{QStringLiteral(" ALIGN=Left"), {}, {}};
    QTest::newRow("image with every field") << "LinkGraph" << everyImageField << "LgraphOK"
                                            << BuildImageTag(EveryImageField(), left).Html;
    QTest::newRow("image, Enter in the link address")
        << "LinkGraph" << everyImageField << "XimageLink"
        << BuildImageTag(EveryImageField(), left).Html;
    ImageFields plain;
    plain.File = Selection;
    // Choosing "None" has to give the same tag as a link state with no alignment at all.
    QTest::newRow("image, Enter in the border")
        << "LinkGraph" << QStringList{"Combo1=None"} << "Text3"
        << BuildImageTag(plain, LinkState{}).Html;
}

void tst_LinkDialogs::okInsertsBuilderResult()
{
    QFETCH(QString, form);
    QFETCH(QStringList, settings);
    QFETCH(QString, press);
    QFETCH(QString, html);
    // The helper gets both the page and the selection, so it can check the inserted HTML in its
    // place within the unchanged rest of the page.
    CheckInsertedForSelection(
        form, [&] { ShowerOf(form)(*m_context, m_editor.get()); }, settings, press, html, Page,
        Selection);
}

void tst_LinkDialogs::messageKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // An empty focus column means that the message must leave the focus where it was; a name means
    // that the dialog moves the focus to that control.
    QTest::newRow("hypertext without an address")
        << "LINKTEXT" << QStringList{}
        << BuildHypertextLink({Selection, "http://", {}, false, {}}).Message << "";
    QTest::newRow("bookmark without a name") << "Anchor1" << QStringList{"Target="}
                                             << BuildBookmark({Selection, {}}).Message << "Target";
    QTest::newRow("mail link without an address")
        << "MailToForm" << QStringList{} << BuildMailLink({{}, Selection}).Message << "";
    ImageFields linked;
    linked.File = Selection;
    linked.Linked = true;
    linked.LinkAddress = QStringLiteral("HTTP://");
    QTest::newRow("image link left at HTTP://")
        << "LinkGraph" << QStringList{"SSCheck1=1", "XimageLink=HTTP://", "Text6=images"}
        << BuildImageTag(linked, LinkState{}).Message << "XimageLink";
}

void tst_LinkDialogs::messageKeepsDialogOpen()
{
    QFETCH(QString, form);
    QFETCH(QStringList, settings);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // The message comes from the builder. If it accepted the row's fields there would be no
    // message to expect, so the row stops here instead of checking the wrong case.
    QVERIFY(!message.isEmpty());
    QVERIFY(Run(form, [&](QDialog *dialog) {
        for (const QString &setting : settings)
            SetControl(dialog, setting);
        // Taken after the settings are applied, because some of them, such as checking the link
        // box, move the focus themselves.
        const QString before = FocusedName(dialog);
        Press(dialog, OkButtonOf(form));
        QVERIFY(dialog->isVisible());
        // Where the row names no control, the focus from before OK was pressed is the expected
        // one.
        QCOMPARE(FocusedName(dialog), focus.isEmpty() ? before : focus);
    }));
    // Comparing the whole list also rules out a second message.
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QCOMPARE(m_editor->Text(), Page);
    // A refused OK must change neither the page nor the text kept for undoing a tag.
    QCOMPARE(m_state.Tags.UndoText(), Page);
}

void tst_LinkDialogs::selectionFillsMainField_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("focus");
    // The selected word goes into the text field while the keyboard starts in the address, the
    // part still missing. Only in the image form are the two the same control, because there the
    // selection is the file name.
    QTest::newRow("hypertext: the address first") << "LINKTEXT"
                                                  << "LText1"
                                                  << "httpsite";
    QTest::newRow("bookmark: the name first") << "Anchor1"
                                              << "Source"
                                              << "Target";
    QTest::newRow("mail link: the address first") << "MailToForm"
                                                  << "MailToText"
                                                  << "Email";
    QTest::newRow("image: the file first") << "LinkGraph"
                                           << "GraphText"
                                           << "GraphText";
}

void tst_LinkDialogs::selectionFillsMainField()
{
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(QString, focus);
    QVERIFY(Run(form, [&](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>(field)->text(), Selection);
        // The first field gets the keyboard once the dialog is active, which
        // can come a little after it shows on a busy machine.
        QTRY_COMPARE(FocusedName(dialog), focus);
    }));
    // Opening a form and filling it from the selection must not touch the page.
    QCOMPARE(m_editor->Text(), Page);
}

void tst_LinkDialogs::bookmarkBoxShowsNameField()
{
    QVERIFY(Run(QStringLiteral("LINKTEXT"), [](QDialog *dialog) {
        auto *name = Child<QLineEdit>(dialog, "Text1");
        auto *caption = Child<QLabel>(dialog, "Label3");
        // isVisible() is true only when the window is shown too, so this has to be checked while
        // the dialog is open.
        QVERIFY(!name->isVisible() && !caption->isVisible());
        Child<QCheckBox>(dialog, "Check1")->setChecked(true);
        QVERIFY(name->isVisible() && caption->isVisible());
        // Checking the box also moves the focus to the name field, ready for typing.
        QCOMPARE(FocusedName(dialog), QStringLiteral("Text1"));
        Child<QCheckBox>(dialog, "Check1")->setChecked(false);
        QVERIFY(!name->isVisible() && !caption->isVisible());
    }));
}

void tst_LinkDialogs::linkBoxEnablesAddress()
{
    QVERIFY(Run(QStringLiteral("LinkGraph"), [](QDialog *dialog) {
        auto *address = Child<QComboBox>(dialog, "XimageLink");
        auto *browse = Child<QToolButton>(dialog, "SSCommand4");
        // Unlike the bookmark name in the hypertext form, these controls stay in view and are only
        // enabled and disabled.
        QVERIFY(!address->isEnabled() && !browse->isEnabled());
        QCOMPARE(address->currentText(), QStringLiteral("http://"));
        Child<QCheckBox>(dialog, "SSCheck1")->setChecked(true);
        QVERIFY(address->isEnabled() && browse->isEnabled());
        // The enabled address takes the focus as soon as the box is checked.
        QCOMPARE(FocusedName(dialog), QStringLiteral("XimageLink"));
        Child<QCheckBox>(dialog, "SSCheck1")->setChecked(false);
        QVERIFY(!address->isEnabled() && !browse->isEnabled());
    }));
}

void tst_LinkDialogs::favouriteAddressesInLists_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("list");
    QTest::newRow("hypertext") << "LINKTEXT"
                               << "httpsite";
    QTest::newRow("image link") << "LinkGraph"
                                << "XimageLink";
}

void tst_LinkDialogs::favouriteAddressesInLists()
{
    QFETCH(QString, form);
    QFETCH(QString, list);
    // The favourites are set before the form opens, since the form's list is expected to hold them
    // from the start. First, middle and last entries are used so that a shift by one shows.
    m_state.Settings.FavoriteUrls[1] = QStringLiteral("http://one.example/");
    m_state.Settings.FavoriteUrls[3] = QStringLiteral("http://three.example/");
    m_state.Settings.FavoriteUrls[15] = QStringLiteral("http://last.example/");
    QVERIFY(Run(form, [&](QDialog *dialog) {
        auto *box = dialog->findChild<QComboBox *>(list);
        // All 15 entries are listed, also those not set above, so an item's position always gives
        // its entry number.
        QCOMPARE(box->count(), 15);
        // Settings count from 1 and list items from 0: entry 1 is item 0 and entry 15 is item 14.
        for (int entry = 1; entry <= 15; ++entry)
            QCOMPARE(box->itemText(entry - 1), m_state.Settings.FavoriteUrls[entry]);
        QCOMPARE(box->currentText(), QStringLiteral("http://"));
        // Enter keeps a typed address out of the list.
        box->setEditText(QStringLiteral("typed.htm"));
        // By default an editable QComboBox adds typed text to its list when Return is pressed,
        // which would make 16 items here.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->count(), 15);
    }));
}

void tst_LinkDialogs::alignmentChoiceSetsAttributeAndPreview()
{
    QVERIFY(Run(QStringLiteral("LinkGraph"), [this](QDialog *dialog) {
        auto *list = Child<QComboBox>(dialog, "Combo1");
        auto *preview = dialog->findChild<AlignPreview *>();
        // The picture and its labels appear and disappear together, so they are checked as one
        // group.
        const QList<QWidget *> parts{preview, Child(dialog, "Label10"), Child(dialog, "Label11"),
                                     Child(dialog, "Label12")};
        // Nothing is picked at the start, which is not the same as "None" being picked; the
        // preview is hidden in both cases.
        QCOMPARE(list->currentIndex(), -1);
        for (QWidget *part : parts)
            QVERIFY(!part->isVisible());
        list->setCurrentIndex(list->findText(QStringLiteral("Bottom(Default)")));
        // The choice is stored at once, without waiting for OK. The item's "(Default)" is not part
        // of the attribute, and the leading space lets it be joined to a tag as it is.
        QCOMPARE(m_state.Links.ImageAlignAttribute, QStringLiteral(" ALIGN=Bottom"));
        for (QWidget *part : parts)
            QVERIFY(part->isVisible());
        QCOMPARE(Child<QLabel>(dialog, "Label12")->text(),
                 QStringLiteral("Aligns the bottom of the image with the baseline of the text."));
        // "None" has to undo the earlier choice completely: the attribute is emptied and the
        // preview hidden again.
        list->setCurrentIndex(list->findText(QStringLiteral("None")));
        QCOMPARE(m_state.Links.ImageAlignAttribute, QString());
        for (QWidget *part : parts)
            QVERIFY(!part->isVisible());
    }));
}

void tst_LinkDialogs::previewPlacesImage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("rule");
    QTest::newRow("Top") << "Top"
                         << "image top at item top";
    QTest::newRow("Middle") << "Middle"
                            << "image middle at text middle";
    // "Bottom(Default)" and "Baseline" follow the same rule, so the image sits in the same place
    // for both.
    QTest::newRow("Bottom(Default)") << "Bottom(Default)"
                                     << "image bottom at baseline";
    QTest::newRow("Baseline") << "Baseline"
                              << "image bottom at baseline";
    QTest::newRow("Texttop") << "Texttop"
                             << "image top at text top";
    QTest::newRow("Absmiddle") << "Absmiddle"
                               << "image middle at item middle";
    QTest::newRow("Absbottom") << "Absbottom"
                               << "image bottom at item bottom";
    QTest::newRow("Left") << "Left"
                          << "image at the left edge";
    QTest::newRow("Right") << "Right"
                           << "image at the right edge";
}

void tst_LinkDialogs::previewPlacesImage()
{
    QFETCH(QString, item);
    QFETCH(QString, rule);
    const auto &alignments = ImageAlignments();
    // Finds the placement by the text shown in the list. Each row's item has to exist in
    // ImageAlignments(), because the result is used directly.
    const auto found = std::find_if(alignments.begin(), alignments.end(),
                                    [&](const ImageAlignment &each) { return each.Item == item; });
    // The widget is used without a dialog. Setting the placement is enough to make its boxes
    // available; nothing is painted.
    AlignPreview preview;
    preview.SetPlacement(found->Placement);
    const QRect image = preview.ImageBox();
    const QRect red = preview.ItemBox();
    const QRect text = preview.TextBox();
    const QFontMetrics metrics(preview.font());
    const int baseline = preview.Baseline();
    QVERIFY(!image.isEmpty());
    // Left and Right put the image at a margin with the text beside it, so there is no red item
    // box, and the neighbouring text is the longer one.
    const bool atMargin = item == QLatin1String("Left") || item == QLatin1String("Right");
    QCOMPARE(red.isEmpty(), atMargin);
    QCOMPARE(preview.NeighbouringText(),
             atMargin ? QStringLiteral("This is neighboring text and more text.")
                      : QStringLiteral("This is neighboring text."));
    if (!atMargin) {
        // For the other alignments the order from left to right is item, image, text, with no
        // overlap.
        QVERIFY(image.left() > red.right());
        QVERIFY(text.left() > image.right());
        // Ties the text box to the baseline: its top plus the font's ascent. The rules below can
        // then measure from the baseline alone.
        QCOMPARE(text.top() + metrics.ascent(), baseline);
    }
    // All rules are worked out for each row, but only the one the row names is used. QRect's
    // bottom() and right() are the last pixels inside: an image at top 40 with height 10 has
    // bottom() 49 and stands on a baseline of 50. Middles may differ by one pixel because center()
    // rounds: 10 rows from 0 give 4, not 5.
    const QMap<QString, bool> rules{
        {"image top at item top", image.top() == red.top()},
        {"image middle at text middle",
         image.center().y() == baseline - metrics.xHeight() / 2 ||
             image.center().y() + 1 == baseline - metrics.xHeight() / 2},
        {"image bottom at baseline", image.bottom() + 1 == baseline},
        {"image top at text top", image.top() == baseline - metrics.ascent()},
        {"image middle at item middle", std::abs(image.center().y() - red.center().y()) <= 1},
        {"image bottom at item bottom", image.bottom() == red.bottom()},
        {"image at the left edge", image.left() == 0 && text.left() > image.right()},
        {"image at the right edge",
         image.right() == preview.width() - 1 && text.right() < image.left()},
    };
    // A rule name that is not in the map yields false, so a misspelt row fails with its name as
    // the message.
    QVERIFY2(rules.value(rule), qPrintable(rule));
}

void tst_LinkDialogs::doubleClickEmptiesLayoutBoxes()
{
    QVERIFY(Run(QStringLiteral("LinkGraph"), [](QDialog *dialog) {
        const char *layoutBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        // The layout boxes are all filled first, so each one has something to lose.
        for (const char *name : layoutBoxes)
            Child<QLineEdit>(dialog, name)->setText(QStringLiteral("7"));
        Child<QLineEdit>(dialog, "Alt")->setText(QStringLiteral("kept"));
        QPoint background(2, 2);
        // The point must not lie on a child widget, or the double click would go to that child and
        // not to the dialog's own background.
        QVERIFY(!dialog->childAt(background));
        QTest::mouseDClick(dialog, Qt::LeftButton, Qt::NoModifier, background);
        for (const char *name : layoutBoxes)
            QCOMPARE(Child<QLineEdit>(dialog, name)->text(), QString());
        // The alternative text is not a layout value and has to survive the double click.
        QCOMPARE(Child<QLineEdit>(dialog, "Alt")->text(), QStringLiteral("kept"));
    }));
}

void tst_LinkDialogs::browseButtonsFillFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    // Only the file name goes into the field, without its path and with its letter case kept:
    // "/p/Logo.GIF" becomes "Logo.GIF".
    QTest::newRow("image file") << "SSCommand2"
                                << "GraphText"
                                << "/p/Logo.GIF"
                                << "Logo.GIF";
    QTest::newRow("image file cancelled") << "SSCommand2"
                                          << "GraphText"
                                          << ""
                                          << "";
    QTest::newRow("low-res image") << "SSCommand3"
                                   << "Text8"
                                   << "/p/Low.gif"
                                   << "Low.gif";
    QTest::newRow("link") << "SSCommand4"
                          << "XimageLink"
                          << "/w/Big.htm"
                          << "Big.htm";
}

void tst_LinkDialogs::browseButtonsFillFields()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    m_os.ChosenFiles.enqueue(chosen);
    QVERIFY(Run(QStringLiteral("LinkGraph"), [&](QDialog *dialog) {
        // The browse button for the link is disabled until this box is checked. The other rows do
        // not need it, but it lets them share the same steps.
        Child<QCheckBox>(dialog, "SSCheck1")->setChecked(true);
        dialog->findChild<QToolButton *>(button)->click();
        QWidget *box = dialog->findChild<QWidget *>(field);
        // The link address is a combo box while the other fields are line edits, so the text is
        // read in the way that fits the widget.
        if (auto *list = qobject_cast<QComboBox *>(box))
            QCOMPARE(list->currentText(), text);
        else
            QCOMPARE(qobject_cast<QLineEdit *>(box)->text(), text);
    }));
    // One click must ask for exactly one file.
    QCOMPARE(m_os.FileDialogs.size(), 1);
}

void tst_LinkDialogs::advancedAttributesGoIntoImage()
{
    // This watch is set up before the image dialog opens, because the advanced dialog is opened
    // from inside it by Command4, while the outer dialog is still running.
    ModalWatch<AdvancedImageDialog> advanced([](AdvancedImageDialog *dialog) {
        Child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("v.avi"));
        Child<QLineEdit>(dialog, "Text2")->setText(QStringLiteral("clips"));
        auto *loop = Child<QComboBox>(dialog, "Combo2");
        loop->setCurrentIndex(loop->findText(QStringLiteral("3")));
        // setCurrentIndex() from code does not emit activated(), the signal for a pick by the
        // user, so it is sent by hand.
        emit loop->activated(loop->currentIndex());
        Child<QCheckBox>(dialog, "SSCheck1")->setChecked(true);
        Child<QCheckBox>(dialog, "SSCheck2")->setChecked(true);
        Child<QLineEdit>(dialog, "Text7")->setText(QStringLiteral("nav"));
        // Enter on the VCR Controls box runs OK.
        QTest::keyClick(Child<QCheckBox>(dialog, "SSCheck1"), Qt::Key_Return);
    });
    QVERIFY(Run(QStringLiteral("LinkGraph"), [](QDialog *dialog) {
        Child<QPushButton>(dialog, "Command4")->click();
        Child<QPushButton>(dialog, "LgraphOK")->click();
    }));
    QVERIFY(advanced.WasShown());
    // Directory and file are joined with a slash, "clips" and "v.avi" giving "clips/v.avi", and
    // the map name gets its "#". The advanced attributes follow SRC in the order video, loop,
    // controls, map.
    QCOMPARE(m_editor->Text(),
             QStringLiteral("before <IMG SRC=\"SEL\" DYNSRC=\"clips/v.avi\" LOOP=3 CONTROLS "
                            "USEMAP=\"#nav\"> after"));
}

void tst_LinkDialogs::mapBoxesExcludeEachOther()
{
    m_state.Links.ImageMapAttribute = QStringLiteral(" USEMAP=\"#old\"");
    // Each call opens the advanced dialog anew on the same link state, so the three runs depend on
    // each other: each one starts with the attribute the previous one left.
    auto run = [this](std::function<void(AdvancedImageDialog *)> answer) {
        ModalWatch<AdvancedImageDialog> watch(answer);
        ShowAdvancedImage(*m_context, nullptr);
        QVERIFY(watch.WasShown());
    };
    // OK with neither box checked empties an earlier USEMAP.
    run([](AdvancedImageDialog *dialog) { Child<QPushButton>(dialog, "Command2")->click(); });
    QCOMPARE(m_state.Links.ImageMapAttribute, QString());
    // ISMAP stands at once, even when the dialog is cancelled.
    run([](AdvancedImageDialog *dialog) {
        auto *useMap = Child<QCheckBox>(dialog, "SSCheck2");
        useMap->setChecked(true);
        QVERIFY(Child<QLineEdit>(dialog, "Text7")->isEnabled());
        QCOMPARE(FocusedName(dialog), QStringLiteral("Text7"));
        // Checking ISMAP has to uncheck USEMAP, and with it the name field is disabled again.
        Child<QCheckBox>(dialog, "SSCheck3")->setChecked(true);
        QVERIFY(!useMap->isChecked());
        QVERIFY(!Child<QLineEdit>(dialog, "Text7")->isEnabled());
        Child<QPushButton>(dialog, "Command1")->click();
    });
    QCOMPARE(m_state.Links.ImageMapAttribute, QStringLiteral(" ISMAP"));
    // Checking USEMAP clears ISMAP and with it the attribute; USEMAP itself waits for OK.
    run([this](AdvancedImageDialog *dialog) {
        // The dialog opens with the box unchecked although the attribute from the previous run is
        // still stored, so the box does not reflect the stored value.
        QVERIFY(!Child<QCheckBox>(dialog, "SSCheck3")->isChecked());
        // Checked again so that the next step has an ISMAP to clear.
        Child<QCheckBox>(dialog, "SSCheck3")->setChecked(true);
        Child<QCheckBox>(dialog, "SSCheck2")->setChecked(true);
        QVERIFY(!Child<QCheckBox>(dialog, "SSCheck3")->isChecked());
        QCOMPARE(m_state.Links.ImageMapAttribute, QString());
        Child<QLineEdit>(dialog, "Text7")->setText(QStringLiteral("nav"));
        // Enter in the video file box acts as OK, and only then is the USEMAP attribute stored.
        QTest::keyClick(Child<QLineEdit>(dialog, "Text1"), Qt::Key_Return);
    });
    QCOMPARE(m_state.Links.ImageMapAttribute, QStringLiteral(" USEMAP=\"#nav\""));
}

void tst_LinkDialogs::typedLoopIsNotUsed()
{
    ModalWatch<AdvancedImageDialog> watch([](AdvancedImageDialog *dialog) {
        Child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("v.avi"));
        auto *start = Child<QComboBox>(dialog, "Combo1");
        start->setCurrentIndex(2);
        // Picking the start item needs the signal as well as the index, as a pick by the user
        // would give; the START value in the result comes from this.
        emit start->activated(2);
        // Typed text with no pick behind it. The expected attributes contain START but no LOOP.
        Child<QComboBox>(dialog, "Combo2")->setEditText(QStringLiteral("7"));
        Child<QPushButton>(dialog, "Command2")->click();
    });
    ShowAdvancedImage(*m_context, nullptr);
    QVERIFY(watch.WasShown());
    QCOMPARE(m_state.Links.VideoAttributes,
             QStringLiteral(" DYNSRC=\"v.avi\" START=FILEOPEN,MOUSEOVER"));
}

// Keys in the Loop box, as PressKeys takes them: only an item picked from
// the list, by arrow key here, sets the loop; typed text never does, even
// when it matches an item.
void tst_LinkDialogs::loopCountsOnlyPickedItems_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("loop");
    // An entry beginning with "type:" types the text after the colon, and the others name a single
    // key. The text 3 equals an item of the list and still sets no loop.
    QTest::newRow("typed, left with Tab") << QStringList{"type:3", "Tab"} << "";
    QTest::newRow("typed in the other case, left with Tab")
        << QStringList{"type:infinite loop", "Tab"} << "";
    // Nothing is selected at first, so the first Down picks 1, the second 2 and the third 3.
    QTest::newRow("picked with the arrow key")
        << QStringList{"Down", "Down", "Down", "Tab"} << " LOOP=3";
    // One Down picks 1, which stays in force when 5 is typed over it: the result is LOOP=1 and
    // neither 5 nor nothing.
    QTest::newRow("picked, then typed over") << QStringList{"Down", "type:5", "Tab"} << " LOOP=1";
}

void tst_LinkDialogs::loopCountsOnlyPickedItems()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, loop);
    ModalWatch<AdvancedImageDialog> watch([&](AdvancedImageDialog *dialog) {
        Child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("v.avi"));
        // The keys go to the box as a user would press them, so picking happens through the widget
        // and no signal is sent by hand.
        PressKeys(Child(dialog, "Combo2"), keys);
        Child<QPushButton>(dialog, "Command2")->click();
    });
    ShowAdvancedImage(*m_context, nullptr);
    QVERIFY(watch.WasShown());
    QCOMPARE(m_state.Links.VideoAttributes, QStringLiteral(" DYNSRC=\"v.avi\"") + loop);
}

void tst_LinkDialogs::imageDialogStartsWithoutAdvancedChoices()
{
    // All three attributes are filled with leftovers of an earlier image. The tag must contain
    // none of them, so opening the image dialog has to clear the state before OK reads it.
    m_state.Links = LinkState{QStringLiteral(" ALIGN=Top"), QStringLiteral(" ISMAP"),
                              QStringLiteral(" DYNSRC=\"v.avi\"")};
    QVERIFY(Run(QStringLiteral("LinkGraph"),
                [](QDialog *dialog) { Child<QPushButton>(dialog, "LgraphOK")->click(); }));
    QCOMPARE(m_editor->Text(), QStringLiteral("before <IMG SRC=\"SEL\"> after"));
}

// Through the menu of a real document window: the word is replaced by the
// link and the keyboard is back in the document.
void tst_LinkDialogs::menuItemLinksSelectedWord()
{
    // Uses a settings file of its own inside the test's directory, apart from the in-memory
    // context that init() prepares.
    TestProgram program(m_dir.filePath(QStringLiteral("program.ini")));
    program.StartUp();
    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    QVERIFY(window);
    ScintillaEditor *editor = window->RichTextBox1;
    editor->SetText(QStringLiteral("a word here"));
    // In "a word here" the word begins at offset 2 and is 4 long.
    editor->SetSelStart(2);
    editor->SetSelLength(4);
    // Held by reference, so the check at the end sees a flag that the command sets in the
    // meantime.
    DocumentRecord &record = program.State.Documents.Record(window->Slot());
    // Cleared after the text is set, so that only the inserted link can turn it on again.
    record.Modified = false;
    ModalWatch<HypertextDialog> watch([](HypertextDialog *dialog) {
        Child<QComboBox>(dialog, "httpsite")->setEditText(QStringLiteral("index.htm"));
        Child<QPushButton>(dialog, "LtextOK")->click();
    });
    QAction *item = window->MenuItem(QStringLiteral("Hypertext"));
    QVERIFY(item && item->isEnabled());
    // The dialog runs inside trigger(), so the watch has to be in place by now, and the link is
    // already inserted when the call returns.
    item->trigger();
    QVERIFY(watch.WasShown());
    QCOMPARE(editor->Text(), QStringLiteral("a <A HREF=\"index.htm\">word</A> here"));
    QVERIFY(record.Modified);
}

// Provides main() with the application object that the widgets need. The class is defined in a
// .cpp file, so the code moc generates for it has to be included after it.
QTEST_MAIN(tst_LinkDialogs)
#include "tst_linkdialogs.moc"
