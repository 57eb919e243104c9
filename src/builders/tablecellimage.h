#pragma once

#include <QString>

class Platform;
struct FileState;
struct SettingsValues;

inline const QString TableImageFilter =
    QStringLiteral("All Files (*.*)|*.*|"
                   "Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
                   "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg");

// "&Insert Image...": browses for an image in the image directory with
// "Graphics Files" preselected. On a choice the image directory moves to
// the chosen file's folder and the result is the IMG tag of the file's
// name, in its own case (file systems here tell "Logo.GIF" from
// "logo.gif"); a cancel gives an empty text and changes nothing.
QString BrowseForCellImage(FileState &files, SettingsValues &settings, Platform &platform);
