#pragma once

#include "core/descriptorio.h"
#include "files/statefolder.h"
#include "search/replacemanifest.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Where a global replace run keeps the backup that Undo Last Replace
// restores from, and how much room the disk there has.
struct ReplaceBackupPlace {
    QString Folder;
    // The disk's own count; a test may stand in for the disk.
    std::function<std::optional<qint64>(const QString &folder)> FreeBytes = FreeBytesIn;
};

// Writes the backup of one run, beside the backup of the run before, which
// stays in place until Commit() so that a backup that fails takes nothing
// from the user. A backup that is never committed is removed when the
// writer goes.
class ReplaceBackupWriter {
public:
    // Makes the folder (private to the user) and a new file of originals.
    explicit ReplaceBackupWriter(const QString &folder);
    ~ReplaceBackupWriter();
    ReplaceBackupWriter(const ReplaceBackupWriter &) = delete;
    ReplaceBackupWriter &operator=(const ReplaceBackupWriter &) = delete;

    // Why the backup cannot be written, in the system's words, once a step
    // has failed; every later step then does nothing.
    const std::optional<QString> &Failure() const { return m_failure; }
    // The files added so far.
    int Count() const { return int(m_manifest.Files.size()); }

    // Keeps a file's old bytes and the hash of the bytes the run will write.
    void Add(const QString &path, const QByteArray &original, const QByteArray &written);
    // Syncs the originals and writes the manifest in place of the last
    // run's; only then may the run change a file. The last run's originals
    // are removed.
    void Commit();
    // The run is over: the manifest keeps the files whose `changed` entry is
    // true, in the order added, and says so. A run that changed no file
    // leaves no backup.
    void Finish(const QList<bool> &changed);

private:
    void Fail(const QString &reason);

    QString m_folder;
    ReplaceManifest m_manifest;
    OpenDescriptor m_originals; // made after the manifest, which takes its name
    qint64 m_written = 0;       // bytes of originals so far
    bool m_committed = false;
    std::optional<QString> m_failure;
};
