/*
 * Lets the user settle on a folder through three linked controls: a text box, a folder list and a
 * drive list. Choices flow from the drive list to the folder list and on to the text box, and the
 * text box alone decides what OK takes. The result is returned through the shared
 * PreferencesState, which is emptied when the dialog is built and filled in on a successful
 * confirm. The folder list's path is the reference point to which the drive list returns after a
 * failed change.
 */
#include "ui/dialogs/folderchooserdialog.h"

#include "core/platform.h"
#include "settings/fieldchecks.h"
#include "settings/preferencesstate.h"
#include "shell/filebrowser.h"
#include "ui/files/drivelist.h"
#include "ui/files/folderlist.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FolderChooserDialog::FolderChooserDialog(PreferencesState &preferences, Platform &platform,
                                         QWidget *parent)
    : CentredDialog(parent), m_preferences(preferences), m_platform(platform)
{
    setObjectName(QStringLiteral("DirForm"));
    setWindowTitle(QStringLiteral("Choose Directory"));
    // Clearing first is what makes a cancel recognisable: ShowFolderChooser returns this field
    // whatever way the dialog closed, so an old value would look like a new choice.
    m_preferences.ChosenFolder.clear();

    PathBox = AccessiblyNamed(MakeTextBox("Text1", this), QStringLiteral("Folder"));
    PathBox->setMinimumWidth(300);
    Folders = Named(new FolderList(this), "Dir1");
    Drives = Named(new DriveList(this), "Drive1");
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", nullptr});

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_buttons.Ok);
    buttons->addWidget(m_buttons.Cancel);
    buttons->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(PathBox, 0, 0);
    layout->addWidget(Folders, 1, 0);
    layout->addWidget(Drives, 2, 0);
    layout->addLayout(buttons, 0, 1, 3, 1);
    setMinimumHeight(320);

    // The three controls are brought into step by hand here, before the signals are connected. The
    // text box shows native separators, so on Windows a path such as C:/Pages/Art appears as
    // C:\Pages\Art.
    Folders->SetPath(QDir::currentPath());
    Drives->SetDrive(Folders->Path());
    PathBox->setText(QDir::toNativeSeparators(Folders->Path()));

    connect(Folders, &FolderList::pathChanged, this,
            [this](const QString &path) { PathBox->setText(QDir::toNativeSeparators(path)); });
    connect(Drives, &DriveList::driveChanged, this, &FolderChooserDialog::ChangeDrive);
    ReportRefusedFolders(*Folders, m_platform);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FolderChooserDialog::Confirm);
}

// A drive that cannot be listed is reported; the folder list, and the
// drive list with it, stay where they were.
void FolderChooserDialog::ChangeDrive(const QString &root)
{
    // SetPath() reports whether the folder list could move. The text box is updated only on
    // success, so it never shows the root of a refused drive.
    if (Folders->SetPath(root)) {
        PathBox->setText(QDir::toNativeSeparators(Folders->Path()));
        return;
    }
    m_platform.Beep();
    m_platform.ShowMessage(DriveFailureMessage(DriveFailureOf(root)));
    // The drive list already shows the drive the user picked, so it is set back to the one the
    // folder list is still on.
    Drives->SetDrive(Folders->Path());
}

// A typed folder that is not there is named and left in the box to mend.
void FolderChooserDialog::Confirm()
{
    // The check is made on the text, not on the folder list, because typing in the box does not
    // move the list.
    const QString problem = FolderProblem(PathBox->text());
    if (!problem.isEmpty()) {
        m_platform.ShowMessage(problem, MessageButtons::Ok, MessageIcon::Warning);
        PathBox->setFocus();
        PathBox->selectAll();
        return;
    }
    // The text is stored as it stands in the box, without converting the separators back to Qt's
    // forward slashes.
    m_preferences.ChosenFolder = PathBox->text();
    accept();
}

QString ShowFolderChooser(PreferencesState &preferences, Platform &platform, QWidget *parent)
{
    FolderChooserDialog dialog(preferences, platform, parent);
    dialog.exec();
    return preferences.ChosenFolder;
}
