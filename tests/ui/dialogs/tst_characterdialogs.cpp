/*
 * Runs the Format Characters and Special Characters dialogs against an in-memory editor and checks
 * what they write around or over the selection. Before each test the editor is filled with one
 * short sentence whose middle word is selected. Most tests open a dialog through its entry point,
 * with a watch that hands the open dialog to a lambda; the lambda fills controls by name and
 * closes the dialog, and the editor text is compared afterwards. Tests of the face list and the
 * colour swatch build the dialog directly, and the last test checks the character table without a
 * dialog.
 */
#include "core/memoryeditor.h"
#include "dialogs/characterformat.h"
#include "dialogs/charactergrids.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "ui/dialogs/charactergridpicture.h"
#include "ui/dialogs/characterpickerdialog.h"
#include "ui/dialogs/formatcharactersdialog.h"
#include "ui/kit/colourswatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Qt Test stores column values as QVariant, so the struct has to be declared as a metatype, at
// global scope, before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(CharacterFormatFields)

namespace {
// The word "hello" starts at offset 4 and is 5 long. init() selects it by those numbers, and the
// expected strings of the rows are written out around it, so a change here must be carried to
// both.
const QString Text = QStringLiteral("say hello now");

// Reads the Button role of the palette, not painted pixels, so the result does not depend on how
// the style draws the widget.
QColor BackColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Button);
}
} // namespace

class tst_CharacterDialogs : public DialogTest {
    Q_OBJECT

private:
    // Shows Format Characters through its entry point and lets `answer` drive it.
    bool RunFormatCharacters(const std::function<void(QDialog *)> &answer)
    {
        // The watch must exist before the dialog is opened: the modal call on the next line comes
        // back only when `answer` has closed the dialog.
        ModalWatch<FormatCharactersDialog> watch(answer);
        ShowFormatCharacters(*m_context, m_editor.get(), nullptr);
        // The checks inside `answer` count for nothing if the dialog never appeared, so callers
        // wrap this result in QVERIFY.
        return watch.WasShown();
    }
    // Works as RunFormatCharacters does, for the character picker. Here `answer` has to close the
    // dialog itself after picking, because a pick leaves it open.
    bool RunSpecialCharacters(const std::function<void(QDialog *)> &answer)
    {
        ModalWatch<SpecialCharactersDialog> watch(answer);
        ShowSpecialCharacters(*m_context, m_editor.get(), nullptr);
        return watch.WasShown();
    }

private slots:
    void init();
    void formatWritesGeneratedTags_data();
    void formatWritesGeneratedTags();
    void formatCancelWritesNothing();
    void formatTakesBoxTextAsTyped_data();
    void formatTakesBoxTextAsTyped();
    void faceBoxListsEachFaceOnce();
    void swatchShowsChosenColourOnly();
    void clickOnGridWritesReference_data();
    void clickOnGridWritesReference();
    void keyboardPicksMarkedCell();
    void everyCellShowsItsCharacter();
};

// Qt Test calls this before each data row as well as before each plain test, so text written by
// one row is gone when the next begins.
void tst_CharacterDialogs::init()
{
    ResetContext();
    m_editor->SetText(Text);
    m_editor->SetSelStart(4);
    m_editor->SetSelLength(5);
}

// Each row fills the dialog by control name; OK must write what the
// generator makes of the same answers around the selection.
void tst_CharacterDialogs::formatWritesGeneratedTags_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<CharacterFormatFields>("fields");
    CharacterFormatFields example;
    example.Face = QStringLiteral("Arial");
    example.Color = QStringLiteral("FF0000");
    example.Size = QStringLiteral("7 - large");
    example.Position = QStringLiteral("Superscript");
    // Styles counts from 0 while the check boxes count from 1, so Styles[0] belongs to SSCheck1
    // and Styles[13] to SSCheck14.
    example.Styles[0] = true;
    QTest::newRow("face, colour, large, bold, superscript")
        << "Arial"
        << "FF0000"
        << "7 - large"
        << "Superscript" << QStringList{"SSCheck1"} << example;
    CharacterFormatFields logical;
    logical.Styles[1] = logical.Styles[14] = true;
    // SSCheck2 and SSCheck15 match Styles[1] and Styles[14]. SSCheck16 is checked as well but has
    // no counterpart in the expected fields, so the row fails if that box adds anything to the
    // tags.
    QTest::newRow("italic and blink, base font ignored")
        << ""
        << ""
        << "Default"
        << "Normal" << QStringList{"SSCheck2", "SSCheck15", "SSCheck16"} << logical;
    CharacterFormatFields typed;
    typed.Size = QStringLiteral("+2");
    typed.Position = QStringLiteral("subscript");
    typed.Styles[13] = true;
    QTest::newRow("typed size and position") << ""
                                             << ""
                                             << "+2"
                                             << "subscript" << QStringList{"SSCheck14"} << typed;
    // QString() is a null string, which tells the test to leave all four boxes untouched. The
    // result then shows what OK writes from the values the dialog opens with.
    QTest::newRow("as it opens") << QString() << QString() << QString() << QString()
                                 << QStringList{} << CharacterFormatFields{};
}

void tst_CharacterDialogs::formatWritesGeneratedTags()
{
    QFETCH(QString, face);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QFETCH(QString, position);
    QFETCH(QStringList, checked);
    QFETCH(CharacterFormatFields, fields);
    QVERIFY(RunFormatCharacters([&](QDialog *dialog) {
        // Only the face is looked at to decide this, so a row has to give all four texts or none
        // of them.
        if (!face.isNull()) {
            Child<QComboBox>(dialog, "Combo3")->setEditText(face);
            Child<QLineEdit>(dialog, "Text1")->setText(colour);
            Child<QComboBox>(dialog, "Combo1")->setEditText(size);
            Child<QComboBox>(dialog, "Combo2")->setEditText(position);
        }
        for (const QString &box : checked)
            Child<QCheckBox>(dialog, box.toLatin1().constData())->setChecked(true);
        Child<QPushButton>(dialog, "Command3")->click();
    }));
    // The expected tags come from calling the generator with the row's fields, so this test covers
    // the path from controls to generator and not the wording of the tags.
    const CharacterFormatTags tags = BuildCharacterFormat(fields);
    QCOMPARE(m_editor->Text(), "say " + tags.Open + "hello" + tags.Close + " now");
    // After the insertion the selection still covers the word alone, without the new tags.
    QCOMPARE(m_editor->SelText(), QStringLiteral("hello"));
}

void tst_CharacterDialogs::formatCancelWritesNothing()
{
    QVERIFY(RunFormatCharacters([](QDialog *dialog) {
        // A box is checked first so that there is a change for Cancel to throw away.
        Child<QCheckBox>(dialog, "SSCheck1")->setChecked(true);
        Child<QPushButton>(dialog, "Command2")->click();
    }));
    QCOMPARE(m_editor->Text(), Text);
}

// Typed over with the keyboard and left with Tab, as a user does: the
// comparisons with the list's items are exact, letter case included.
void tst_CharacterDialogs::formatTakesBoxTextAsTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Only the exact item counts as a position: the lower-case word adds no tag and the text stays
    // as it was, while "Superscript" in the next row gives SUP tags.
    QTest::newRow("subscript in lower case") << "Combo2"
                                             << "subscript" << Text;
    QTest::newRow("Superscript") << "Combo2"
                                 << "Superscript"
                                 << "say <SUP>hello</SUP> now";
    // In lower case the word does not match the list's item, so it is passed on as if it were a
    // size and ends up in the FONT tag.
    QTest::newRow("default in lower case") << "Combo1"
                                           << "default"
                                           << "say <FONT SIZE=default>hello</FONT> now";
}

void tst_CharacterDialogs::formatTakesBoxTextAsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QString shown;
    QVERIFY(RunFormatCharacters([&](QDialog *dialog) {
        QLineEdit *line = Child<QComboBox>(dialog, box.toLatin1().constData())->lineEdit();
        // The box needs the focus for Tab to leave it, and its text has to be selected so that the
        // typed keys replace it instead of adding to it.
        line->setFocus(Qt::TabFocusReason);
        line->selectAll();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Tab);
        // Read after Tab because an editable QComboBox with its usual case-insensitive completer
        // may replace typed text by a matching item when the box is left, turning "subscript" into
        // "Subscript".
        shown = line->text();
        Child<QPushButton>(dialog, "Command3")->click();
    }));
    QCOMPARE(shown, typed);
    QCOMPARE(m_editor->Text(), text);
}

// A face as a page names it: no foundry in brackets, each once, in order.
void tst_CharacterDialogs::faceBoxListsEachFaceOnce()
{
    FormatCharactersDialog dialog(*m_context, m_editor.get());
    auto *faces = Child<QComboBox>(&dialog, "Combo3");
    QStringList listed;
    for (int item = 0; item < faces->count(); ++item)
        listed << faces->itemText(item);
    // The copy is stripped of repeats and sorted, so one comparison covers both rules: Arial,
    // Arial, Courier would shrink to two entries, and Courier, Arial would change order.
    QStringList ordered = listed;
    ordered.removeDuplicates();
    ordered.sort(Qt::CaseInsensitive);
    QCOMPARE(listed, ordered);
    QCOMPARE(listed.filter(QStringLiteral("[")), QStringList());
    QCOMPARE(faces->currentText(), QString());
}

void tst_CharacterDialogs::swatchShowsChosenColourOnly()
{
    FormatCharactersDialog dialog(*m_context, m_editor.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = Child<QLineEdit>(&dialog, "Text1");
    auto *swatch = Child<ColourSwatch>(&dialog, "Label3");
    const QColor before = BackColour(swatch);
    // Typing a colour code changes the box only; the swatch keeps its earlier colour until a
    // colour is picked through it.
    box->setText(QStringLiteral("00FF00"));
    QCOMPARE(BackColour(swatch), before);

    // With -1 as the platform's answer, both the box and the swatch have to keep what they had.
    m_os.ChosenColors.enqueue(-1);
    swatch->click();
    QCOMPARE(box->text(), QStringLiteral("00FF00"));
    QCOMPARE(BackColour(swatch), before);

    m_os.ChosenColors.enqueue(0x0000FF); // red, in the low byte
    swatch->click();
    // The platform's number holds red in its low byte, while the box shows red first, so 0x0000FF
    // must come out as FF0000 and not as 0000FF.
    QCOMPARE(box->text(), QStringLiteral("FF0000"));
    QCOMPARE(BackColour(swatch), QColor(Qt::red));
    // After a colour is chosen the keyboard goes to the colour box, not to the clicked swatch.
    QCOMPARE(QApplication::focusWidget(), box);
}

// A release over a tab's picture at a pixel position; the dialog stays
// open for more, and a miss leaves both the text and the status alone.
void tst_CharacterDialogs::clickOnGridWritesReference_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("vowels row 2 column 5") << 0 << QPoint(160, 40) << "say &auml; now"
                                           << "Character inserted!";
    QTest::newRow("various first cell") << 1 << QPoint(10, 10) << "say &#185; now"
                                        << "Character inserted!";
    QTest::newRow("math equivalent") << 2 << QPoint(210, 120) << "say &equiv; now"
                                     << "Character inserted!";
    QTest::newRow("empty cell") << 1 << QPoint(160, 30) << Text << "";
}

void tst_CharacterDialogs::clickOnGridWritesReference()
{
    QFETCH(int, tab);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    QFETCH(QString, status);
    // Starts as false, so the check after the dialog fails if the lambda returns early: a failed
    // QCOMPARE inside a lambda leaves only the lambda.
    bool stayedOpen = false;
    QString shownStatus;
    QVERIFY(RunSpecialCharacters([&](QDialog *dialog) {
        auto *tabs = Child<QTabWidget>(dialog, "TabStrip1");
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentIndex(tab);
        const char *names[] = {"Picture1", "Picture2", "Picture3"};
        // Sends a release with no press before it, so the pick has to be made on release. The
        // row's tab number chooses the picture.
        QTest::mouseRelease(Child(dialog, names[tab]), Qt::LeftButton, {}, position);
        // Visibility and status are read before Command3 is clicked, since that click ends the
        // dialog.
        stayedOpen = dialog->isVisible();
        shownStatus = Child<QLabel>(dialog, "Label2")->text();
        Child<QPushButton>(dialog, "Command3")->click();
    }));
    QVERIFY(stayedOpen);
    QCOMPARE(m_editor->Text(), text);
    QCOMPARE(shownStatus, status);
    // The platform's busy state must not be left on once the dialog is done.
    QVERIFY(!m_os.Busy);
}

void tst_CharacterDialogs::keyboardPicksMarkedCell()
{
    QVERIFY(RunSpecialCharacters([](QDialog *dialog) {
        QWidget *picture = Child(dialog, "Picture1");
        picture->setFocus();
        // From the first cell, four steps right and one down reach row 2, column 5, the cell that
        // the mouse test clicks for &auml;. Space writes it, Left moves to column 4, and Return
        // writes &atilde;.
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(picture, Qt::Key_Right);
        QTest::keyClick(picture, Qt::Key_Down);
        QTest::keyClick(picture, Qt::Key_Space);
        QTest::keyClick(picture, Qt::Key_Left);
        QTest::keyClick(picture, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    // The first pick replaces the selected word and the second lands after the first, so picks
    // made in one session line up in order.
    QCOMPARE(m_editor->Text(), QStringLiteral("say &auml;&atilde; now"));
}

// A reference that the picture cannot turn into its character would show
// as its own text, too wide for its cell.
void tst_CharacterDialogs::everyCellShowsItsCharacter()
{
    // Failures are gathered instead of stopping at the first, so a single run names each reference
    // that does not work.
    QStringList unshown;
    for (const CharacterGrid &grid : SpecialCharacterGrids()) {
        for (const CharacterRow &row : grid.Rows) {
            for (const QString &reference : row.References) {
                // Empty references are blank cells and are skipped. The others must give exactly
                // one UTF-16 unit; a reference left as its own text, such as the six characters of
                // &auml;, is longer.
                if (!reference.isEmpty() && GlyphOfReference(reference).size() != 1)
                    unshown << reference;
            }
        }
    }
    QCOMPARE(unshown, QStringList());
    // A length of 1 does not show that the character is the right one, so one known reference is
    // compared with its actual letter.
    QCOMPARE(GlyphOfReference(QStringLiteral("&auml;")), QStringLiteral("\u00E4"));
}

QTEST_MAIN(tst_CharacterDialogs)
#include "tst_characterdialogs.moc"
