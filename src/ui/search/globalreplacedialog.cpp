/*
 * Lets the user pick files in a drive, folder and file list, and runs a replace over them or
 * undoes the last one. A change of drive or folder goes through ShowFolder, which keeps the file
 * list on the folder actually shown. Both runs work on the same backup folder and end in Report,
 * which updates the buttons before it shows the outcome. The Match Case setting is shared with the
 * rest of the program through the context, which must outlive the dialog.
 */
#include "ui/search/globalreplacedialog.h"

#include "files/statefolder.h"
#include "program/programstate.h"
#include "search/globalreplace.h"
#include "search/replacebackup.h"
#include "search/replacemanifest.h"
#include "search/undoreplace.h"
#include "ui/files/drivelist.h"
#include "ui/files/filelist.h"
#include "ui/files/folderlist.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"
#include "ui/search/replaceprogress.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace {
const QString HtmlPattern = QStringLiteral("*.html;*.htm");

QPlainTextEdit *MakeSearchTextBox(const char *name, QWidget *parent)
{
    QPlainTextEdit *box = MakeMultiLineBox(name, parent);
    box->setFixedHeight(60);
    return box;
}
} // namespace

GlobalReplaceDialog::GlobalReplaceDialog(AppContext &context, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_backupFolder(StateFolder())
{
    setObjectName(QStringLiteral("GlobalReplace"));
    setWindowTitle(QStringLiteral("Global Find and Replace"));

    QLabel *explanation = MakeLabel(
        "Label1",
        QStringLiteral(
            "You can replace text in more than one HTML document by entering in the text "
            "to find and replace in the input boxes below.  In the file list to the right, "
            "select the files you wish to perform the operation on and then click the "
            "'Replace' button."),
        this);
    explanation->setWordWrap(true);
    FindBox = MakeSearchTextBox("Text1", this);
    ReplaceBox = MakeSearchTextBox("Text2", this);
    MatchCaseCheck = MakeCheckBox("Check1", QStringLiteral("Match &Case"), this);
    Drives = Named(new DriveList(this), "Drive1");
    Folders = Named(new FolderList(this), "Dir1");
    Files = Named(new FileList(this), "File1");
    // Lets several files be chosen with Shift and Ctrl; a run takes all of them.
    Files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_buttons =
        MakeDialogButtons(this, {"Command1", "Command2", nullptr, QStringLiteral("&Replace")});
    UndoButton = MakeButton("UndoLastReplace", QStringLiteral("&Undo Last Replace"), this);

    auto *texts = new QVBoxLayout;
    texts->addWidget(MakeCaption(QStringLiteral("Replace this text:"), FindBox));
    texts->addWidget(FindBox);
    texts->addWidget(MakeCaption(QStringLiteral("With this text:"), ReplaceBox));
    texts->addWidget(ReplaceBox);
    texts->addWidget(MatchCaseCheck);
    texts->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_buttons.Ok);
    buttons->addWidget(m_buttons.Cancel);
    buttons->addWidget(UndoButton);
    texts->addLayout(buttons);
    auto *files = new QVBoxLayout;
    files->addWidget(Drives);
    files->addWidget(Folders, 1);
    files->addWidget(Files, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(texts, 1);
    columns->addLayout(files, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(columns, 1);
    setMinimumSize(620, 420);

    Files->SetPattern(HtmlPattern);
    const QString working = m_context.State.Settings.WorkingDirectory;
    // The lists are filled before their signals are connected, so nothing sent during this set-up
    // reaches ShowFolder, and the dialog opens on the working directory, not on the root of its
    // drive.
    Drives->SetDrive(working);
    ShowFolder(working);
    ShowWhetherUndoable();

    // A click is written to the shared search state at once, as 1 or 0, and so stays even if the
    // dialog is then cancelled.
    connect(MatchCaseCheck, &QCheckBox::clicked, this,
            [this](bool checked) { m_context.State.Search.MatchCase = checked ? 1 : 0; });
    connect(Drives, &DriveList::driveChanged, this,
            [this](const QString &root) { ShowFolder(root); });
    connect(Folders, &FolderList::pathChanged, this, &GlobalReplaceDialog::ShowFolder);
    ReportRefusedFolders(*Folders, m_context.Os);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &GlobalReplaceDialog::ReplaceInChosenFiles);
    connect(UndoButton, &QPushButton::clicked, this, &GlobalReplaceDialog::UndoLastRun);
}

GlobalReplaceFields GlobalReplaceDialog::Fields() const
{
    GlobalReplaceFields fields;
    fields.FindText = FindBox->toPlainText();
    fields.Replacement = ReplaceBox->toPlainText();
    fields.MatchCase = MatchCaseCheck->isChecked();
    return fields;
}

void GlobalReplaceDialog::SetFields(const GlobalReplaceFields &fields)
{
    FindBox->setPlainText(fields.FindText);
    ReplaceBox->setPlainText(fields.Replacement);
    // setChecked() emits no clicked signal, so filling the fields leaves the shared Match Case
    // setting alone.
    MatchCaseCheck->setChecked(fields.MatchCase);
}

// A folder that cannot be shown (a drive that is not ready) is ignored.
void GlobalReplaceDialog::ShowFolder(const QString &folder)
{
    // When the folder list reports a change, its path already equals the argument, so SetPath is
    // skipped and only the file list is brought up to date. If SetPath refuses a folder, the file
    // list keeps the old one.
    if (folder != Folders->Path() && !Folders->SetPath(folder))
        return;
    // Takes the path from the folder list, not from the argument, so both lists name the same
    // folder.
    Files->SetPath(Folders->Path());
}

void GlobalReplaceDialog::ReplaceInChosenFiles()
{
    // The names are taken before the run begins, because the progress dialog handles waiting
    // events during it.
    const QStringList names = Files->SelectedNames();
    // The bar is made at the run's first step, after the question the run
    // may ask before it starts, which the bar would otherwise cover.
    std::optional<ReplaceProgress> progress;
    // Handed to the run as its progress callback. It returns false once the user has pressed
    // Cancel on the bar. It refers to the local progress, so it must not be kept beyond this call.
    const auto step = [this, &progress](int done, int total) {
        if (!progress)
            progress.emplace(total, this);
        return (*progress)(done, total);
    };
    const ReplaceBackupPlace backup{m_backupFolder};
    const GlobalReplaceResult result = RunGlobalReplace(
        m_context.State.Search, m_context.Os, Folders->Path(), names, Fields(), step, &backup);
    // The bar must also be gone before Report opens its message.
    progress.reset(); // a run the backup stopped leaves the bar short of its end
    // A declined run shows no message and leaves the Cancel caption as it was.
    if (!result.Declined)
        Report(GlobalReplaceReport(result));
}

void GlobalReplaceDialog::UndoLastRun()
{
    // The undo comes first and its result is made into text; Report then looks at the backup
    // folder again, so the button shows what is left to undo.
    Report(UndoReplaceReport(UndoLastReplace(m_context.Os, m_backupFolder)));
}

// Once a run or an undo has been tried, the dialog's Cancel has nothing
// left to cancel.
void GlobalReplaceDialog::Report(const QString &message)
{
    // Done before the message, so that the buttons are already right while it is open.
    ShowWhetherUndoable();
    m_buttons.Cancel->setText(QStringLiteral("&Done"));
    m_context.Os.ShowMessage(message);
}

void GlobalReplaceDialog::ShowWhetherUndoable()
{
    UndoButton->setEnabled(HasReplaceToUndo(m_backupFolder));
}

void ShowGlobalReplace(AppContext &context, QWidget *parent)
{
    // The dialog lives only for this call, so its fields do not carry over to the next opening.
    GlobalReplaceDialog dialog(context, parent);
    dialog.exec();
}
