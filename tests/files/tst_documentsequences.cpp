#include "core/usermenus.h"
#include "core/menulevels.h"
#include "files/documentfiles.h"
#include "files/newpages.h"
#include "files/skeletons.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/recordingpanels.h"
#include "support/scripteddocuments.h"
#include "support/scriptedplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The open, save, close and new-page sequences on memory documents in a
// scripted host, with the dialogs answered by the scripted platform.
class tst_DocumentSequences : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedPlatform> m_os;
    std::unique_ptr<SettingsStore> m_store;
    RecordingPanels m_panels;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<ScriptedHost> m_host;
    // What the page properties form saw when it was asked.
    QList<int> m_pageModesAsked;
    bool m_chooseNewPage = true;

    QString Path(const QString &name) const { return m_dir.filePath(name); }
    void MakeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray Bytes(const QString &name) const;
    DocumentFiles Files() { return DocumentFiles(*m_context, *m_host); }
    NewPages Pages();
    bool Modified(const Document &document) const
    {
        return m_state->Documents.Record(document.Slot()).Modified;
    }

private slots:
    void init();
    void opening_data();
    void opening();
    void firstDocumentEnablesToolsAndSlotsAreReused();
    void closeQuestion_data();
    void closeQuestion();
    void saveUntitledAsksForNameAndSaveAsRemembersIt();
    void newPageFromTheDocumentWindow();
    void startupDocument_data();
    void startupDocument();
};

void tst_DocumentSequences::init()
{
    m_state = std::make_unique<ProgramState>();
    m_os = std::make_unique<ScriptedPlatform>();
    m_store = std::make_unique<SettingsStore>(Path(QStringLiteral("store.ini")));
    m_context = std::make_unique<AppContext>(AppContext{*m_state, *m_os, *m_store, m_panels});
    m_host = std::make_unique<ScriptedHost>(m_state->Documents);
    m_state->Settings.WorkingFontName = QStringLiteral("Courier");
    m_state->Settings.WorkingFontSize = 12;
    m_pageModesAsked.clear();
    m_chooseNewPage = true;
}

void tst_DocumentSequences::MakeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_DocumentSequences::Bytes(const QString &name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

NewPages tst_DocumentSequences::Pages()
{
    NewPageForms forms;
    forms.AskPageProperties = [this] { m_pageModesAsked.append(m_state->Page.NewPageMode); };
    forms.AskStartWithNewPage = [this] { return m_chooseNewPage; };
    return NewPages(*m_context, *m_host, forms);
}

void tst_DocumentSequences::opening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("caption");  // "": no document opens
    QTest::addColumn<QString>("message");
    QTest::newRow("page: captioned with its path")
        << "page.htm" << QByteArray("<P>hi</P>\r\n") << "{path}" << "";
    QTest::newRow("template: untitled in its slot")
        << "page.tsl" << QByteArray("<HTML></HTML>") << "Untitled:2" << "";
    QTest::newRow("missing file") << "gone.htm" << QByteArray() << ""
                                  << "Can't open file: {path}";
    QTest::newRow("one byte over the limit") << "big.htm" << QByteArray(32001, 'x') << ""
                                             << "Tessaly cannot open documents larger than 32K.";
}

void tst_DocumentSequences::opening()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    if (!bytes.isNull())
        MakeFile(name, bytes);
    const QString path = Path(name);
    caption.replace(QLatin1String("{path}"), path);
    message.replace(QLatin1String("{path}"), path);

    Document *document = Files().OpenDocumentFile(path);

    QCOMPARE(m_os->MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(document != nullptr, !caption.isEmpty());
    if (!document)
        return;
    QCOMPARE(document->Caption(), caption);
    QCOMPARE(document->DocumentEditor().Text(), QString::fromLatin1(bytes));
    QVERIFY(!Modified(*document));
    QCOMPARE(m_host->Active()->TextEditor.FontName(), QStringLiteral("Courier"));
    QCOMPARE(m_host->Active()->TextEditor.FontSize(), 12);
}

void tst_DocumentSequences::firstDocumentEnablesToolsAndSlotsAreReused()
{
    // The fresh table holds the start-up slot, which is closed here.
    m_state->Documents.Record(1).SlotFree = true;
    MakeFile(QStringLiteral("page.htm"), "x");
    Document *first = Files().OpenDocumentFile(Path(QStringLiteral("page.htm")));
    Document &second = Pages().NewDocument();
    QCOMPARE(m_host->ToolEnablings, 1);
    QCOMPARE(first->Slot(), 1);
    QCOMPARE(second.Slot(), 2);
    QCOMPARE(second.Caption(), QStringLiteral("Untitled:2"));

    QVERIFY(first->CloseDocument());
    QCOMPARE(Pages().NewDocument().Slot(), 1);
    QCOMPARE(m_host->ToolEnablings, 1);
    QVERIFY(m_host->CloseAllDocuments());
    Pages().NewDocument();
    QCOMPARE(m_host->ToolEnablings, 2);
}

void tst_DocumentSequences::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QString>("saveAs"); // "": the Save As dialog is cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("written");
    const QList<MessageAnswer> yes{MessageAnswer::Yes};
    QTest::newRow("unchanged: no question") << false << QList<MessageAnswer>{} << "" << true
                                            << QByteArray("<missing>");
    QTest::newRow("No closes without saving") << true << QList<MessageAnswer>{MessageAnswer::No}
                                              << "" << true << QByteArray("<missing>");
    QTest::newRow("Cancel keeps it") << true << QList<MessageAnswer>{MessageAnswer::Cancel} << ""
                                     << false << QByteArray("<missing>");
    QTest::newRow("Yes, Save As cancelled keeps it") << true << yes << "" << false
                                                     << QByteArray("<missing>");
    QTest::newRow("Yes, saved closes") << true << yes << "saved.htm" << true
                                       << QByteArray("typed\r\n");
}

void tst_DocumentSequences::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(QByteArray, written);
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("typed"));
    m_state->Documents.Record(document.Slot()).Modified = changed;
    for (MessageAnswer answer : answers)
        m_os->Answers.enqueue(answer);
    m_os->ChosenFiles.enqueue(saveAs.isEmpty() ? QString() : Path(saveAs));

    QCOMPARE(Files().ConfirmClose(document), closes);
    QCOMPARE(m_os->Messages.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(m_os->Messages.front().Buttons, MessageButtons::YesNoCancel);
    QCOMPARE(Bytes(QStringLiteral("saved.htm")), written);
}

void tst_DocumentSequences::saveUntitledAsksForNameAndSaveAsRemembersIt()
{
    Document &document = Pages().NewDocument();
    document.DocumentEditor().SetText(QStringLiteral("one"));
    m_state->Documents.Record(document.Slot()).Modified = true;
    m_os->ChosenFiles.enqueue(Path(QStringLiteral("one.htm")));
    Files().Save();
    QCOMPARE(Bytes(QStringLiteral("one.htm")), QByteArray("one\r\n"));
    QCOMPARE(document.Caption(), Path(QStringLiteral("one.htm")));
    QVERIFY(!Modified(document));
    QVERIFY(m_host->RecentFiles[1].isEmpty());

    document.DocumentEditor().SetText(QStringLiteral("two"));
    Files().Save(); // a titled document saves without a dialog
    QCOMPARE(m_os->FileDialogs.size(), 1);
    QCOMPARE(Bytes(QStringLiteral("one.htm")), QByteArray("two\r\n"));

    m_os->ChosenFiles.enqueue(Path(QStringLiteral("two.htm")));
    Files().SaveAs();
    QCOMPARE(m_host->RecentFiles[1], Path(QStringLiteral("two.htm")));
}

void tst_DocumentSequences::newPageFromTheDocumentWindow()
{
    m_state->Settings.UserLevel = QStringLiteral("beginner");
    MemoryDocument &previous = static_cast<MemoryDocument &>(Pages().NewDocument());
    previous.SetMenuItemChecked(QStringLiteral("mnuToolbox"), true);
    m_state->Shell.ToolboxShown = 1;

    Pages().NewPage(Skeleton::NewFromDocumentWindow);

    MemoryDocument *page = m_host->Active();
    QCOMPARE(m_pageModesAsked, QList<int>{1});
    QCOMPARE(m_state->Page.NewPageMode, 0);
    QVERIFY(previous.CheckedItems.isEmpty());
    QCOMPARE(m_state->Shell.ToolboxShown, 0);
    QCOMPARE(page->Caption(), QStringLiteral("Untitled:3"));
    QCOMPARE(m_state->Shell.NewDocumentSlot, 3);
    const QString text = PageSkeleton(Skeleton::NewFromDocumentWindow, m_state->Page, m_os->Now());
    QCOMPARE(page->TextEditor.Text(), text);
    QCOMPARE(page->TextEditor.SelStart(),
             int(text.size()) - SkeletonCaretFromEnd(Skeleton::NewFromDocumentWindow));
    QVERIFY(!Modified(*page));
    QCOMPARE(page->HiddenItems, BeginnerHiddenItems());
}

void tst_DocumentSequences::startupDocument_data()
{
    QTest::addColumn<QString>("startBox");
    QTest::addColumn<bool>("chooseNewPage");
    QTest::addColumn<int>("pageQuestions");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<int>("skeleton"); // -1: an empty document
    QTest::newRow("chooser off: the default page") << "off" << true << 0 << 0
                                                   << int(Skeleton::StartupDefault);
    QTest::newRow("chooser: a new page") << "on" << true << 1 << 0 << int(Skeleton::StartupNew);
    QTest::newRow("chooser: an existing page") << "on" << false << 0 << 1 << -1;
}

void tst_DocumentSequences::startupDocument()
{
    QFETCH(QString, startBox);
    QFETCH(bool, chooseNewPage);
    QFETCH(int, pageQuestions);
    QFETCH(int, fileDialogs);
    QFETCH(int, skeleton);
    m_state->Settings.DocumentStartBox = startBox;
    m_chooseNewPage = chooseNewPage;
    DocumentFiles files = Files();

    Pages().CreateStartupDocument(files);

    MemoryDocument *document = m_host->Active();
    QVERIFY(document);
    QCOMPARE(document->Slot(), 1);
    QCOMPARE(document->Caption(), QStringLiteral("Untitled:1"));
    QCOMPARE(m_pageModesAsked.size(), pageQuestions);
    QCOMPARE(m_os->FileDialogs.size(), fileDialogs);
    const QString expected =
        skeleton < 0 ? QString() : PageSkeleton(Skeleton(skeleton), m_state->Page, m_os->Now());
    QCOMPARE(document->TextEditor.Text(), expected);
    QVERIFY(!Modified(*document));
}

QTEST_GUILESS_MAIN(tst_DocumentSequences)
#include "tst_documentsequences.moc"
