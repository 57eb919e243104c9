#pragma once

#include <QString>
#include <QStringList>

class Platform;
struct FileState;
struct SettingsValues;

// The fields of the Advanced Inline Image dialog. The loop and start
// choices are the entries chosen from their lists (-1 for none): text typed
// into those boxes without choosing is not used.
struct VideoFields {
    QString Clip;
    QString ClipDirectory;
    int LoopChoice = -1;
    int StartChoice = -1;
    bool Controls = false;
    bool ServerMap = false;
    bool ClientMap = false;
    QString MapName;
};

// What the dialog's OK hands to the image dialog.
struct VideoAttributesResult {
    QString VideoAttributes;
    QString ImageMapAttribute;
};

// The entries of the loop and start lists, as shown.
QStringList LoopItems();
QStringList StartItems();

// " LOOP=" or " START=" with the chosen entry's value, or empty. The
// entries with blanks are written as single tokens ("INFINITE",
// "FILEOPEN,MOUSEOVER"), since an unquoted value ends at a blank.
QString LoopPiece(int choice);
QString StartPiece(int choice);

// The server-side map attribute that checking "ISMAP" sets at once.
inline const QString ServerMapAttribute = QStringLiteral(" ISMAP");

// The DYNSRC group for a clip (empty without one) and the map attribute
// of the checked map box, empty when neither is checked.
VideoAttributesResult BuildVideoAttributes(const VideoFields &fields);

// The clip browse button: browses in the image directory with "AVI Files"
// preselected; the chosen file's name in its own case, or nothing after a
// cancel. The image directory stays as it was.
QString BrowseForVideoClip(FileState &files, const SettingsValues &settings, Platform &platform);
