/*
 * Drives the Go to Line dialog over a small page held in the shared test editor. Before each run
 * the page and the caret are set afresh; then a callback works the open dialog, and the caret, the
 * text and the messages shown are compared once it has returned. The rows of the data function
 * feed one test that covers both accepted and refused input.
 */
#include "support/dialogtest.h"
#include "support/namedcontrols.h"
#include "ui/editor/gotolinedialog.h"

#include <QLineEdit>

// Go to Line on a page of three lines: a number from 1 to 3 puts the caret
// at the start of its line and closes the dialog; any other text is refused
// with a message, and the dialog stays open with the box selected.
class tst_GoToLineDialog : public DialogTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { ReleaseContext(); }
    void opensOnTheCaretsLine();
    void lineNumber_data();
    void lineNumber();

private:
    void Show() { ShowGoToLine(*m_context, m_editor.get(), nullptr); }
};

namespace {
// The line ends are mixed on purpose: CR LF takes two positions and LF one, so the lines start at
// 0, 5 and 9.
const QString Page = QStringLiteral("one\r\ntwo\nthree");
// Between "t" and "w", not at a line start, so an accepted "2" moves the caret to 5 while a
// refusal leaves it at 6.
const int CaretOnTwo = 6;
} // namespace

void tst_GoToLineDialog::init()
{
    ResetContext();
    m_editor->SetText(Page);
    m_editor->SetSelStart(CaretOnTwo);
}

void tst_GoToLineDialog::opensOnTheCaretsLine()
{
    QVERIFY(RunDialog(
        QStringLiteral("GoToLine"), [this] { Show(); },
        [](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Go to Line"));
            auto *box = Child<QLineEdit>(dialog, "Text1");
            QCOMPARE(box->text(), QStringLiteral("2"));
            QCOMPARE(box->selectedText(), QStringLiteral("2"));
            QCOMPARE(CaptionOf(Child<QWidget>(dialog, "Text1Caption")),
                     QStringLiteral("&Line number (1 to 3):"));
        }));
}

void tst_GoToLineDialog::lineNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret"); // where the caret goes; -1: refused
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Enter a line number from 1 to 3.");
    QTest::newRow("the first line") << "1" << 0 << "";
    QTest::newRow("the last line") << "3" << 9 << "";
    QTest::newRow("blanks around the number") << " 2 " << 5 << "";
    // A whole number out of range is named in the message before the range; text that is no whole
    // number gets the range alone.
    QTest::newRow("zero") << "0" << -1 << "The page has no line 0. " + range;
    QTest::newRow("after the last line") << "4" << -1 << "The page has no line 4. " + range;
    QTest::newRow("negative") << "-1" << -1 << "The page has no line -1. " + range;
    QTest::newRow("not a number") << "two" << -1 << range;
    QTest::newRow("a fraction") << "2.5" << -1 << range;
    QTest::newRow("nothing") << "" << -1 << range;
}

void tst_GoToLineDialog::lineNumber()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, message);
    bool stayedOpen = false;
    // A failed check inside the callback leaves only the lambda, not the test function.
    QVERIFY(RunDialog(
        QStringLiteral("GoToLine"), [this] { Show(); },
        [&](QDialog *dialog) {
            SetControl(dialog, QStringLiteral("Text1=") + typed);
            Press(dialog, QStringLiteral("Text1")); // Enter in the box
            stayedOpen = dialog->isVisible();
            // The focus and selection checks below apply to a refusal only.
            if (!stayedOpen)
                return;
            auto *box = Child<QLineEdit>(dialog, "Text1");
            QCOMPARE(FocusedName(dialog), QStringLiteral("Text1"));
            // For the empty row both sides are empty, so there the focus check above carries the
            // weight.
            QCOMPARE(box->selectedText(), typed);
        }));
    QCOMPARE(stayedOpen, caret < 0);
    // The whole list is compared, so a refusal must show exactly one message and an accepted
    // number none.
    QCOMPARE(m_os.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_editor->SelStart(), caret < 0 ? CaretOnTwo : caret);
    QCOMPARE(m_editor->Text(), Page);
}

QTEST_MAIN(tst_GoToLineDialog)
#include "tst_gotolinedialog.moc"
