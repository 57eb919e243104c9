/*
 * Checks the help from the text of the help file up to the windows that show it. Tests of menu
 * items, F1 and help buttons run a TestProgram that init() builds afresh for each row, and compare
 * the context numbers collected in its Os.HelpShown. Tests of the viewer leave that program aside:
 * they open a HelpViewer on the help file of the source tree and read the anchor, history, find
 * bar and topic list from its widgets. AllContexts ties the two together, as its contexts must
 * have an anchor in the file and an entry in the viewer's list.
 */
#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/platform/helpfindbar.h"
#include "ui/platform/helptopiclist.h"
#include "ui/platform/helptopics.h"
#include "ui/platform/helpviewer.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {
QString SourceHelpFile()
{
    // TESSALY_TEST_DATA has to be a string literal, as it is joined to the relative path at
    // compile time.
    return QStringLiteral(TESSALY_TEST_DATA "/../../help/quorlan.hlp");
}
// The help file as the viewer lays it out.
std::unique_ptr<QTextDocument> HelpDocument()
{
    // A file that cannot be opened gives an empty document, not null, so callers have to check
    // that they found topics.
    QFile file(SourceHelpFile());
    auto document = std::make_unique<QTextDocument>();
    if (file.open(QIODevice::ReadOnly))
        document->setHtml(QString::fromUtf8(file.readAll()));
    return document;
}

// The shown lines of the topic: from its heading up to the next one.
QStringList TopicLines(const QTextDocument &document, const QList<HelpTopic> &topics, int index)
{
    // Takes the text blocks that start before the next topic's Position, so the topics must be in
    // page order. With topics at 0, 120 and 300, index 1 takes the blocks from 120 up to 299; the
    // last topic runs to the end of the document.
    const int end =
        index + 1 < topics.size() ? topics.at(index + 1).Position : document.characterCount();
    QStringList lines;
    for (QTextBlock block = document.findBlock(topics.at(index).Position);
         block.isValid() && block.position() < end; block = block.next())
        lines.append(block.text());
    return lines;
}
// Every context the program opens help at, by a name for the reader.
QList<std::pair<const char *, int>> AllContexts()
{
    // The pairs hold bare pointers to the names, which serve as row names and failure messages;
    // the form names belong to the DialogHelpContexts table.
    QList<std::pair<const char *, int>> contexts{{"contents", HelpContents},
                                                 {"tutorial", HelpTutorial},
                                                 {"toolbox page", HelpToolboxPage},
                                                 {"tag reference", HelpTagReference},
                                                 {"how to use", HelpHowToUse}};
    for (int i = 0; i < DialogHelpContextCount; ++i)
        contexts.append({DialogHelpContexts[i].Form, DialogHelpContexts[i].Context});
    return contexts;
}

QKeySequence Keys(const char *keys)
{
    // Commas separate the key presses, so "Return, F3" is two of them. A QKeySequence holds at
    // most four.
    return QKeySequence(QLatin1String(keys));
}

// The keys of the sequence, one after the other, each to the widget that
// has the keyboard then.
void PressKeys(const QKeySequence &keys)
{
    // The focus is asked for again before each key because a key may move it: with "Esc, Esc" the
    // first closes the find bar and the second must reach the browser. Without an active window
    // there is no focus widget, so tests wait for Active() first.
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(QApplication::focusWidget(), keys[i].key(), keys[i].keyboardModifiers());
}

// A help viewer shown at a context, active, so that it has the keyboard.
struct ShownViewer {
    explicit ShownViewer(int context) { Viewer.ShowContext(SourceHelpFile(), context); }
    // Waits for the window system to activate the viewer and returns false on timeout. Tests that
    // send keys to the focus widget check this first; those that address a widget directly can do
    // without.
    bool Active() { return QTest::qWaitForWindowActive(&Viewer); }
    // The part of the address after the #, such as context-101; this is how the tests tell which
    // topic is shown.
    QString ShownAnchor() const { return Viewer.Browser->source().fragment(); }

    HelpViewer Viewer;
};
} // namespace

// The help file's topics, F1 and the dialogs' help buttons, the Help menu
// and the help viewer.
class tst_Help : public QObject {
    Q_OBJECT

private:
    // Exists from init() to cleanup() only. The _data functions run outside that span, so they
    // must not use m_dir or m_program.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;
    // A reference into the running program, valid until cleanup() destroys it. The list starts
    // anew with each row's program, so tests can compare it whole.
    QList<int> &HelpShown() { return m_program->Os.HelpShown; }
    void Trigger(const QString &item) const
    {
        // For an item that opens a modal dialog, trigger() returns after the dialog has closed;
        // the watch that answers the dialog has to be set up before.
        m_program->Window.ActiveDocumentWindow()->MenuItem(item)->trigger();
    }

private slots:
    void init();
    void cleanup();
    void helpFileHasTheTopic_data();
    void helpFileHasTheTopic();
    void dialogTopicsAreDistinct();
    void topicShowsNoAccessKeyMarker_data();
    void topicShowsNoAccessKeyMarker();
    void helpFileIsFound_data();
    void helpFileIsFound();
    void f1InADialogOpensItsTopic_data();
    void f1InADialogOpensItsTopic();
    void helpCommands_data();
    void helpCommands();
    void startScreenOpensTheTutorialAndHowTo();
    void viewerOpensAtTheContext();
    void viewerShownForAContextStartsWithoutHistory_data();
    void viewerShownForAContextStartsWithoutHistory();
    void viewerOutlivesTheDialogThatAskedForIt();
    void viewerFitsTheScreen_data();
    void viewerFitsTheScreen();
    void controlsHaveNames();
    void findBarFindsFromTheShownTopic_data();
    void findBarFindsFromTheShownTopic();
    void findBarOpensAndCloses();
    void topicFilterNarrowsTheList_data();
    void topicFilterNarrowsTheList();
    void everyContextIsInTheTopicList();
    void doubleClickShowsTheTopic();
    void viewerShownForAContextListsEveryTopic();
};

void tst_Help::init()
{
    // The folder comes first, since the program's store file lies in it.
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
}

void tst_Help::cleanup()
{
    // The program goes before its folder, because QTemporaryDir deletes the folder when it is
    // destroyed.
    m_program.reset();
    m_dir.reset();
}

void tst_Help::helpFileHasTheTopic_data()
{
    QTest::addColumn<int>("context");
    for (const auto &[name, context] : AllContexts())
        QTest::newRow(name) << context;
}

void tst_Help::helpFileHasTheTopic()
{
    QFETCH(int, context);
    QFile file(SourceHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched, not the parsed page, so the anchor must be written exactly this
    // way in the file: same quotes, no other attribute, nothing inside. A count of 0 means a
    // missing topic, 2 an ambiguous one.
    const QByteArray anchor = "<a name=\"" + HelpAnchor(context).toLatin1() + "\"></a>";
    QCOMPARE(file.readAll().count(anchor), 1);
}

void tst_Help::dialogTopicsAreDistinct()
{
    // Starts with the general topics, so a dialog may not borrow one of them; each dialog's
    // context is then added after its check, so a later dialog with the same number fails under
    // its form name. HelpToolboxPage is not among the starting values.
    QSet<int> contexts{HelpContents, HelpTutorial, HelpTagReference, HelpHowToUse};
    for (int i = 0; i < DialogHelpContextCount; ++i) {
        QVERIFY2(!contexts.contains(DialogHelpContexts[i].Context), DialogHelpContexts[i].Form);
        contexts.insert(DialogHelpContexts[i].Context);
    }
}

// A caption's access-key marker ("&OK") is for the dialog, not for the
// reader: the help names its buttons as they are seen. A character
// reference written out as an example ("&eacute;") is no marker.
void tst_Help::topicShowsNoAccessKeyMarker_data()
{
    QTest::addColumn<QStringList>("lines");
    const std::unique_ptr<QTextDocument> document = HelpDocument();
    const QList<HelpTopic> topics = HelpTopicsOf(*document);
    // Without this check an unreadable help file would leave no rows, and so no line to look at.
    QVERIFY(!topics.isEmpty());
    for (int i = 0; i < topics.size(); ++i)
        QTest::newRow(qPrintable(topics.at(i).Title)) << TopicLines(*document, topics, i);
}

void tst_Help::topicShowsNoAccessKeyMarker()
{
    QFETCH(QStringList, lines);
    // Matches an & directly before a letter, digit or underscore, unless a character reference
    // follows. "&OK" is found because no semicolon ends the word; "Cut & Paste" passes because a
    // space follows the &.
    const QRegularExpression marker(QStringLiteral("&(?![A-Za-z]+;|#[0-9]+;)\\w"));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(marker), qPrintable(line));
}

void tst_Help::helpFileIsFound_data()
{
    QTest::addColumn<QString>("placed"); // where the file lies, "" nowhere
    QTest::addColumn<bool>("found");
    QTest::newRow("beside the program") << "bin/quorlan.hlp" << true;
    QTest::newRow("installed in share/tessaly") << "share/tessaly/quorlan.hlp" << true;
    QTest::newRow("nowhere") << "" << false;
}

void tst_Help::helpFileIsFound()
{
    QFETCH(QString, placed);
    QFETCH(bool, found);
    QDir root(m_dir->path());
    // The program's folder exists in all rows, also where no help file is placed, so the last row
    // tests a missing file and not a missing folder.
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    if (!placed.isEmpty()) {
        // QFile::copy does not create folders, so the target's folder is made first; mkpath
        // succeeds if it is there already.
        QVERIFY(root.mkpath(QFileInfo(root.filePath(placed)).path()));
        QVERIFY(QFile::copy(SourceHelpFile(), root.filePath(placed)));
    }
    // The program's folder is passed with a trailing slash. The installed file lies beside that
    // folder, not in it: from bin/ the search has to reach share/tessaly/.
    const QString path = HelpFilePath(root.filePath(QStringLiteral("bin")) + QLatin1Char('/'));
    QCOMPARE(path, found ? QFileInfo(root.filePath(placed)).absoluteFilePath() : QString());
}

void tst_Help::f1InADialogOpensItsTopic_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("helpButton"); // "": F1 on the keyboard
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The contexts expected in HelpShown, in order. They are mostly written as numbers, so a
    // dialog moved to another context needs its row changed too.
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("page properties, F1") << "mnuPageProps"
                                         << "" << Qt::KeyboardModifiers() << QList<int>{101};
    QTest::newRow("page properties, help button")
        << "mnuPageProps"
        << "SSCommand1" << Qt::KeyboardModifiers() << QList<int>{101};
    QTest::newRow("mail link, help button")
        << "mnuMailto"
        << "HelpButton" << Qt::KeyboardModifiers() << QList<int>{105};
    QTest::newRow("bulleted list, F1") << "BulletList"
                                       << "" << Qt::KeyboardModifiers() << QList<int>{108};
    QTest::newRow("table properties, F1") << "mnuTableMaker"
                                          << "" << Qt::KeyboardModifiers() << QList<int>{123};
    QTest::newRow("horizontal rule, help button")
        << "mnuNSHR"
        << "HelpButton" << Qt::KeyboardModifiers() << QList<int>{113};
    QTest::newRow("java applet, F1") << "mnuJavaApplet"
                                     << "" << Qt::KeyboardModifiers() << QList<int>{120};
    QTest::newRow("special characters, F1") << "mnuChars"
                                            << "" << Qt::KeyboardModifiers() << QList<int>{119};
    QTest::newRow("preferences, F1") << "mnuPrefs"
                                     << "" << Qt::KeyboardModifiers() << QList<int>{136};
    // The second help button of the same dialog: SSCommand2 leads to the Toolbox topic, while F1
    // in the row above gives 136.
    QTest::newRow("preferences' Toolbox page, help button")
        << "mnuPrefs"
        << "SSCommand2" << Qt::KeyboardModifiers() << QList<int>{HelpToolboxPage};
    QTest::newRow("Shift+F1 is no help")
        << "mnuPageProps"
        << "" << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{};
}

void tst_Help::f1InADialogOpensItsTopic()
{
    QFETCH(QString, item);
    QFETCH(QString, helpButton);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, shown);
    ModalWatch<QDialog> watch([&](QDialog *dialog) {
        if (helpButton.isEmpty()) {
            // The focus may be nowhere or still in another window if the dialog was not activated;
            // the key then goes to the dialog itself. A key that the focused control does not use
            // travels up to the dialog.
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != dialog)
                focus = dialog;
            QTest::keyClick(focus, Qt::Key_F1, modifiers);
        } else {
            Child<QToolButton>(dialog, helpButton.toLatin1().constData())->click();
        }
        // Ends the modal dialog, so that Trigger below can return.
        dialog->reject();
    });
    Trigger(item);
    QVERIFY(watch.WasShown());
    // The whole list is compared: help asked for twice fails as well, and the Shift+F1 row expects
    // an empty list.
    QCOMPARE(HelpShown(), shown);
}

void tst_Help::helpCommands_data()
{
    QTest::addColumn<QString>("item"); // "": F1 in the editor
    QTest::addColumn<int>("context");
    QTest::newRow("Contents") << "Help" << HelpContents;
    QTest::newRow("Tutorial") << "mnuTutorial" << HelpTutorial;
    QTest::newRow("How to use") << "mnuHowto" << HelpHowToUse;
    QTest::newRow("tag reference") << "mnuHTMLtagRef" << HelpTagReference;
    QTest::newRow("F1 in the editor") << "" << HelpContents;
}

void tst_Help::helpCommands()
{
    QFETCH(QString, item);
    QFETCH(int, context);
    if (item.isEmpty())
        QTest::keyClick(m_program->Window.ActiveDocumentWindow()->RichTextBox1, Qt::Key_F1);
    else
        Trigger(item);
    QCOMPARE(HelpShown(), QList<int>{context});
}

void tst_Help::startScreenOpensTheTutorialAndHowTo()
{
    ModalWatch<StartScreenDialog> watch([](StartScreenDialog *dialog) {
        // The first two clicks must leave the start screen open, since the later buttons are
        // clicked in the same dialog. HelpShown then has the contexts in click order.
        Child<QPushButton>(dialog, "TutorialButton")->click();
        Child<QPushButton>(dialog, "HowToButton")->click();
        Child<QPushButton>(dialog, "StartEditorButton")->click();
    });
    ShowStartScreen(m_program->Os, &m_program->Window);
    QVERIFY(watch.WasShown());
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(HelpShown(), (QList<int>{HelpTutorial, HelpHowToUse}));
}

void tst_Help::viewerOpensAtTheContext()
{
    HelpViewer viewer;
    viewer.ShowContext(SourceHelpFile(), HelpTagReference);
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("context-33"));
    QVERIFY(viewer.Browser->toPlainText().contains(QStringLiteral("HTML Tag Reference")));
    // Contents is another anchor of the same page; going there counts as a step of the reader, so
    // Back becomes available.
    viewer.ContentsButton->click();
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("contents"));
    QVERIFY(viewer.BackButton->isEnabled());
}

void tst_Help::viewerShownForAContextStartsWithoutHistory_data()
{
    QTest::addColumn<bool>("closedBetween");
    QTest::newRow("closed, then opened again") << true;
    QTest::newRow("asked for again while open") << false;
}

// What the reader went through for one context is no way back from the
// next: Back has nowhere to go, and neither has Alt+Left.
void tst_Help::viewerShownForAContextStartsWithoutHistory()
{
    QFETCH(bool, closedBetween);
    HelpViewer viewer;
    viewer.ShowContext(SourceHelpFile(), HelpTagReference);
    // Walks to the contents, back and forward again, so that there is a history to lose. The
    // checks on the way prove that both buttons did work before the second ShowContext.
    viewer.ContentsButton->click();
    viewer.BackButton->click();
    QVERIFY(viewer.ForwardButton->isEnabled());
    viewer.ForwardButton->click();
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("contents"));
    QVERIFY(viewer.BackButton->isEnabled());
    if (closedBetween)
        viewer.CloseButton->click();
    viewer.ShowContext(SourceHelpFile(), 101);
    QVERIFY(!viewer.BackButton->isEnabled());
    QVERIFY(!viewer.ForwardButton->isEnabled());
    // QTextBrowser handles Alt+Left itself, whatever the state of the Back button. A disabled
    // button is therefore not enough: the browser's own history must be empty too, or the anchor
    // would change.
    QTest::keyClick(viewer.Browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("context-101"));
}

void tst_Help::viewerOutlivesTheDialogThatAskedForIt()
{
    QWidget main;
    main.show();
    auto *dialog = new QDialog(&main);
    dialog->show();
    // QPointer turns null if the viewer is deleted along with the dialog, which is what Qt does to
    // a widget's children.
    QPointer<HelpViewer> viewer = new HelpViewer;
    viewer->SetOwner(dialog);
    viewer->ShowContext(SourceHelpFile(), 101);
    dialog->hide();
    delete dialog;
    QVERIFY(viewer);
    // The viewer has moved on to the dialog's parent. As a child of `main` it is deleted with it
    // at the end of the test.
    QCOMPARE(viewer->parentWidget(), &main);
    QVERIFY(viewer->isVisible());
}

void tst_Help::viewerFitsTheScreen_data()
{
    QTest::addColumn<int>("overScreen"); // pixels wider and higher than the screen
    QTest::newRow("as large as the screen") << 0;
    QTest::newRow("larger than the screen") << 200;
}

// Opened over no window, the viewer takes at most the screen and stays in it.
void tst_Help::viewerFitsTheScreen()
{
    QFETCH(int, overScreen);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    HelpViewer viewer;
    // Sized before it is shown, so ShowContext has to do the fitting. On a screen with 1920 x 1080
    // available, the second row asks for 2120 x 1280, which has to shrink, not just move.
    viewer.resize(screen.size() + QSize(overScreen, overScreen));
    viewer.ShowContext(SourceHelpFile(), HelpContents);
    QVERIFY(screen.contains(QRect(viewer.pos(), viewer.size())));
}

// Every control a user reaches has a name for tests and one for the
// screen reader.
void tst_Help::controlsHaveNames()
{
    ShownViewer shown(HelpContents);
    shown.Viewer.FindBar->Open();
    for (const QWidget *control : shown.Viewer.findChildren<QWidget *>()) {
        // Labels and other widgets that cannot take the focus need no name. findChildren goes
        // through all levels, so controls inside the find bar and the topic list count too.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // Checked first because the next check uses the object name as its message.
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

void tst_Help::findBarFindsFromTheShownTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    // Which place of the text is found: counted from the head of the shown
    // topic to the end of the page and on from the top; -1 for none.
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("status");
    const QString none;
    const int toolbox = HelpToolboxPage;
    QTest::newRow("Enter: the first place in the topic, whatever its case")
        << toolbox << "PALETTE" << Keys("Return") << 0 << none;
    QTest::newRow("Enter again: the next place")
        << toolbox << "palette" << Keys("Return, Return") << 1 << none;
    QTest::newRow("F3: the next place") << toolbox << "palette" << Keys("Return, F3") << 1 << none;
    QTest::newRow("Shift+Enter: back to the one before")
        << toolbox << "palette" << Keys("Return, Return, Shift+Return") << 0 << none;
    QTest::newRow("Shift+F3: back to the one before")
        << toolbox << "palette" << Keys("Return, F3, Shift+F3") << 0 << none;
    // The text lies above topic 142 and not below it, so place 0 is the first hit from the top of
    // the page, reached by going past the end.
    QTest::newRow("past the end of the page: on from the top")
        << 142 << "Tessaly Help: Contents" << Keys("Return") << 0
        << "Reached the end; continued from the top.";
    // -2 is the last place. Searching back from the contents finds nothing above, so the search
    // goes on from the end of the page.
    QTest::newRow("before the top of the page: on from the end")
        << HelpContents << "toolbox" << Keys("Shift+Return") << -2
        << "Reached the top; continued from the end.";
    QTest::newRow("nowhere in the page")
        << toolbox << "qqzzx" << Keys("Return") << -1 << "Not found in the help.";
}

void tst_Help::findBarFindsFromTheShownTopic()
{
    QFETCH(int, context);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(int, place);
    QFETCH(QString, status);
    ShownViewer shown(context);
    QVERIFY(shown.Active());
    const QTextDocument *page = shown.Viewer.Browser->document();
    // The cursor stands at the head of the shown topic. It is read before any search, because a
    // hit moves it.
    const int head = shown.Viewer.Browser->textCursor().position();
    QList<int> from, beforeHead;
    // Collects the places independently of the find bar; QTextDocument::find ignores case by
    // default and goes on after the previous hit. With the head at 500 and hits at 100, 300, 520
    // and 900, `places` becomes 520, 900, 100, 300: the order in which a forward search with
    // wrap-around meets them.
    for (QTextCursor hit = page->find(text); !hit.isNull(); hit = page->find(text, hit))
        (hit.selectionStart() >= head ? from : beforeHead).append(hit.selectionStart());
    const QList<int> places = from + beforeHead;

    PressKeys(QKeySequence(QKeySequence::Find));
    // The text is sent to the box directly, but `keys` goes to whatever has the focus, so Ctrl+F
    // must have put it here.
    QCOMPARE(QApplication::focusWidget(), shown.Viewer.FindBar->FindBox);
    QTest::keyClicks(shown.Viewer.FindBar->FindBox, text);
    PressKeys(keys);
    const QTextCursor found = shown.Viewer.Browser->textCursor();
    // The text must really be absent from the page, or the row would prove nothing.
    if (place == -1) {
        QVERIFY(places.isEmpty());
        QVERIFY(!found.hasSelection());
    } else {
        // Negative places count from the end, shifted by one as -1 is taken: with four places, -2
        // gives 4 - 2 + 1 = 3, the last index.
        QCOMPARE(found.selectionStart(), places.at(place < 0 ? places.size() + place + 1 : place));
        QCOMPARE(found.selectedText().compare(text, Qt::CaseInsensitive), 0);
    }
    QCOMPARE(shown.Viewer.FindBar->FindStatus->text(), status);
}

// Ctrl+F opens the bar, Esc closes it and then the viewer; F3 opens the bar
// with nothing to find, and finds the text left in it once it is closed.
void tst_Help::findBarOpensAndCloses()
{
    ShownViewer shown(HelpContents);
    QVERIFY(shown.Active());
    HelpFindBar *bar = shown.Viewer.FindBar;
    QVERIFY(!bar->isVisible());
    PressKeys(Keys("F3"));
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), bar->FindBox);
    // The focus is in the find box, so this Esc may close the bar but not the viewer, and it has
    // to hand the keyboard back to the browser for the next key.
    PressKeys(Keys("Esc"));
    QVERIFY(!bar->isVisible());
    QVERIFY(shown.Viewer.isVisible());
    QCOMPARE(QApplication::focusWidget(), shown.Viewer.Browser);
    PressKeys(QKeySequence(QKeySequence::Find));
    QVERIFY(bar->isVisible());
    QTest::keyClicks(bar->FindBox, QStringLiteral("toolbox"));
    // Closed by its button this time, with the text left in the box. The next F3 has to do two
    // things at once: open the bar and find that text.
    bar->CloseButton->click();
    QVERIFY(!bar->isVisible());
    PressKeys(Keys("F3"));
    QVERIFY(bar->isVisible());
    // An exact compare, unlike the search itself: the first place found from the contents must be
    // in lower case on the page.
    QCOMPARE(shown.Viewer.Browser->textCursor().selectedText(), QStringLiteral("toolbox"));
    PressKeys(Keys("Esc, Esc"));
    QVERIFY(!shown.Viewer.isVisible());
}

void tst_Help::topicFilterNarrowsTheList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QKeySequence>("keys"); // pressed in the filter box
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("shown"); // the anchor then shown
    // In the order of the list, which decides what the keys reach: Enter takes "Floating Frame",
    // context 117, while two Downs go past "Frames" to "Frame Maker", context 128.
    const QStringList frames{"Floating Frame", "Frames", "Frame Maker", "Frame Properties",
                             "Custom-Made Frames"};
    QTest::newRow("Enter shows the first") << "frame" << Keys("Return") << frames << "context-117";
    QTest::newRow("whatever the case") << "FRAME" << Keys("Return") << frames << "context-117";
    QTest::newRow("Down moves to the next")
        << "Frame" << Keys("Down, Down, Return") << frames << "context-128";
    QTest::newRow("a word inside the title")
        << "list/" << Keys("Return") << QStringList{"Convert to HTML List/Table"} << "context-132";
    // With no title left, Enter must leave the viewer at the contents, where it was opened.
    QTest::newRow("no title matches: Enter shows nothing")
        << "qqzzx" << Keys("Return") << QStringList{} << "contents";
}

void tst_Help::topicFilterNarrowsTheList()
{
    QFETCH(QString, filter);
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, titles);
    QFETCH(QString, shown);
    ShownViewer viewer(HelpContents);
    QVERIFY(viewer.Active());
    QListWidget *list = viewer.Viewer.Topics->TopicList;
    PressKeys(Keys("Alt+T"));
    QCOMPARE(QApplication::focusWidget(), viewer.Viewer.Topics->FilterBox);
    QTest::keyClicks(QApplication::focusWidget(), filter);
    QStringList listed;
    // The filter hides rows and does not remove them, so count() still includes those that do not
    // match.
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            listed.append(list->item(row)->text());
    }
    QCOMPARE(listed, titles);
    // The focus is still in the filter box: Down and Enter pressed there have to work on the list.
    PressKeys(keys);
    QCOMPARE(viewer.ShownAnchor(), shown);
}

// Each context's topic can be chosen from the list: Enter on its title.
void tst_Help::everyContextIsInTheTopicList()
{
    ShownViewer viewer(HelpTutorial);
    QListWidget *list = viewer.Viewer.Topics->TopicList;
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        // Sent to the list itself, so the window need not be active. If Enter did nothing, the
        // anchor would stay at the tutorial and the other contexts would be missing from `shown`.
        QTest::keyClick(list, Qt::Key_Return);
        shown.append(viewer.ShownAnchor());
    }
    // Checked in one direction only: the list may hold topics that are not in AllContexts.
    for (const auto &[name, context] : AllContexts())
        QVERIFY2(shown.contains(HelpAnchor(context)), name);
}

void tst_Help::doubleClickShowsTheTopic()
{
    ShownViewer viewer(HelpContents);
    QVERIFY(viewer.Active());
    QListWidget *list = viewer.Viewer.Topics->TopicList;
    const QList<QListWidgetItem *> items =
        list->findItems(QStringLiteral("Marquee"), Qt::MatchExactly);
    // The title must be unique, or the item clicked might be another topic's.
    QCOMPARE(items.size(), 1);
    // An item scrolled out of view has its rectangle outside the viewport, and the clicks would
    // miss it.
    list->scrollToItem(items.first());
    const QPoint middle = list->visualItemRect(items.first()).center();
    // A double-click begins with a click, which only picks the title.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(viewer.ShownAnchor(), QStringLiteral("contents"));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(viewer.ShownAnchor(), QStringLiteral("context-115"));
    // A topic chosen from the list is a step the reader can go back from, unlike one opened by
    // ShowContext.
    QVERIFY(viewer.Viewer.BackButton->isEnabled());
}

// A filter and a search left from an earlier context do not stay in the
// way: the list holds every topic with the shown one current, the find bar
// is closed.
void tst_Help::viewerShownForAContextListsEveryTopic()
{
    ShownViewer shown(HelpContents);
    QVERIFY(shown.Active());
    HelpTopicList *topics = shown.Viewer.Topics;
    // Taken before filtering as the number to come back to; hidden rows would be counted as well.
    const int allTopics = topics->TopicList->count();
    QTest::keyClicks(topics->FilterBox, QStringLiteral("frame"));
    PressKeys(QKeySequence(QKeySequence::Find));
    // The viewer is still open, with a filter typed and the find bar showing: ShowContext itself
    // has to clear both.
    shown.Viewer.ShowContext(SourceHelpFile(), 118);
    QCOMPARE(topics->FilterBox->text(), QString());
    int listed = 0;
    for (int row = 0; row < allTopics; ++row)
        listed += topics->TopicList->item(row)->isHidden() ? 0 : 1;
    QCOMPARE(listed, allTopics);
    // The title of context 118: the current row must follow the shown topic, not stay where the
    // filter put it.
    QCOMPARE(topics->TopicList->currentItem()->text(), QStringLiteral("Format Characters"));
    QVERIFY(!shown.Viewer.FindBar->isVisible());
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
