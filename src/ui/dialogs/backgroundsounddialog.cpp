/*
 * Collects a sound file and a loop count for a BGSOUND tag. The file name can be typed or filled
 * in by Browse(), which writes into the same box, so Fields() reads only the widgets and needs no
 * record of where the name came from. Outcome() passes those fields to BuildBackgroundSound to
 * make the tag.
 */
#include "ui/dialogs/backgroundsounddialog.h"

#include "dialogs/mediatags.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/loopbox.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int HintWidth = 340;
}

BackgroundSoundDialog::BackgroundSoundDialog(AppContext &context, Editor *activeEditor,
                                             QWidget *parent)
    : TagDialog(context, activeEditor, parent)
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
    // The fixed width gives the wrapped hint a definite place to break; its long sentence then
    // takes several lines instead of widening the dialog.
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

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons({"Command2", "Command3"}));

    // The loop list takes part through its inner line edit, the widget that receives what is typed
    // there.
    MakeOkFields(OkButton(), {FileBox, LoopList->lineEdit()});
    connect(BrowseButton, &QPushButton::clicked, this, &BackgroundSoundDialog::Browse);
    FileBox->setFocus();
}

BackgroundSoundFields BackgroundSoundDialog::Fields() const
{
    // Filled by position, file first and loop second, so this must follow the order in which
    // BackgroundSoundFields declares its members.
    return {FileBox->text(), LoopList->Entry()};
}

void BackgroundSoundDialog::SetFields(const BackgroundSoundFields &fields)
{
    FileBox->setText(fields.File);
    LoopList->SetEntry(fields.Loop);
}

void BackgroundSoundDialog::Browse()
{
    // Whatever the browse returns replaces the box's text, and the settings and file state it is
    // given belong to the program, not to this dialog.
    FileBox->setText(
        BrowseForBackgroundSound(Context().State.Files, Context().State.Settings, Context().Os));
}

TagOutcome BackgroundSoundDialog::Outcome() const
{
    return BuildBackgroundSound(Fields());
}

void ShowBackgroundSound(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    BackgroundSoundDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
