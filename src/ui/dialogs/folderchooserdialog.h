#pragma once

#include "ui/kit/centreddialog.h"

class DriveList;
class FolderList;
class Platform;
class QLineEdit;
class QPushButton;
struct PreferencesState;

// "Choose Directory": a folder typed or picked in the folder list, whose
// drive list moves the folder list to another volume. OK makes the path of
// the text box ChosenFolder, once it names a folder that is there.
class FolderChooserDialog : public CentredDialog {
    Q_OBJECT
public:
    FolderChooserDialog(PreferencesState &preferences, Platform &platform,
                        QWidget *parent = nullptr);

    QLineEdit *PathBox;
    FolderList *Folders;
    DriveList *Drives;
    QPushButton *OkButton;
    QPushButton *CancelButton;

private:
    void ChangeDrive(const QString &root);
    void Confirm();

    PreferencesState &m_preferences;
    Platform &m_platform;
};

// Shows the folder chooser modally; the chosen folder, or empty after a
// cancel (also held in ChosenFolder).
QString ShowFolderChooser(PreferencesState &preferences, Platform &platform, QWidget *parent);
