/*
 * Fills a folder with regular files, a pipe and links, and checks that the list shows only names
 * that match the pattern and lead to a regular file.
 */
#include "ui/files/filelist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The file list of Global Replace offers only what can be read as a page.
class tst_FileList : public QObject {
    Q_OBJECT

private slots:
    void offersRegularFilesOnly();
};

void tst_FileList::offersRegularFilesOnly()
{
    QTemporaryDir dir;
    for (const char *name : {"page.htm", "other.html", "notes.txt"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Reading a pipe with no writer would block, and /dev/zero never ends, so neither may be
    // offered.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.htm"))).constData(), 0644), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.htm"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.htm")),
                        dir.filePath(QStringLiteral("broken.htm"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("page.htm")),
                        dir.filePath(QStringLiteral("linked.htm"))));

    FileList list;
    list.SetPattern(QStringLiteral("*.html;*.htm"));
    list.SetPath(dir.path());
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown.append(list.item(row)->text());
    // Sorted by name, not by pattern order. The link to page.htm counts as a regular file, while
    // the link with no target is left out.
    QCOMPARE(shown, (QStringList{"linked.htm", "other.html", "page.htm"}));
}

QTEST_MAIN(tst_FileList)
#include "tst_filelist.moc"
