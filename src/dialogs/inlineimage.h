#pragma once

#include "dialogs/tagoutcome.h"

#include <QString>
#include <QStringList>

#include <vector>

class Platform;
struct FileState;
struct LinkState;
struct SettingsValues;

// The fields of the Insert Inline Image dialog, as typed.
struct ImageFields {
    QString File;
    QString Directory;
    QString Alt;
    QString LowRes;
    QString Height;
    QString Width;
    QString HorizontalSpace;
    QString VerticalSpace;
    QString Border;
    // The image is wrapped in a link to LinkAddress.
    bool Linked = false;
    QString LinkAddress;
};

// Where the alignment preview puts the new image beside the existing item
// on the line and its neighbouring text.
enum class AlignPlacement {
    None,
    TopAtItemTop,
    MiddleAtTextMiddle,
    BottomAtBaseline,
    LeftMargin,
    RightMargin,
    TopAtTextTop,
    MiddleAtItemMiddle,
    BottomAtItemBottom,
};

// One entry of the alignment list.
struct ImageAlignment {
    QString Item;
    // With its leading blank; empty for "None".
    QString Attribute;
    QString Description;
    AlignPlacement Placement;
};

// The alignment list in its order, "None" first.
const std::vector<ImageAlignment> &ImageAlignments();

// The items of an alignment list, as the list shows them.
QStringList AlignmentItems(const std::vector<ImageAlignment> &alignments);

// The directory as the start of a path: empty stays empty, a trailing "\"
// becomes "/", and a directory not ending in "/" gets one. Only the last
// character is looked at.
QString DirectoryPrefix(const QString &directory);

// The IMG tag with its attributes in a fixed order, after the directory,
// the low-resolution image and the video attributes; wrapped in a link when
// the link box is checked. The alignment, map and video texts come from
// the shared attribute state.
TagOutcome BuildImageTag(const ImageFields &fields, const LinkState &attributes);

// The image file and low-resolution image browse buttons: browses in the
// image directory with "Graphics Files" preselected. Returns the chosen
// file's name in its own case (file systems here tell case apart), or
// nothing after a cancel; a chosen file moves the image directory to its
// folder.
QString BrowseForInlineImage(FileState &files, SettingsValues &settings, Platform &platform);

// The link browse button: browses in the working directory with "HTML
// Files" preselected and then points the image directory at the working
// directory. Returns the chosen file's name, or nothing after a cancel.
QString BrowseForImageLink(FileState &files, SettingsValues &settings, Platform &platform);
