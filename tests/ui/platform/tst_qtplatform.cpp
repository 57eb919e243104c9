/*
 * Runs QtPlatform against real Qt widgets and compares what it reports with tables of expected
 * results. One table drives a message box that is answered by a Return key press, the other
 * switches the busy pointer on and off with and without a window on screen. Each test builds its
 * own QtPlatform, so what they share is the application's override cursor, which must be clear
 * again at the end.
 */
#include "support/modaldialogs.h"
#include "ui/platform/qtplatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <optional>

// QTest holds table cells by Qt meta-type, so these types are declared for addColumn and QFETCH to
// carry them.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)
Q_DECLARE_METATYPE(std::optional<MessageAnswer>)

// The real platform's message boxes, answered from the keyboard.
class tst_QtPlatform : public QObject {
    Q_OBJECT

private slots:
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();
    void busyPointerShowsOverAWindowOnScreen_data();
    void busyPointerShowsOverAWindowOnScreen();
};

void tst_QtPlatform::enterPressesTheDefaultButton_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<std::optional<MessageAnswer>>("defaultButton");
    QTest::addColumn<MessageAnswer>("pressed");
    const std::optional<MessageAnswer> none;
    QTest::newRow("Yes and No, none named: Yes")
        << MessageButtons::YesNo << none << MessageAnswer::Yes;
    QTest::newRow("Yes and No, No named")
        << MessageButtons::YesNo << std::optional(MessageAnswer::No) << MessageAnswer::No;
    QTest::newRow("Yes, No and Cancel, Cancel named")
        << MessageButtons::YesNoCancel << std::optional(MessageAnswer::Cancel)
        << MessageAnswer::Cancel;
    QTest::newRow("OK and Cancel, OK named")
        << MessageButtons::OkCancel << std::optional(MessageAnswer::Ok) << MessageAnswer::Ok;
}

void tst_QtPlatform::enterPressesTheDefaultButton()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(std::optional<MessageAnswer>, defaultButton);
    QtPlatform os;
    // ShowMessage returns once the box is closed, so the key press has to be arranged before the
    // call.
    ModalWatch<QMessageBox> enter([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    const MessageAnswer pressed = os.ShowMessage(
        QStringLiteral("Replace it?"), buttons, MessageIcon::Question, ProgramTitle, defaultButton);
    QVERIFY(enter.WasShown());
    QTEST(pressed, "pressed");
}

// The hourglass shows while the program is busy over a window on screen;
// with none on screen yet, as while a start opens the named files, there
// is nowhere to show it, and the pointer's cursor is not loaded at all.
void tst_QtPlatform::busyPointerShowsOverAWindowOnScreen_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("hourglass");
    QTest::newRow("window on screen") << true << true;
    QTest::newRow("no window on screen") << false << false;
}

void tst_QtPlatform::busyPointerShowsOverAWindowOnScreen()
{
    QFETCH(bool, windowShown);
    QWidget window;
    if (windowShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QtPlatform os;
    os.SetBusy(true);
    // Read while busy: overrideCursor() gives null when no cursor is set, and the pointer must not
    // be used after SetBusy(false) has taken the cursor off.
    const QCursor *pointer = QApplication::overrideCursor();
    const bool hourglass = pointer && pointer->shape() == Qt::WaitCursor;
    os.SetBusy(false);
    QTEST(hourglass, "hourglass");
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(tst_QtPlatform)
#include "tst_qtplatform.moc"
