#include "ui/dialogs/backgroundsounddialog.h"

#include "dialogs/mediatags.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/loopbox.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int HintWidth = 340;
}

BackgroundSoundDialog::BackgroundSoundDialog(AppContext &context, Editor *activeEditor,
                                             QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("BGSound"));
    setWindowTitle(QStringLiteral("Background Sound"));
    FileBox = MakeTextBox("Text1", this);
    BrowseButton = MakeButton("Command1", QStringLiteral("&Browse..."), this);
    LoopList = new LoopBox("Combo1", this);
    Hint = MakeLabel("Label3",
                     QStringLiteral("For inserting sounds that work with ALL browsers use the "
                                    "'Embedded Object' function in the 'Insert HTML' pull-down "
                                    "menu."),
                     this);
    Hint->setWordWrap(true);
    Hint->setFixedWidth(HintWidth);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(FileBox);
    fileRow->addWidget(BrowseButton);
    auto *loopRow = new QHBoxLayout;
    loopRow->addWidget(MakeCaption(QStringLiteral("Loop:"), LoopList));
    loopRow->addWidget(LoopList);
    loopRow->addStretch();
    auto *fields = new QVBoxLayout;
    fields->addWidget(
        MakeCaption(QStringLiteral("Enter the filename of the background sound:"), FileBox));
    fields->addLayout(fileRow);
    fields->addLayout(loopRow);
    fields->addWidget(Hint);
    fields->addStretch();

    OkButton = MakeButton("Command2", QStringLiteral("&OK"), this);
    CancelButton = MakeButton("Command3", QStringLiteral("&Cancel"), this);
    HelpButton = MakeDialogHelpButton(this);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtonColumn({OkButton, CancelButton}, HelpButton));

    MakeOkFields(OkButton, {FileBox, LoopList->lineEdit()});
    connect(BrowseButton, &QPushButton::clicked, this, &BackgroundSoundDialog::Browse);
    connect(OkButton, &QPushButton::clicked, this, &BackgroundSoundDialog::Confirm);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    FileBox->setFocus();
}

BackgroundSoundFields BackgroundSoundDialog::Fields() const
{
    return {FileBox->text(), LoopList->Entry()};
}

void BackgroundSoundDialog::SetFields(const BackgroundSoundFields &fields)
{
    FileBox->setText(fields.File);
    LoopList->SetEntry(fields.Loop);
}

void BackgroundSoundDialog::Browse()
{
    FileBox->setText(
        BrowseForBackgroundSound(m_context.State.Files, m_context.State.Settings, m_context.Os));
}

void BackgroundSoundDialog::Confirm()
{
    ConfirmTagDialog(*this, m_context, m_editor, BuildBackgroundSound(Fields()));
}

void ShowBackgroundSound(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    BackgroundSoundDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
