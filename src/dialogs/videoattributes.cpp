/*
 * Turns the choices of the video dialog into HTML attribute text and supplies the entries of its
 * two lists. One table per list pairs the shown item with the written value, so an index chosen
 * from LoopItems or StartItems is also the index that LoopPiece or StartPiece looks up.
 * BuildVideoAttributes joins those pieces to the clip's path and works out the map attribute
 * whether or not there is a clip.
 */
#include "dialogs/videoattributes.h"

#include "dialogs/inlineimage.h"
#include "files/browsefile.h"
#include "settings/settingsvalues.h"

namespace {
struct ListEntry {
    const char *Item;
    const char *Value;
};

const ListEntry LoopEntries[] = {
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"10", "10"},
    {"Infinite Loop", "INFINITE"},
};

const ListEntry StartEntries[] = {
    {"FileOpen", "FileOpen"},
    {"MouseOver", "MouseOver"},
    {"FileOpen and MouseOver", "FILEOPEN,MOUSEOVER"},
};

const QString ClipFilter = QStringLiteral("All Files (*.*)|*.*|AVI Files (*.avi)|*.avi");
// Counted from 1: the second pair of ClipFilter, "AVI Files".
constexpr int AviFilesEntry = 2;

template <std::size_t N>
QStringList ItemsOf(const ListEntry (&entries)[N])
{
    QStringList items;
    for (const ListEntry &entry : entries)
        items << QLatin1String(entry.Item);
    return items;
}

template <std::size_t N>
QString PieceOf(const char *name, const ListEntry (&entries)[N], int choice)
{
    // No choice (-1) and an index past the table both give an empty piece. For StartEntries, 2
    // gives " START=FILEOPEN,MOUSEOVER" and 3 gives nothing.
    if (choice < 0 || choice >= int(N))
        return {};
    return QLatin1String(name) + QLatin1String(entries[choice].Value);
}

QString MapAttribute(const VideoFields &fields)
{
    // Tested first, so the client-side map wins when both flags are set and ISMAP is then left
    // out.
    if (fields.ClientMap)
        return QStringLiteral(" USEMAP=\"#") + fields.MapName + QLatin1Char('"');
    return fields.ServerMap ? ServerMapAttribute : QString();
}
} // namespace

QStringList LoopItems()
{
    return ItemsOf(LoopEntries);
}

QStringList StartItems()
{
    return ItemsOf(StartEntries);
}

QString LoopPiece(int choice)
{
    return PieceOf(" LOOP=", LoopEntries, choice);
}

QString StartPiece(int choice)
{
    return PieceOf(" START=", StartEntries, choice);
}

VideoAttributesResult BuildVideoAttributes(const VideoFields &fields)
{
    VideoAttributesResult result;
    result.ImageMapAttribute = MapAttribute(fields);
    // Loop, start and controls belong to the clip, so without one none of them is written. With a
    // clip, LoopChoice 10, StartChoice -1 and Controls set, the DYNSRC value is followed by "
    // LOOP=INFINITE CONTROLS".
    if (!fields.Clip.isEmpty())
        result.VideoAttributes =
            QStringLiteral(" DYNSRC=\"") + DirectoryPrefix(fields.ClipDirectory) + fields.Clip +
            QLatin1Char('"') + LoopPiece(fields.LoopChoice) + StartPiece(fields.StartChoice) +
            (fields.Controls ? QStringLiteral(" CONTROLS") : QString());
    return result;
}

QString BrowseForVideoClip(FileState &files, const SettingsValues &settings, Platform &platform)
{
    return BrowsedName(
        BrowseFileIn(files, platform, ClipFilter, AviFilesEntry, settings.ImageDirectory));
}
