#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class DriveList;
class FolderList;
class Platform;
class QLineEdit;
struct PreferencesState;

// "Choose Directory": a folder typed or picked in the folder list, whose
// drive list moves the folder list to another volume. OK makes the path of
// the text box ChosenFolder, once it names a folder that is there.
class FolderChooserDialog : public CentredDialog {
    Q_OBJECT
public:
    FolderChooserDialog(PreferencesState &preferences, Platform &platform,
                        QWidget *parent = nullptr);

private:
    void ChangeDrive(const QString &root);
    void Confirm();

    PreferencesState &m_preferences;
    Platform &m_platform;
    DialogButtons m_buttons;

    QLineEdit *PathBox;
    FolderList *Folders;
    DriveList *Drives;
};

// Shows the folder chooser modally; the chosen folder, or empty after a
// cancel (also held in ChosenFolder).
QString ShowFolderChooser(PreferencesState &preferences, Platform &platform, QWidget *parent);
