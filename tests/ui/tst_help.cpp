/*
 * Checks the help from both ends: that the help file holds the topics the program refers to, and
 * that keys, buttons and menu items ask for the right ones. The file tests read the source help
 * file directly, as raw bytes or laid out as a text document. The command tests start a fresh
 * program per row, act on it, and compare the context numbers its platform object recorded in
 * Os.HelpShown. The last two tests use a real HelpViewer to check navigation and lifetime.
 */
#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/documentwindow.h"
#include "ui/helptopics.h"
#include "ui/helpviewer.h"
#include "ui/scintillaeditor.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace {
// The path is joined to the macro at compile time, so TESSALY_TEST_DATA must be a string literal.
QString SourceHelpFile()
{
    return QStringLiteral(TESSALY_TEST_DATA "/../../help/quorlan.hlp");
}
// The help file as the viewer lays it out.
std::unique_ptr<QTextDocument> HelpDocument()
{
    // A file that can't be opened gives an empty document rather than an error; the caller notices
    // by finding no topics in it.
    QFile file(SourceHelpFile());
    auto document = std::make_unique<QTextDocument>();
    if (file.open(QIODevice::ReadOnly))
        document->setHtml(QString::fromUtf8(file.readAll()));
    return document;
}

// The shown lines of the topic: from its heading up to the next one.
QStringList TopicLines(const QTextDocument &document, const QList<HelpTopic> &topics, int index)
{
    // Positions count characters in the document. With topics at 0 and 40 and 100 characters in
    // all, the first takes the blocks starting at 0 to 39 and the second those from 40 on. This
    // relies on the topics being listed in document order.
    const int end = index + 1 < topics.size() ? topics.at(index + 1).Position
                                              : document.characterCount();
    QStringList lines;
    for (QTextBlock block = document.findBlock(topics.at(index).Position);
         block.isValid() && block.position() < end; block = block.next())
        lines.append(block.text());
    return lines;
}
} // namespace

// The help file's topics, F1 and the dialogs' help buttons, the Help menu
// and the help viewer.
class tst_Help : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;
    // The contexts asked for so far, in order. The list belongs to the program, so it starts anew
    // with each init().
    QList<int> &HelpShown() { return m_program->Os.HelpShown; }
    void Trigger(const QString &item) const
    {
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
    void viewerOutlivesTheDialogThatAskedForIt();
};

void tst_Help::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
}

void tst_Help::cleanup()
{
    // The program goes before the folder that holds its store.
    m_program.reset();
    m_dir.reset();
}

void tst_Help::helpFileHasTheTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::newRow("contents") << HelpContents;
    QTest::newRow("tutorial") << HelpTutorial;
    QTest::newRow("toolbox page") << HelpToolboxPage;
    QTest::newRow("tag reference") << HelpTagReference;
    QTest::newRow("how to use") << HelpHowToUse;
    // A dialog added to the table gets its row here without further work.
    for (int i = 0; i < DialogHelpContextCount; ++i)
        QTest::newRow(DialogHelpContexts[i].Form) << DialogHelpContexts[i].Context;
}

void tst_Help::helpFileHasTheTopic()
{
    QFETCH(int, context);
    QFile file(SourceHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The match is byte for byte, so an anchor written with other quoting or spacing counts as
    // absent. Requiring a count of exactly 1 catches a duplicate as well as a missing topic.
    const QByteArray anchor = "<a name=\"" + HelpAnchor(context).toLatin1() + "\"></a>";
    QCOMPARE(file.readAll().count(anchor), 1);
}

void tst_Help::dialogTopicsAreDistinct()
{
    // Starting from the general topics makes a dialog that reuses one of them fail, as well as two
    // dialogs sharing a number.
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
    // Data functions run before init(), so there is no program here, only the help file itself.
    const std::unique_ptr<QTextDocument> document = HelpDocument();
    const QList<HelpTopic> topics = HelpTopicsOf(*document);
    // Without topics there would be no rows, and nothing would be checked.
    QVERIFY(!topics.isEmpty());
    for (int i = 0; i < topics.size(); ++i)
        QTest::newRow(qPrintable(topics.at(i).Title)) << TopicLines(*document, topics, i);
}

void tst_Help::topicShowsNoAccessKeyMarker()
{
    QFETCH(QStringList, lines);
    // An ampersand directly before a word character is a marker, unless letters and a semicolon
    // follow it. So "&OK" matches, while "&eacute;" and the lone ampersand in "A & B" don't. The
    // lines are laid-out text, in which the file's own character references are already decoded.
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
    // The program's folder exists in every row, even when the file lies elsewhere or nowhere.
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    if (!placed.isEmpty()) {
        // QFile::copy makes no folders, so the target's parent has to be there first.
        QVERIFY(root.mkpath(QFileInfo(root.filePath(placed)).path()));
        QVERIFY(QFile::copy(SourceHelpFile(), root.filePath(placed)));
    }
    // The program folder is passed with its trailing slash.
    const QString path = HelpFilePath(root.filePath(QStringLiteral("bin")) + QLatin1Char('/'));
    // When neither place has the file, the result must be an empty string.
    QCOMPARE(path, found ? QFileInfo(root.filePath(placed)).absoluteFilePath() : QString());
}

void tst_Help::f1InADialogOpensItsTopic_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("helpButton"); // "": F1 on the keyboard
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The contexts expected, in order; an empty list means that no help may open.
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
    // This button leads to a topic of its own, while F1 in the same dialog gives 136.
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
    // Runs while Trigger() is still waiting on the dialog.
    ModalWatch<QDialog> watch([&](QDialog *dialog) {
        if (helpButton.isEmpty()) {
            QWidget *focus = QApplication::focusWidget();
            // The focus may be nowhere or still in another window if the dialog hasn't been
            // activated yet; the key then goes to the dialog itself.
            if (!focus || focus->window() != dialog)
                focus = dialog;
            QTest::keyClick(focus, Qt::Key_F1, modifiers);
        } else {
            Child<QToolButton>(dialog, helpButton.toLatin1().constData())->click();
        }
        dialog->reject();
    });
    Trigger(item);
    // Needed for the Shift+F1 row above all: its empty list would also match if the dialog had
    // never opened.
    QVERIFY(watch.WasShown());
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
    // The key is sent straight to the editor, so this row doesn't depend on the window being
    // active.
    if (item.isEmpty())
        QTest::keyClick(m_program->Window.ActiveDocumentWindow()->RichTextBox1, Qt::Key_F1);
    else
        Trigger(item);
    QCOMPARE(HelpShown(), QList<int>{context});
}

void tst_Help::startScreenOpensTheTutorialAndHowTo()
{
    ModalWatch<StartScreenDialog> watch([](StartScreenDialog *dialog) {
        dialog->TutorialButton->click();
        dialog->HowToButton->click();
        // Clicked last, so that both help buttons are used while the start screen is still up.
        dialog->StartEditorButton->click();
    });
    ShowStartScreen(m_program->Os, &m_program->Window);
    QVERIFY(watch.WasShown());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(HelpShown(), (QList<int>{HelpTutorial, HelpHowToUse}));
}

void tst_Help::viewerOpensAtTheContext()
{
    HelpViewer viewer;
    viewer.ShowContext(SourceHelpFile(), HelpTagReference);
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("context-33"));
    QVERIFY(viewer.Browser->toPlainText().contains(QStringLiteral("HTML Tag Reference")));
    // Contents is the second place visited, so there is now somewhere to go back to.
    viewer.ContentsButton->click();
    QCOMPARE(viewer.Browser->source().fragment(), QStringLiteral("contents"));
    QVERIFY(viewer.BackButton->isEnabled());
}

void tst_Help::viewerOutlivesTheDialogThatAskedForIt()
{
    QWidget main;
    main.show();
    auto *dialog = new QDialog(&main);
    dialog->show();
    // QPointer turns null if the viewer is deleted along with the dialog, which makes the check
    // below possible.
    QPointer<HelpViewer> viewer = new HelpViewer;
    viewer->SetOwner(dialog);
    viewer->ShowContext(SourceHelpFile(), 101);
    dialog->hide();
    delete dialog;
    QVERIFY(viewer);
    // The viewer must have moved up to the dialog's own parent. That also settles ownership: main
    // deletes it at the end of the test.
    QCOMPARE(viewer->parentWidget(), &main);
    QVERIFY(viewer->isVisible());
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
