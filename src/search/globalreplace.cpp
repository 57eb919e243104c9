#include "search/globalreplace.h"

#include "core/busypointer.h"
#include "core/lineend.h"
#include "core/memoryeditor.h"
#include "core/platform.h"
#include "core/textencoding.h"
#include "files/filetext.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "search/findnext.h"
#include "search/searchstate.h"

#include <QDir>

#include <optional>

namespace {
// The most failed files the final message names one by one.
constexpr int NamedFailuresLimit = 20;

// Reads a file into the buffer; the reason when it cannot.
std::optional<QString> ReadReplaceBuffer(MemoryEditor &buffer, const QString &path)
{
    const FileReadResult file = ReadWholeFile(path, GlobalReplaceSizeLimit);
    if (file.SpecialFile)
        return QStringLiteral("not a regular file");
    if (!file.Opened)
        return QStringLiteral("cannot be opened");
    if (file.Size > GlobalReplaceSizeLimit)
        return QStringLiteral("larger than 64K");
    SetFileText(buffer, file.Bytes);
    buffer.SetSelStart(0);
    return std::nullopt;
}

// Writes the buffer back in the file's own encoding; the reason when it
// cannot.
std::optional<QString> WriteReplaceBuffer(const MemoryEditor &buffer, const QString &path)
{
    const FileWriteResult written =
        WriteWholeFile(path, EncodedBytes(SavedFileText(buffer.Text()), buffer.Encoding()));
    if (!written.Opened)
        return QStringLiteral("read only");
    if (!written.Written)
        return written.Error;
    return std::nullopt;
}

QString FailureLines(const QList<GlobalReplaceFailure> &failures)
{
    QString lines;
    const int named = qMin(int(failures.size()), NamedFailuresLimit);
    for (int n = 0; n < named; ++n)
        lines +=
            CrLf + failures[n].Path + QStringLiteral(" (") + failures[n].Reason + QLatin1Char(')');
    if (failures.size() > named)
        lines += QStringLiteral("\r\nand %1 more.").arg(failures.size() - named);
    return lines;
}

// What became of one file: changed, left alone for want of a match, or
// left as it was for the reason given.
struct FileOutcome {
    bool Changed = false;
    std::optional<QString> Failure;
};

FileOutcome ReplaceInFile(SearchState &search, MemoryEditor &buffer, const QString &path,
                          const QString &findText, const QString &replacement)
{
    if (std::optional<QString> failure = ReadReplaceBuffer(buffer, path))
        return FileOutcome{false, failure};
    const TextEncoding encoding = buffer.Encoding().Kind;
    if (ReplaceAllInBuffer(search, buffer, DocumentText(findText, encoding),
                           DocumentText(replacement, encoding)) == 0)
        return FileOutcome{};
    if (std::optional<QString> failure = WriteReplaceBuffer(buffer, path))
        return FileOutcome{false, failure};
    return FileOutcome{true, std::nullopt};
}

// A multi-line box's text with the document's CR LF line ends. Each file
// takes it in its own encoding.
QString BoxDocumentText(const QString &boxText)
{
    return QString(boxText).replace(QLatin1Char('\n'), CrLf);
}

} // namespace

QStringList GlobalReplacePaths(const QString &folder, const QStringList &names)
{
    QString prefix = folder;
    if (!QDir(folder).isRoot() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(prefix + name);
    return paths;
}

GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform,
                                     const QStringList &paths, const QString &findText,
                                     const QString &replacement, bool matchCase,
                                     const GlobalReplaceProgress &progress)
{
    search.MatchCase = matchCase ? 1 : 0;
    GlobalReplaceResult result;
    result.Chosen = int(paths.size());
    MemoryEditor buffer;
    BusyPointer busy(platform);
    for (const QString &path : paths) {
        const FileOutcome outcome = ReplaceInFile(search, buffer, path, findText, replacement);
        if (outcome.Failure)
            result.Failures.append(GlobalReplaceFailure{path, *outcome.Failure});
        if (outcome.Changed)
            ++result.Changed;
        ++result.Done;
        if (progress && !progress(result.Done, result.Chosen)) {
            result.Cancelled = result.Done < result.Chosen;
            break;
        }
    }
    return result;
}

QString GlobalReplaceReport(const GlobalReplaceResult &result)
{
    if (result.Chosen == 0)
        return QStringLiteral("No file was chosen, so no text was replaced.");
    if (result.Failures.isEmpty() && !result.Cancelled)
        return GlobalReplaceDoneMessage;
    QString report =
        QStringLiteral("Files changed: %1 of %2.").arg(result.Changed).arg(result.Chosen);
    if (result.Cancelled)
        report += QStringLiteral("\r\nThe run was cancelled after %1 of %2 files; the files "
                                 "after them were left as they were.")
                      .arg(result.Done)
                      .arg(result.Chosen);
    if (!result.Failures.isEmpty())
        report += QStringLiteral("\r\nThese files could not be read or written and were left "
                                 "as they were:") +
                  FailureLines(result.Failures);
    return report;
}

GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform, const QString &folder,
                                     const QStringList &names, const GlobalReplaceFields &fields,
                                     const GlobalReplaceProgress &progress)
{
    return RunGlobalReplace(search, platform, GlobalReplacePaths(folder, names),
                            BoxDocumentText(fields.FindText), BoxDocumentText(fields.Replacement),
                            fields.MatchCase, progress);
}
