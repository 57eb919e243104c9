/*
 * Checks the dialog that turns selected text into an HTML table or list, using an in-memory editor
 * whose selection lies between two fixed pieces of markup. Tests of the conversion open the dialog
 * through its entry point and answer it from a lambda, then compare the whole text, so a change
 * outside the selection shows too. Tests of captions and of the option buttons build the dialog
 * directly without showing it. Expected conversions come from calling the converter functions on
 * the same text.
 */
#include "convert/converttext.h"
#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "ui/dialogs/convertdialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString Before = QStringLiteral("<BODY>\r\n");
// Holds a space, a comma and a tab, so each table option has something to split: by space the
// first line gives "Dog" and "Cat,Mouse", by comma "Dog Cat" and "Mouse", and the tab divides only
// the second line.
const QString Selected = QStringLiteral("Dog Cat,Mouse\r\nOwl\tBat\r\n");
const QString After = QStringLiteral("</BODY>");
// In the order of the values given to SetFields: space, tab, comma, list.
const char *const OptionNames[] = {"Option1", "Option2", "Option3", "Option4"};

} // namespace

// The "Convert to HTML" dialog on a memory editor whose selection it
// converts.
class tst_ConvertDialog : public DialogTest {
    Q_OBJECT

private:
    // Shows the dialog through its entry point and runs `answer` on it.
    bool Show(std::function<void(ConvertDialog *)> answer);

private slots:
    void init();
    void captions_data();
    void captions();
    void okConvertsSelection_data();
    void okConvertsSelection();
    void optionsFormOneChoice_data();
    void optionsFormOneChoice();
    void setFieldsKeepsTheDecidingOption_data();
    void setFieldsKeepsTheDecidingOption();
    void noOptionAsksForOne();
    void cancelChangesNothing();
};

// The selection starts at 8, the length of the text before it including its line break, and covers
// 24 characters, up to the closing tag.
void tst_ConvertDialog::init()
{
    ResetContext();
    m_editor->SetText(Before + Selected + After);
    m_editor->SetSelStart(int(Before.size()));
    m_editor->SetSelLength(int(Selected.size()));
}

// Blocks until `answer` has closed the dialog, so `answer` must end in OK, Cancel or reject(). The
// result says whether the dialog came up at all.
bool tst_ConvertDialog::Show(std::function<void(ConvertDialog *)> answer)
{
    ModalWatch<ConvertDialog> watch(std::move(answer));
    ShowConvert(*m_context, m_editor.get(), nullptr);
    return watch.WasShown();
}

void tst_ConvertDialog::captions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const QList<std::pair<const char *, const char *>> captions{
        {"Convert", "Convert to HTML"},
        {"SSFrame1", "Convert to Table"},
        {"Option1", "Space Delimited"},
        {"Option2", "Tab Delimited"},
        {"Option3", "Comma Delimited"},
        {"Label1", "Example"},
        {"Label2", "Dog Cat Mouse"},
        {"Label3", "Dog       Cat       Mouse"},
        {"Label4", "Dog, Cat, Mouse"},
        {"SSFrame2", "Convert to List"},
        {"Option4", "Convert Selected Text to List"},
        {"Label5", "You can convert selected text into HTML Lists or Tables.  For Tables, choose "
                   "the appropriate delimiting character if the table items are separated by "
                   "spaces, tabs, commas.  For Lists, choose the \"Convert to List\" option "
                   "button."},
        {"Command1", "&OK"},
        {"Command2", "&Cancel"},
    };
    // The control's name doubles as the row's name, so a failing caption is reported by its
    // control.
    for (const auto &[control, caption] : captions)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(caption);
}

void tst_ConvertDialog::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    ConvertDialog dialog(*m_context, m_editor.get());
    // findChild searches below the dialog and never returns the dialog itself, so the row for the
    // window title has to be matched by the dialog's own object name.
    QWidget *widget =
        control == dialog.objectName() ? &dialog : dialog.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(CaptionOf(widget), caption);
}

void tst_ConvertDialog::okConvertsSelection_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("converted");
    QTest::newRow("space") << "Option1" << ConvertTextToTable(Selected, u' ');
    QTest::newRow("tab") << "Option2" << ConvertTextToTable(Selected, u'\t');
    QTest::newRow("comma") << "Option3" << ConvertTextToTable(Selected, u',');
    QTest::newRow("list") << "Option4" << ConvertTextToList(Selected);
}

void tst_ConvertDialog::okConvertsSelection()
{
    QFETCH(QString, option);
    QFETCH(QString, converted);
    QVERIFY(Show([&option](ConvertDialog *dialog) {
        // The dialog opens with no option chosen; the user has to pick one before OK converts
        // anything.
        for (const char *name : OptionNames)
            QVERIFY(!Child<QRadioButton>(dialog, name)->isChecked());
        Child<QRadioButton>(dialog, option.toLatin1().constData())->click();
        Child<QAbstractButton>(dialog, "Command1")->click();
    }));
    QCOMPARE(m_editor->Text(), Before + converted + After);
    // The caret ends up just behind the converted text and in front of the closing markup.
    QCOMPARE(m_editor->SelStart(), int((Before + converted).size()));
    QVERIFY(m_os.Messages.isEmpty());
    // A single Undo has to bring back the whole text, so the conversion must reach the editor as
    // one undo step.
    m_editor->Undo();
    QCOMPARE(m_editor->Text(), Before + Selected + After);
}

void tst_ConvertDialog::optionsFormOneChoice_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QString>("chosen");
    // Qt makes radio buttons exclude each other by themselves only when they share a parent. The
    // rows therefore click across the table and list options in both directions, and also within
    // the table options.
    QTest::newRow("table option clears the list option")
        << QStringList{"Option4", "Option2"} << "Option2";
    QTest::newRow("list option clears the table options")
        << QStringList{"Option1", "Option4"} << "Option4";
    QTest::newRow("table options clear each other")
        << QStringList{"Option3", "Option1"} << "Option1";
}

void tst_ConvertDialog::optionsFormOneChoice()
{
    QFETCH(QStringList, clicked);
    QFETCH(QString, chosen);
    ConvertDialog dialog(*m_context, m_editor.get());
    // The clicks are made in the row's order and only the last may remain: after Option4 and then
    // Option2, just Option2 is checked.
    for (const QString &name : clicked)
        Child<QRadioButton>(&dialog, name.toLatin1().constData())->click();
    for (const char *name : OptionNames)
        QCOMPARE(Child<QRadioButton>(&dialog, name)->isChecked(), chosen == QLatin1String(name));
}

void tst_ConvertDialog::setFieldsKeepsTheDecidingOption_data()
{
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none") << false << false << false << false << "";
    QTest::newRow("tab") << false << true << false << false << "Option2";
    QTest::newRow("list") << false << false << false << true << "Option4";
    // When several flags are set, the first in the order space, tab, comma, list wins: comma and
    // list together leave Option3 checked, space and tab together leave Option1.
    QTest::newRow("comma before list") << false << false << true << true << "Option3";
    QTest::newRow("space before tab") << true << true << false << false << "Option1";
}

void tst_ConvertDialog::setFieldsKeepsTheDecidingOption()
{
    QFETCH(bool, space);
    QFETCH(bool, tab);
    QFETCH(bool, comma);
    QFETCH(bool, list);
    QFETCH(QString, chosen);
    ConvertDialog dialog(*m_context, m_editor.get());
    // An option is chosen beforehand so that SetFields has something to clear; otherwise the
    // "none" row would pass even if SetFields did nothing.
    Child<QRadioButton>(&dialog, "Option1")->click();
    dialog.SetFields({space, tab, comma, list});
    // Each button is compared, not only the chosen one, so a second button left checked fails the
    // row. In the "none" row no name matches and all four must be off.
    for (const char *name : OptionNames)
        QCOMPARE(Child<QRadioButton>(&dialog, name)->isChecked(), chosen == QLatin1String(name));
}

void tst_ConvertDialog::noOptionAsksForOne()
{
    bool stayedOpen = false;
    QVERIFY(Show([&stayedOpen](ConvertDialog *dialog) {
        Child<QAbstractButton>(dialog, "Command1")->click();
        // Noted inside the lambda, while OK has just been refused; once the modal call has
        // returned, the dialog is closed in either case.
        stayedOpen = dialog->isVisible();
        // The refused OK leaves the dialog open, so it has to be closed here or the modal call
        // would not return.
        dialog->reject();
    }));
    QVERIFY(stayedOpen);
    QCOMPARE(m_os.MessageTexts(), QStringList{QStringLiteral("Select an Option.")});
    QCOMPARE(m_editor->Text(), Before + Selected + After);
}

void tst_ConvertDialog::cancelChangesNothing()
{
    QVERIFY(Show([](ConvertDialog *dialog) {
        // An option is picked first, so Cancel is tested with a conversion ready to run. Both the
        // text and the selection must survive.
        Child<QRadioButton>(dialog, "Option4")->click();
        Child<QAbstractButton>(dialog, "Command2")->click();
    }));
    QCOMPARE(m_editor->Text(), Before + Selected + After);
    QCOMPARE(m_editor->SelText(), Selected);
}

QTEST_MAIN(tst_ConvertDialog)
#include "tst_convertdialog.moc"
