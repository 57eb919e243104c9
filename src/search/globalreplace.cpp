#include "search/globalreplace.h"

#include "core/busypointer.h"
#include "core/latin1text.h"
#include "core/memoryeditor.h"
#include "core/platform.h"
#include "files/filemessages.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "search/findnext.h"
#include "search/searchstate.h"

#include <QDir>

namespace {
// Reads a file into the buffer; false (after its message) when it cannot.
bool ReadReplaceBuffer(MemoryEditor &buffer, const QString &path, Platform &platform)
{
    const FileReadResult file = ReadWholeFile(path, GlobalReplaceSizeLimit);
    if (!file.Opened) {
        platform.ShowMessage(CannotOpenFileMessage + path);
        return false;
    }
    if (file.Size > GlobalReplaceSizeLimit) {
        platform.ShowMessage(GlobalReplaceTooLargeMessage);
        return false;
    }
    buffer.SetText(FromDocumentBytes(file.Bytes));
    buffer.SetSelStart(0);
    return true;
}

bool WriteReplaceBuffer(const MemoryEditor &buffer, const QString &path, Platform &platform)
{
    const FileWriteResult written =
        WriteWholeFile(path, ToDocumentBytes(SavedFileText(buffer.Text())));
    if (!written.Opened)
        platform.ShowMessage(ReadOnlyFileMessage);
    else if (!written.Written)
        platform.ShowMessage(written.Error, MessageButtons::Ok, MessageIcon::Warning);
    return written.Written;
}

// A multi-line box's text with the document's CR LF line ends.
QString BoxDocumentText(const QString &boxText)
{
    return ToDocumentText(QString(boxText).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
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

int GlobalReplaceFiles(SearchState &search, Platform &platform, const QStringList &paths,
                       const QString &findText, const QString &replacement, bool matchCase)
{
    search.MatchCase = matchCase ? 1 : 0;
    MemoryEditor buffer;
    int rewritten = 0;
    BusyPointer busy(platform);
    for (const QString &path : paths) {
        if (!ReadReplaceBuffer(buffer, path, platform))
            continue;
        if (ReplaceAllInBuffer(search, buffer, findText, replacement) == 0)
            continue;
        if (WriteReplaceBuffer(buffer, path, platform))
            ++rewritten;
    }
    return rewritten;
}

int GlobalReplaceChosenFiles(SearchState &search, Platform &platform, const QString &folder,
                             const QStringList &names, const GlobalReplaceFields &fields)
{
    return GlobalReplaceFiles(search, platform, GlobalReplacePaths(folder, names), BoxDocumentText(fields.FindText),
                              BoxDocumentText(fields.Replacement), fields.MatchCase);
}
