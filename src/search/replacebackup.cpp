#include "search/replacebackup.h"

#include "files/freshfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {
// Makes the folder and a new file of originals in it, readable by the user
// alone; `name` takes the file's name. -1 with errno set when either fails.
int CreateOriginals(const QString &folder, QString &name)
{
    if (const int error = MakePrivateFolder(folder)) {
        errno = error;
        return -1;
    }
    QByteArray path;
    const int descriptor = CreateFreshFile(QFile::encodeName(OriginalsStem(folder)), 0600, path);
    if (descriptor >= 0)
        name = QFileInfo(QFile::decodeName(path)).fileName();
    return descriptor;
}
} // namespace

ReplaceBackupWriter::ReplaceBackupWriter(const QString &folder)
    : m_folder(folder), m_originals(CreateOriginals(folder, m_manifest.Originals))
{
    if (!m_originals.IsOpen())
        Fail(qt_error_string(errno));
}

ReplaceBackupWriter::~ReplaceBackupWriter()
{
    if (m_committed || m_manifest.Originals.isEmpty())
        return;
    m_originals.Close();
    QFile::remove(QDir(m_folder).filePath(m_manifest.Originals));
}

void ReplaceBackupWriter::Add(const QString &path, const QByteArray &original,
                              const QByteArray &written)
{
    if (m_failure)
        return;
    if (const int error = WriteAllAt(m_originals.Handle(), original, m_written)) {
        Fail(qt_error_string(error));
        return;
    }
    m_manifest.Files.append(BackedUpFile{path, m_written, qint64(original.size()),
                                         qint64(written.size()), WrittenHashOf(written)});
    m_written += original.size();
}

void ReplaceBackupWriter::Commit()
{
    if (m_failure)
        return;
    int error = SyncToDisk(m_originals.Handle());
    if (error == 0)
        error = m_originals.Close();
    if (error != 0) {
        Fail(qt_error_string(error));
        return;
    }
    m_manifest.State = ReplaceRunState::Replacing;
    const FileWriteResult written = WriteReplaceManifest(m_folder, m_manifest);
    if (!written.Written) {
        Fail(written.Error);
        return;
    }
    m_committed = true;
    RemoveOtherOriginals(m_folder, m_manifest.Originals);
}

// Should the last manifest not be written, the one of Commit() stays: it
// lists files the run left alone as well, which Undo finds holding their
// old bytes and passes over.
void ReplaceBackupWriter::Finish(const QList<bool> &changed)
{
    if (!m_committed)
        return;
    QList<BackedUpFile> kept;
    for (int n = 0; n < m_manifest.Files.size() && n < changed.size(); ++n)
        if (changed[n])
            kept.append(m_manifest.Files[n]);
    if (kept.isEmpty()) {
        RemoveReplaceBackup(m_folder);
        return;
    }
    m_manifest.Files = kept;
    m_manifest.State = ReplaceRunState::Replaced;
    WriteReplaceManifest(m_folder, m_manifest);
}

void ReplaceBackupWriter::Fail(const QString &reason)
{
    m_failure = reason;
}
