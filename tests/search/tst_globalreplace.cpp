#include "search/globalreplace.h"
#include "search/searchstate.h"
#include "support/scriptedplatform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A folder of pages: one to change, one without matches, one too large,
// one that cannot be read.
class tst_GlobalReplace : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    void MakeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Bytes(const QString &name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void replacesInChosenFilesOnly();
    void paths();
};

void tst_GlobalReplace::replacesInChosenFilesOnly()
{
    const QByteArray large = "old " + QByteArray(64001, 'x');
    MakeFile(QStringLiteral("change.htm"), "<P>Old and old</P>");
    MakeFile(QStringLiteral("ends.htm"), "<P>old</P>\r\n");
    MakeFile(QStringLiteral("nomatch.htm"), "<P>nothing here</P>");
    MakeFile(QStringLiteral("limit.htm"), "old " + QByteArray(63996, 'x'));
    MakeFile(QStringLiteral("large.htm"), large);
    QVERIFY(QFile::link(Path(QStringLiteral("gone.htm")), Path(QStringLiteral("broken.htm"))));
    const QDateTime untouched = QFileInfo(Path(QStringLiteral("nomatch.htm"))).lastModified();

    const QStringList names = {"broken.htm", "change.htm", "ends.htm", "large.htm", "limit.htm", "nomatch.htm"};
    SearchState search;
    ScriptedPlatform platform;
    const int rewritten = GlobalReplaceFiles(search, platform, GlobalReplacePaths(m_dir.path(), names),
                                             QStringLiteral("old"), QStringLiteral("new"), false);
    QCOMPARE(rewritten, 3);
    QCOMPARE(platform.MessageTexts(),
             (QStringList{QStringLiteral("Can't open file: ") + Path(QStringLiteral("broken.htm")),
                          QStringLiteral("Tessaly cannot open documents larger than 64K.")}));
    QCOMPARE(Bytes(QStringLiteral("change.htm")), QByteArray("<P>new and new</P>\r\n"));
    QCOMPARE(Bytes(QStringLiteral("ends.htm")), QByteArray("<P>new</P>\r\n"));
    QCOMPARE(Bytes(QStringLiteral("limit.htm")).left(4), QByteArray("new "));
    QCOMPARE(Bytes(QStringLiteral("large.htm")), large);
    QCOMPARE(Bytes(QStringLiteral("nomatch.htm")), QByteArray("<P>nothing here</P>"));
    QCOMPARE(QFileInfo(Path(QStringLiteral("nomatch.htm"))).lastModified(), untouched);
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("gone.htm"))));
    QVERIFY(!platform.Busy);
}

void tst_GlobalReplace::paths()
{
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/"), {QStringLiteral("a.htm")}), QStringList{"/a.htm"});
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/w"), {QStringLiteral("a.htm"), QStringLiteral("b.htm")}),
             (QStringList{"/w/a.htm", "/w/b.htm"}));
    QStringList many;
    for (int n = 0; n < 600; ++n)
        many.append(QStringLiteral("p%1.htm").arg(n));
    QCOMPARE(GlobalReplacePaths(QStringLiteral("/w"), many).size(), 600); // no cap at 501
}

QTEST_GUILESS_MAIN(tst_GlobalReplace)
#include "tst_globalreplace.moc"
