/*
 * Checks tooltips in two halves: the fixed box and text that belong to a button, and the state
 * changes that show, move and hide the box. Buttons are looked up by name to get the index that
 * the tooltip functions take. The second half replays hover, tick and hide steps on one palette
 * state, calling the tick's function directly, so no real timer or window is involved.
 */
#include "shell/palettebuttons.h"
#include "shell/palettestate.h"
#include "shell/tooltips.h"

#include <QTest>

// Where each place rule puts a button's tooltip, and how the box shows,
// follows the mouse and hides.
class tst_Tooltips : public QObject {
    Q_OBJECT

private slots:
    void placeRules_data();
    void placeRules();
    void transitions_data();
    void transitions();
};

// The expected numbers are left as sums to show the rule behind them. Fixed buttons repeat every
// 435 + 30 = 465 twips, so 2820 is 30 + 6 * 465.
void tst_Tooltips::placeRules_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // Fixed buttons are 435 twips wide, 30 apart, from 30; the rows start at
    // 30 and 480 and are 420 high. Page buttons start 30 into their page;
    // the tab strip is at 4200, 0.
    const auto row = [](const char *name, int left, int top, int width, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, 285)
                            << QString::fromLatin1(text);
    };
    // Starts at the middle of the button, 217 being half of 435, and 35 below its lower edge: 30 +
    // 420 + 35 = 485.
    row("SSCommand13", 30 + 217, 30 + 420 + 35, 450, "New ");
    row("SSCommand12", 2820 + 217, 485, 500, "Paste");
    // These two wide boxes are moved to the left instead: 3285 - 435 - 600 = 2250.
    row("SSCommand40", 3285 - 435 - 600, 30 + 285 + 120, 1340, "Opens FTP Client");
    row("SSCommand41", 3750 - 435 - 1000, 435, 2150, "Opens Graphics Application");
    // Second-row buttons have their box above them: 480 - 285 - 35 = 160, so its lower edge at 445
    // leaves a gap of 35.
    row("SSCommand32", 30 + 217, 480 - 285 - 35, 1250, "Page Properties");
    row("SSCommand39", 1890 + 217, 160, 1550, "Opens Frame Maker");
    // The gap is 85 here, which puts the top at 110 instead of 160.
    row("SSCommand24", 2355 + 217, 480 - 285 - 85, 2500, "Opens Browser to view document");
    row("SSCommand38", 3285 + 217, 110, 1500, "Refresh Tag Colors");
    // For page buttons the left side is the strip's 4200 plus an offset within the page, without
    // the half width of 217, and the top is 35 in each of these rows.
    row("SSCommand7", 4200 + 30, 35, 450, "Bold");
    row("SSCommand8", 4200 + 465, 35, 450, "Italic");
    row("SSCommand6", 4200 + 3945, 35, 1750, "Heading 6 - Small Font");
    row("SSCommand31", 4200 + 3405, 35, 750, "Comment");
    row("SSCommand25(2)", 4200 + 1275, 35, 1750, "Inserts Table Row tags");
    row("SSCommand26(8)", 4200 + 3510, 35, 2000, "Inserts Form Password box");
    row("SSCommand22(4)", 4200 + 3045, 35, 1900, "Inserts Definition List tags");
}

void tst_Tooltips::placeRules()
{
    QFETCH(QString, button);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    const int index = PaletteButtonIndex(button);
    // Stops the row on an unknown name before the negative index can reach TooltipOf.
    QVERIFY(index >= 0);
    const TooltipPlacement tooltip = TooltipOf(index);
    QCOMPARE(tooltip.Place, place);
    QCOMPARE(tooltip.Text, text);
}

// Each step is "hover <button>", "tick" or "hide"; the columns say what
// holds after the last one, and the text is that of the last box shown.
void tst_Tooltips::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("timerRunning");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    const QString bold = QStringLiteral("hover SSCommand7");
    const QString italic = QStringLiteral("hover SSCommand8");
    const QString custom = QStringLiteral("hover Command1(0)");
    const QString tick = QStringLiteral("tick");
    const QString hide = QStringLiteral("hide");
    QTest::newRow("a hover starts the timer and shows nothing yet")
        << QStringList{bold} << true << false << QString();
    QTest::newRow("the tick shows the hovered button's tooltip")
        << QStringList{bold, tick} << true << true << QStringLiteral("Bold");
    QTest::newRow("moving on keeps the box until the next tick")
        << QStringList{bold, tick, italic} << true << true << QStringLiteral("Bold");
    QTest::newRow("the next tick moves the box to the new button")
        << QStringList{bold, tick, italic, tick} << true << true << QStringLiteral("Italic");
    // The text is still "Bold" because the column keeps the last box shown, even after it is
    // hidden.
    QTest::newRow("hiding stops the timer")
        << QStringList{bold, tick, hide} << false << false << QStringLiteral("Bold");
    QTest::newRow("a hover after hiding starts again")
        << QStringList{bold, tick, hide, italic} << true << false << QStringLiteral("Bold");
    // With no box up, a tick over such a button shows nothing and leaves the timer stopped.
    QTest::newRow("Custom buttons have no tooltip")
        << QStringList{custom, tick} << false << false << QString();
    // With a box already up, the same tick leaves both the box and the timer as they were.
    QTest::newRow("a Custom button keeps the box where it was")
        << QStringList{bold, tick, custom, tick} << true << true << QStringLiteral("Bold");
}

void tst_Tooltips::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, timerRunning);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    PaletteState state;
    QString lastShown;
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("hover "))) {
            // Skips the 6 characters of "hover " to get the button's name.
            const int button = PaletteButtonIndex(step.mid(6));
            QVERIFY(button >= 0);
            HoverOverButton(state, button);
        } else if (step == QLatin1String("tick")) {
            const QString boxText = ShowTooltip(state).Text;
            // Text returned while no box is shown is ignored. Over a Custom button with the box
            // still up, the returned text is recorded, so it must be that of the earlier box.
            if (state.TooltipShown)
                lastShown = boxText;
        } else {
            HideTooltip(state);
        }
    }
    QCOMPARE(state.TooltipTimerRunning, timerRunning);
    QCOMPARE(state.TooltipShown, shown);
    QCOMPARE(lastShown, text);
}

QTEST_GUILESS_MAIN(tst_Tooltips)
#include "tst_tooltips.moc"
