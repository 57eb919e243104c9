/*
 * Drives the search dialogs of a whole program through its menu items and checks the text,
 * selection, colours, messages and files that result. init() starts a program in a new temporary
 * folder for each test, and cleanup() takes both down. For a modeless dialog a test triggers the
 * item, fetches the dialog from Search() and works its controls. The modal Global Replace dialog
 * is worked from a ModalWatch callback set up before the trigger, and the results are compared
 * after it closes. One test works ReplaceProgress directly, without a menu item.
 */
#include "colour/tagscan.h"
#include "search/findnext.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/files/filelist.h"
#include "ui/files/folderlist.h"
#include "ui/host/documentwindow.h"
#include "ui/kit/centreddialog.h"
#include "ui/search/directionbox.h"
#include "ui/search/finddialog.h"
#include "ui/search/globalreplacedialog.h"
#include "ui/search/replacedialog.h"
#include "ui/search/replaceprogress.h"
#include "ui/search/searchcommands.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_SearchDialogs : public QObject {
    Q_OBJECT

private:
    // The folder holds the store, the pages and the backups, so it must outlive m_program;
    // declared first, it is also destroyed last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;
    // Looks the editor up at the call, so it follows the active window and stays right after a
    // test replaces m_program.
    ScintillaEditor *Editor() const
    {
        return m_program->Window.ActiveDocumentWindow()->RichTextBox1;
    }
    void Trigger(const char *item) const
    {
        m_program->Window.ActiveDocumentWindow()->MenuItem(QLatin1String(item))->trigger();
    }
    // Found afresh for the same reason. The main window must have a SearchCommands child, because
    // the result is dereferenced.
    SearchCommands &Search() const { return *m_program->Window.findChild<SearchCommands *>(); }
    // One colour for each position from 0 to TextLength() - 1, so two lists are equal only if the
    // lengths and the colours at all positions agree.
    QList<Rgb> Colours() const
    {
        QList<Rgb> colours;
        for (int i = 0; i < Editor()->TextLength(); ++i)
            colours.append(Editor()->ColorAt(i));
        return colours;
    }

private slots:
    void init();
    void cleanup()
    {
        m_program.reset();
        m_dir.reset();
    }
    void findIsModelessBesideTheDocument();
    void findWithAndWithoutMatchCase();
    void findNextKeyRepeatsSearch();
    void replaceAllReportsCount();
    void replaceAllKeepsTagColours_data();
    void replaceAllKeepsTagColours();
    void replaceReplacesAnySelection();
    void globalReplaceOverChosenFiles();
    void enterInFolderListOpensFolderAndReplacesNothing();
    void globalReplaceProgressStopsOnCancel();
    void undoLastReplaceAfterARestart();
};

void tst_SearchDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Each test's Global Replace keeps its backup in the test's own folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
}

// Find is one of the program's dialogs (fixed, centred, without minimise or
// maximise), yet modeless: the document stays usable beside it.
void tst_SearchDialogs::findIsModelessBesideTheDocument()
{
    Trigger("mnuSFind");
    FindDialog *find = Search().Find();
    QVERIFY(find && find->isVisible());
    QVERIFY(qobject_cast<CentredDialog *>(find));
    QVERIFY(!find->isModal());
    QVERIFY(!find->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(find->minimumSize(), find->maximumSize());
}

void tst_SearchDialogs::findWithAndWithoutMatchCase()
{
    Editor()->SetText(QStringLiteral("<TABLE><TD>x</TD>"));
    Trigger("mnuSFind");
    FindDialog *find = Search().Find();
    QVERIFY(find && find->isVisible());
    QVERIFY(!Child<QPushButton>(find, "Command1")->isEnabled());
    Child<QLineEdit>(find, "Text1")->setText(QStringLiteral("td"));
    QVERIFY(Child<QPushButton>(find, "Command1")->isEnabled());
    Child<QPushButton>(find, "Command1")->click();
    // The TABLE tag takes positions 0 to 6 and the next bracket is at 7, so TD starts at 8;
    // lower-case td finds it because the case does not count yet.
    QCOMPARE(Editor()->SelStart(), 8);
    QCOMPARE(Editor()->SelText(), QStringLiteral("TD"));

    // From the start again, but now the case has to match: td in lower case is nowhere in the
    // text, so the search ends with the message.
    Editor()->SetSelStart(0);
    Child<QCheckBox>(find, "Check1")->click();
    Child<QPushButton>(find, "Command1")->click();
    QCOMPARE(m_program->Os.MessageTexts(),
             QStringList{QStringLiteral("Tessaly has finished searching the document.")});
    // The dialog goes by a deferred delete, which waits for the event loop; the test does not
    // return there, so the delete is run by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Search().Find()); // the dialogs close when the search ends
    QCOMPARE(m_program->State.Search.MatchCase, 1);
}

void tst_SearchDialogs::findNextKeyRepeatsSearch()
{
    Editor()->SetText(QStringLiteral("ab ab"));
    // The text is put straight into the search state, as if an earlier search had left it, so
    // there is something to repeat without the dialog.
    m_program->State.Search.SearchText = QStringLiteral("ab");
    Trigger("mnuSFindNext");
    QCOMPARE(Editor()->SelStart(), 0);
    // The match at 0 is now selected, so the second call must go past it, to 3, instead of finding
    // it again.
    Trigger("mnuSFindNext");
    QCOMPARE(Editor()->SelStart(), 3);
    QVERIFY(!Search().Find());
}

void tst_SearchDialogs::replaceAllReportsCount()
{
    Editor()->SetText(QStringLiteral("a-a-a"));
    Editor()->SetSelStart(0);
    Trigger("mnuReplace");
    ReplaceDialog *replace = Search().Replace();
    QVERIFY(replace);
    Child<QLineEdit>(replace, "Text1")->setText(QStringLiteral("a"));
    // Text1 alone does not enable Command3. Since click() does nothing on a disabled button, Text2
    // has to be filled before the click below.
    QVERIFY(!Child<QPushButton>(replace, "Command3")->isEnabled());
    Child<QLineEdit>(replace, "Text2")->setText(QStringLiteral("b"));
    Child<QPushButton>(replace, "Command3")->click();
    QCOMPARE(Editor()->Text(), QStringLiteral("b-b-b"));
    QCOMPARE(m_program->Os.MessageTexts(),
             QStringList{QStringLiteral("Tessaly has completed searching the document.  A total of "
                                        " 3 replacements were made")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Search().Replace());
}

// In a coloured page, Replace All in either direction leaves the colours
// that a fresh F2 pass paints, and adds no message of the pass's own.
void tst_SearchDialogs::replaceAllKeepsTagColours_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("count");
    // TD occurs twice, in the opening and the closing tag, and x twice, once in each line; hence
    // the count of 2 in the first two rows.
    const QString table = QStringLiteral("<TABLE><TD WIDTH=\"50\">x</TD></TABLE>\r\n<P>x</P>\r\n");
    for (bool down : {true, false}) {
        const char *way = down ? "down" : "up";
        QTest::addRow("%s, table tags become plain tags", way) << down << table << "TD"
                                                               << "B" << 2;
        // The replacement is one character longer than the match, so the text behind it moves and
        // its colours must move along.
        QTest::addRow("%s, text between the tags", way) << down << table << "x"
                                                        << "yz" << 2;
        // The needle matches once, and the new text adds the closing quote that the HREF value
        // lacks, so colours beyond the match may have to change too.
        QTest::addRow("%s, a quote closes a value", way) << down << "<A HREF=\"a>b</A>\r\n<B>c</B>"
                                                         << "\"a>"
                                                         << "\"a\">" << 1;
        QTest::addRow("%s, page with an unclosed value", way)
            << down << "<A HREF=\"a>b</A>\r\n<B>c</B>\r\n<I>c</I>"
            << "c"
            << "d" << 2;
    }
}

void tst_SearchDialogs::replaceAllKeepsTagColours()
{
    QFETCH(bool, down);
    QFETCH(QString, page);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(int, count);
    Editor()->SetText(page);
    Trigger("mnuColorize");
    // Down starts at position 0 and up at the end of the page, so either way the whole page lies
    // ahead of the search.
    Editor()->SetSelStart(down ? 0 : page.size());
    // Drops whatever the first colouring reported, so the list below shows just what came with
    // Replace All.
    m_program->Os.Messages.clear();
    Trigger("mnuReplace");
    ReplaceDialog *replace = Search().Replace();
    Child<QRadioButton>(replace, down ? "Option1(1)" : "Option1(0)")->click();
    Child<QLineEdit>(replace, "Text1")->setText(needle);
    Child<QLineEdit>(replace, "Text2")->setText(replacement);
    Child<QPushButton>(replace, "Command3")->click();
    QCOMPARE(m_program->Os.MessageTexts(), QStringList{ReplaceSummaryText(count)});
    // Text and colours are saved before the second colouring, which repaints the page they are
    // compared with.
    const QString replaced = Editor()->Text();
    const QList<Rgb> afterReplace = Colours();

    Trigger("mnuColorize");
    QCOMPARE(Editor()->Text(), replaced);
    // Two uncoloured pages would compare equal as well, so first make sure that some tag colour is
    // there.
    QVERIFY(afterReplace.contains(TagColour));
    QCOMPARE(afterReplace, Colours());
}

void tst_SearchDialogs::replaceReplacesAnySelection()
{
    Editor()->SetText(QStringLiteral("one two"));
    Editor()->SetSelStart(0);
    Editor()->SetSelLength(3);
    Trigger("mnuReplace");
    ReplaceDialog *replace = Search().Replace();
    QCOMPARE(Child<QLineEdit>(replace, "Text1")->text(),
             QStringLiteral("one")); // the selection is offered
    Child<QLineEdit>(replace, "Text1")->setText(QStringLiteral("two"));
    Child<QLineEdit>(replace, "Text2")->setText(QStringLiteral("2"));
    Child<QPushButton>(replace, "Command2")
        ->click(); // the selection is not a match, but is replaced
    QCOMPARE(Editor()->Text(), QStringLiteral("2 two"));
    QCOMPARE(Editor()->SelLength(), 0);
    Child<QPushButton>(replace, "Command2")->click(); // nothing selected: finds
    QCOMPARE(Editor()->SelText(), QStringLiteral("two"));
    // The match just found is now the selection, so the same button replaces it: 2 two becomes 2
    // 2.
    Child<QPushButton>(replace, "Command2")->click();
    QCOMPARE(Editor()->Text(), QStringLiteral("2 2"));
}

void tst_SearchDialogs::globalReplaceOverChosenFiles()
{
    for (const char *name : {"a.htm", "b.html", "c.txt"}) {
        // The QFile closes at the end of each turn, so the bytes are on disk before the dialog
        // reads them.
        QFile file(m_dir->filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\r\n");
    }
    QStringList listed;
    // Trigger() below does not return until the dialog is closed, so the dialog is worked from
    // this callback, which also has to close it.
    ModalWatch<GlobalReplaceDialog> watch([&](GlobalReplaceDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Global Find and Replace"));
        auto *files = Child<FileList>(dialog, "File1");
        for (int row = 0; row < files->count(); ++row) {
            listed.append(files->item(row)->text());
            files->item(row)->setSelected(true);
        }
        Child<QPlainTextEdit>(dialog, "Text1")->setPlainText(QStringLiteral("old"));
        Child<QPlainTextEdit>(dialog, "Text2")->setPlainText(QStringLiteral("new"));
        Child<QPushButton>(dialog, "Command1")->click();
        QCOMPARE(Child<QPushButton>(dialog, "Command2")->text(), QStringLiteral("&Done"));
        Child<QPushButton>(dialog, "Command2")->click();
    });
    Trigger("mnuGlobalReplace");
    QVERIFY(watch.WasShown());
    QCOMPARE(listed, (QStringList{"a.htm", "b.html"}));
    QCOMPARE(m_program->Os.MessageTexts(),
             QStringList{QStringLiteral("Text has been replaced in all files.")});
    QFile changed(m_dir->filePath(QStringLiteral("b.html")));
    QVERIFY(changed.open(QIODevice::ReadOnly));
    QCOMPARE(changed.readAll(), QByteArray("new\r\n"));
}

// Enter in the folder list opens the folder, as a double click does, and
// presses no button; Replace with no file chosen says that nothing was done.
void tst_SearchDialogs::enterInFolderListOpensFolderAndReplacesNothing()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    QFile page(m_dir->filePath(QStringLiteral("sub/a.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("old\r\n");
    // Closed so that the bytes are written out and the same object can be reopened for reading at
    // the end.
    page.close();
    QString opened;
    QStringList messagesAfterEnter;
    ModalWatch<GlobalReplaceDialog> watch([&](GlobalReplaceDialog *dialog) {
        auto *folders = Child<FolderList>(dialog, "Dir1");
        const QList<QListWidgetItem *> sub =
            folders->findItems(QStringLiteral("sub"), Qt::MatchEndsWith);
        QCOMPARE(sub.size(), 1);
        folders->setCurrentItem(sub.first());
        // With both texts filled in, an Enter that reached Command1 would still find no file
        // chosen and leave that message, so messagesAfterEnter would not be empty. The copy is
        // taken before the real click, which adds the message.
        Child<QPlainTextEdit>(dialog, "Text1")->setPlainText(QStringLiteral("old"));
        Child<QPlainTextEdit>(dialog, "Text2")->setPlainText(QStringLiteral("new"));
        QTest::keyClick(folders, Qt::Key_Return);
        opened = folders->Path();
        messagesAfterEnter = m_program->Os.MessageTexts();
        Child<QPushButton>(dialog, "Command1")->click(); // no file chosen
        dialog->reject();
    });
    Trigger("mnuGlobalReplace");
    QVERIFY(watch.WasShown());
    QCOMPARE(opened, QDir::cleanPath(m_dir->filePath(QStringLiteral("sub"))));
    QVERIFY(messagesAfterEnter.isEmpty());
    QCOMPARE(m_program->Os.MessageTexts(),
             QStringList{QStringLiteral("No file was chosen, so no text was replaced.")});
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), QByteArray("old\r\n"));
}

// The bar waits half a second before it shows, has Cancel, and once Cancel
// is pressed tells the run to stop at the next file.
void tst_SearchDialogs::globalReplaceProgressStopsOnCancel()
{
    QWidget owner;
    ReplaceProgress progress(3, &owner);
    QCOMPARE(progress.Dialog().minimumDuration(), 500);
    QCOMPARE(progress.Dialog().windowModality(), Qt::WindowModal);
    // The call reports the step and the total, and its result says whether to go on: true here,
    // false once Cancel is pressed.
    QVERIFY(progress(1, 3));
    QCOMPARE(progress.Dialog().value(), 1);
    progress.Dialog().cancel();
    QVERIFY(!progress(2, 3));
}

// The button is enabled exactly while there is a run to take back, its
// access key is the dialog's only U, and the backup outlives the program.
void tst_SearchDialogs::undoLastReplaceAfterARestart()
{
    // The second page has a capital O and no line end, and the run changes both. Replacing new
    // with old again would give neither back, so the final comparison passes only if the original
    // bytes are restored.
    const QList<QPair<QString, QByteArray>> pages = {{QStringLiteral("a.htm"), "old\r\n"},
                                                     {QStringLiteral("b.htm"), "<P>Old</P>"}};
    for (const auto &[name, bytes] : pages) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const auto bytesOf = [this](const QString &name) {
        QFile file(m_dir->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    // Filled by both dialogs in turn: false before the run, true after it, true again after the
    // restart, false once the run is undone.
    QList<bool> enabled;
    QStringList accessKeys;
    const auto undoButton = [&](GlobalReplaceDialog *dialog) {
        auto *undo = Child<QPushButton>(dialog, "UndoLastReplace");
        enabled << undo->isEnabled();
        return undo;
    };
    ModalWatch<GlobalReplaceDialog> replace([&](GlobalReplaceDialog *dialog) {
        QPushButton *undo = undoButton(dialog);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Last Replace"));
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            accessKeys << QKeySequence::mnemonic(button->text()).toString();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            accessKeys << QKeySequence::mnemonic(label->text()).toString();
        auto *files = Child<FileList>(dialog, "File1");
        for (int row = 0; row < files->count(); ++row)
            files->item(row)->setSelected(true);
        Child<QPlainTextEdit>(dialog, "Text1")->setPlainText(QStringLiteral("old"));
        Child<QPlainTextEdit>(dialog, "Text2")->setPlainText(QStringLiteral("new"));
        Child<QPushButton>(dialog, "Command1")->click();
        enabled << undo->isEnabled();
        dialog->reject();
    });
    Trigger("mnuGlobalReplace");
    QVERIFY(replace.WasShown());
    QCOMPARE(enabled, (QList<bool>{false, true}));
    QCOMPARE(accessKeys.count(QStringLiteral("Alt+U")), 1);
    // Old is matched although the search text is in lower case, and the file gains the line end it
    // lacked.
    QCOMPARE(bytesOf(QStringLiteral("b.htm")), QByteArray("<P>new</P>\r\n"));

    // Reset before the next one is built: assignment alone would construct the new program while
    // the old one still existed. The folder stays, so the store, the pages and the backup carry
    // over.
    m_program.reset();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
    QString doneCaption;
    ModalWatch<GlobalReplaceDialog> undo([&](GlobalReplaceDialog *dialog) {
        QPushButton *button = undoButton(dialog);
        button->click();
        enabled << button->isEnabled();
        doneCaption = Child<QPushButton>(dialog, "Command2")->text();
        dialog->reject();
    });
    Trigger("mnuGlobalReplace");
    QVERIFY(undo.WasShown());
    QCOMPARE(enabled, (QList<bool>{false, true, true, false}));
    // The new program has its own message log, so the message of the first run is not in it.
    QCOMPARE(m_program->Os.MessageTexts(), QStringList{QStringLiteral("Files restored: 2 of 2.")});
    QCOMPARE(doneCaption, QStringLiteral("&Done"));
    for (const auto &[name, bytes] : pages)
        QCOMPARE(bytesOf(name), bytes);
}

QTEST_MAIN(tst_SearchDialogs)
#include "tst_searchdialogs.moc"
