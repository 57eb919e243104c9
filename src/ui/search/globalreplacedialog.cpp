#include "ui/search/globalreplacedialog.h"

#include "core/latin1text.h"
#include "program/programstate.h"
#include "search/globalreplace.h"
#include "ui/widgets/drivelist.h"
#include "ui/widgets/filelist.h"
#include "ui/widgets/folderlist.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString HtmlPattern = QStringLiteral("*.html;*.htm");

// A multi-line box's text with the document's CR LF line ends.
QString BoxText(const QPlainTextEdit *box)
{
    return ToDocumentText(box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

QPlainTextEdit *MakeTextBox(QWidget *parent, const char *name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setTabChangesFocus(true);
    box->setFixedHeight(60);
    return box;
}
} // namespace

GlobalReplaceDialog::GlobalReplaceDialog(AppContext &context, QWidget *parent)
    : CentredDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("GlobalReplace"));
    setWindowTitle(QStringLiteral("Global Find and Replace"));

    auto *explanation = new QLabel(
        QStringLiteral("You can replace text in more than one HTML document by entering in the text "
                       "to find and replace in the input boxes below.  In the file list to the right, "
                       "select the files you wish to perform the operation on and then click the "
                       "'Replace' button."),
        this);
    explanation->setWordWrap(true);
    FindBox = MakeTextBox(this, "Text1");
    ReplaceBox = MakeTextBox(this, "Text2");
    auto *findLabel = new QLabel(QStringLiteral("Replace this text:"), this);
    findLabel->setBuddy(FindBox);
    auto *replaceLabel = new QLabel(QStringLiteral("With this text:"), this);
    replaceLabel->setBuddy(ReplaceBox);
    MatchCaseCheck = new QCheckBox(QStringLiteral("Match &Case"), this);
    MatchCaseCheck->setObjectName(QStringLiteral("Check1"));
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ReplaceButton = new QPushButton(QStringLiteral("&Replace"), this);
    ReplaceButton->setObjectName(QStringLiteral("Command1"));
    CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("Command2"));

    auto *texts = new QVBoxLayout;
    texts->addWidget(findLabel);
    texts->addWidget(FindBox);
    texts->addWidget(replaceLabel);
    texts->addWidget(ReplaceBox);
    texts->addWidget(MatchCaseCheck);
    texts->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(CancelButton);
    texts->addLayout(buttons);
    auto *files = new QVBoxLayout;
    files->addWidget(Drive1);
    files->addWidget(Dir1, 1);
    files->addWidget(File1, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(texts, 1);
    columns->addLayout(files, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(columns, 1);
    setMinimumSize(620, 420);

    File1->SetPattern(HtmlPattern);
    const QString working = m_context.State.Settings.WorkingDirectory;
    Drive1->SetDrive(working);
    ShowFolder(working);

    connect(MatchCaseCheck, &QCheckBox::clicked, this,
            [this](bool checked) { m_context.State.Search.MatchCase = checked ? 1 : 0; });
    connect(Drive1, &DriveList::driveChanged, this, [this](const QString &root) { ShowFolder(root); });
    connect(Dir1, &FolderList::pathChanged, this, &GlobalReplaceDialog::ShowFolder);
    connect(ReplaceButton, &QPushButton::clicked, this, &GlobalReplaceDialog::ReplaceInChosenFiles);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// A folder that cannot be shown (a drive that is not ready) is ignored.
void GlobalReplaceDialog::ShowFolder(const QString &folder)
{
    if (folder != Dir1->Path() && !Dir1->SetPath(folder))
        return;
    File1->SetPath(Dir1->Path());
}

void GlobalReplaceDialog::ReplaceInChosenFiles()
{
    const QStringList paths = GlobalReplacePaths(Dir1->Path(), File1->SelectedNames());
    GlobalReplaceFiles(m_context.State.Search, m_context.Os, paths, BoxText(FindBox),
                       BoxText(ReplaceBox), MatchCaseCheck->isChecked());
    CancelButton->setText(QStringLiteral("&Done"));
    m_context.Os.ShowMessage(GlobalReplaceDoneMessage);
}
