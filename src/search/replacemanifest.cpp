/*
 * Stores the record of the last global replace run as a JSON file in the backup folder, next to
 * the originals file it refers to by bare name. Writing builds the JSON from the manifest and
 * hands it over in one piece. Reading takes the reverse path and gives either a complete manifest
 * or none, since one bad field or entry rejects it all. An originals file must be complete before
 * the manifest naming it is written, and older ones may go only afterwards.
 */
#include "search/replacemanifest.h"

#include "files/replacefile.h"
#include "files/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString ManifestName = QStringLiteral("last-replace.json");
// Only a stem: OriginalsIn expects a dot and a suffix after it, so the originals of two runs can
// lie side by side until the newer manifest is in place.
const QString OriginalsName = QStringLiteral("last-replace-originals");
// Far more than the manifest of a run over every file a folder can list
// (some 250 bytes a file); anything larger is no manifest of ours.
constexpr qint64 ManifestSizeLimit = qint64(64) << 20;
constexpr int ManifestFormat = 1;

const QString FormatKey = QStringLiteral("format");
const QString StateKey = QStringLiteral("state");
const QString OriginalsKey = QStringLiteral("originals");
const QString FilesKey = QStringLiteral("files");
const QString PathKey = QStringLiteral("path");
const QString OffsetKey = QStringLiteral("offset");
const QString SizeKey = QStringLiteral("size");
const QString WrittenSizeKey = QStringLiteral("writtenSize");
const QString WrittenHashKey = QStringLiteral("writtenSha256");

const QString ReplacingState = QStringLiteral("replacing");
const QString ReplacedState = QStringLiteral("replaced");

QString ManifestPath(const QString &folder)
{
    return QDir(folder).filePath(ManifestName);
}

// Offset and Size mark the file's slice of the originals: after a first file of 100 bytes at
// offset 0, the second starts at 100. The hash is raw bytes, so it goes into the JSON string as
// hex.
QJsonObject EntryObject(const BackedUpFile &file)
{
    return QJsonObject{{PathKey, file.Path},
                       {OffsetKey, file.Offset},
                       {SizeKey, file.Size},
                       {WrittenSizeKey, file.WrittenSize},
                       {WrittenHashKey, QString::fromLatin1(file.WrittenHash.toHex())}};
}

// An entry whose numbers are not whole and not negative is no entry.
std::optional<BackedUpFile> EntryOf(const QJsonObject &object)
{
    BackedUpFile file;
    file.Path = object.value(PathKey).toString();
    // The default of -1 stands for a missing, fractional or non-numeric value, so the check for
    // negatives below catches these as well.
    file.Offset = object.value(OffsetKey).toInteger(-1);
    file.Size = object.value(SizeKey).toInteger(-1);
    file.WrittenSize = object.value(WrittenSizeKey).toInteger(-1);
    // fromHex skips characters that are not hex digits, so a damaged hash shows up only by its
    // length, which must be 32 bytes.
    file.WrittenHash = QByteArray::fromHex(object.value(WrittenHashKey).toString().toLatin1());
    if (file.Path.isEmpty() || file.Offset < 0 || file.Size < 0 || file.WrittenSize < 0 ||
        file.WrittenHash.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256))
        return std::nullopt;
    return file;
}

QByteArray ManifestBytes(const ReplaceManifest &manifest)
{
    QJsonArray files;
    for (const BackedUpFile &file : manifest.Files)
        files.append(EntryObject(file));
    const QJsonObject object{
        {FormatKey, ManifestFormat},
        {StateKey, manifest.State == ReplaceRunState::Replaced ? ReplacedState : ReplacingState},
        {OriginalsKey, manifest.Originals},
        {FilesKey, files}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<ReplaceManifest> ManifestOf(const QJsonObject &object)
{
    const QString state = object.value(StateKey).toString();
    ReplaceManifest manifest;
    // An unknown state passes for Replacing here, but the check below refuses it.
    manifest.State =
        state == ReplacedState ? ReplaceRunState::Replaced : ReplaceRunState::Replacing;
    manifest.Originals = object.value(OriginalsKey).toString();
    // A missing format reads as 0 and is refused. The originals' name gets joined to the folder,
    // so a slash in it could lead elsewhere.
    if (object.value(FormatKey).toInt() != ManifestFormat ||
        (state != ReplacedState && state != ReplacingState) || manifest.Originals.isEmpty() ||
        manifest.Originals.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const QJsonValue &value : object.value(FilesKey).toArray()) {
        const std::optional<BackedUpFile> file = EntryOf(value.toObject());
        if (!file)
            return std::nullopt;
        manifest.Files.append(*file);
    }
    return manifest;
}

QStringList OriginalsIn(const QString &folder)
{
    return QDir(folder).entryList({OriginalsName + QStringLiteral(".*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

QByteArray WrittenHashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<ReplaceManifest> ReadReplaceManifest(const QString &folder)
{
    const FileReadResult file = ReadWholeFile(ManifestPath(folder), ManifestSizeLimit);
    if (!file.Opened || file.Size > ManifestSizeLimit)
        return std::nullopt;
    // Text that does not parse gives a null document, which is not an object either.
    const QJsonDocument document = QJsonDocument::fromJson(file.Bytes);
    if (!document.isObject())
        return std::nullopt;
    return ManifestOf(document.object());
}

FileWriteResult WriteReplaceManifest(const QString &folder, const ReplaceManifest &manifest)
{
    return ReplaceFile(ManifestPath(folder), ManifestBytes(manifest), FileAccess::OwnerOnly);
}

QString OriginalsStem(const QString &folder)
{
    return QDir(folder).filePath(OriginalsName);
}

void RemoveReplaceBackup(const QString &folder)
{
    // The manifest goes first: an interruption then leaves originals that no manifest names, not a
    // manifest whose originals are gone.
    QFile::remove(ManifestPath(folder));
    RemoveOtherOriginals(folder, QString());
}

void RemoveOtherOriginals(const QString &folder, const QString &keep)
{
    for (const QString &name : OriginalsIn(folder))
        if (name != keep)
            QFile::remove(QDir(folder).filePath(name));
}

bool HasReplaceToUndo(const QString &folder)
{
    // The state is not looked at, so a run that stopped between Commit() and Finish() counts too.
    const std::optional<ReplaceManifest> manifest = ReadReplaceManifest(folder);
    return manifest && !manifest->Files.isEmpty();
}
