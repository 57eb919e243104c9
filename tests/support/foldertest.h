#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// The base of a test that reads and writes files: a folder of its own,
// removed with the test, and the files it puts there and reads back.
class FolderTest : public QObject {
protected:
    // A name in the folder; an absolute path stays as it is.
    QString Path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes the file; the test fails when the file cannot be made.
    void MakeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The file's bytes, or "<missing>" when it cannot be read.
    QByteArray Bytes(const QString &name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Takes every file and folder out of the folder.
    void EmptyFolder() const
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    QTemporaryDir m_dir;
};
