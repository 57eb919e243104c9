/*
 * Writes a shell script that stands in for the browser, names it in a temporary settings store and
 * asks the program to view an open document with it. The script records its arguments in a file
 * beside itself, and the test polls for that file and compares it with the document's path. Each
 * data row supplies one file name.
 */
#include "program/appcontext.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "shell/externalprograms.h"
#include "support/recordingpanels.h"
#include "support/scripteddocuments.h"
#include "ui/platform/qtplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A real browser start: the page's path, whatever characters it holds,
// reaches the program as one argument, exactly, and no shell sees it.
class tst_ProgramLaunch : public QObject {
    Q_OBJECT

private slots:
    void pathReachesTheBrowserAsOneArgument_data();
    void pathReachesTheBrowserAsOneArgument();
};

void tst_ProgramLaunch::pathReachesTheBrowserAsOneArgument_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("blanks") << "my page one.htm";
    QTest::newRow("quotes") << "it's a \"page\".htm";
    // A shell that expanded this name would run touch and leave a file called "made", which the
    // last two checks look for.
    QTest::newRow("shell characters") << "$(touch made) `touch made`; & | > *.htm";
}

void tst_ProgramLaunch::pathReachesTheBrowserAsOneArgument()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a folder")));
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    // The fake browser writes how many arguments it got and each one.
    const QString browser = folder + QStringLiteral("/fake browser");
    QFile script(browser);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The report is written under a .part name and then renamed, so the polling test cannot open
    // it half written.
    script.write("#!/bin/sh\n"
                 "out=\"$(dirname \"$0\")/arguments\"\n"
                 "{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; } > \"$out.part\"\n"
                 "mv \"$out.part\" \"$out\"\n");
    // Closing flushes the script to disk; Linux also refuses to execute a file still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    ProgramState state;
    QtPlatform os;
    SettingsStore store(dir.filePath(QStringLiteral("store.ini")));
    store.Put(QStringLiteral("Apps"), QStringLiteral("Browser"), browser);
    RecordingPanels panels;
    AppContext context{state, os, store, panels};
    ScriptedHost host(state.Documents);
    const QString page = folder + QLatin1Char('/') + fileName;
    host.OpenDocumentWindow(1, page).DocumentEditor().SetText(QStringLiteral("<P>hi</P>"));

    ExternalPrograms(FileServicesOf(context), state.External, host)
        .ViewWithBrowser(&SettingsValues::Browser);

    QFile arguments(folder + QStringLiteral("/arguments"));
    QTRY_VERIFY_WITH_TIMEOUT(arguments.exists(), 20000);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // For the "blanks" row this is 1, then [<folder>/my page one.htm]; a path split at its blanks
    // would raise the count.
    QCOMPARE(QString::fromUtf8(arguments.readAll()), QStringLiteral("1\n[") + page + "]\n");
    QVERIFY(!QFile::exists(folder + QStringLiteral("/made")));
    QVERIFY(!QFile::exists(QStringLiteral("made")));
}

QTEST_MAIN(tst_ProgramLaunch)
#include "tst_programlaunch.moc"
