/*
 * Collects video clip and image map settings and turns them into attribute text for the shared
 * link state. The constructor builds two frames and then connects their controls; Fields and
 * SetFields carry the values between the controls and a VideoFields. The two map boxes exclude
 * each other through their toggle handlers, which also change the shared map attribute while the
 * dialog is open. The video attribute is written only by Confirm, which replaces the map attribute
 * as well.
 */
#include "ui/dialogs/advancedimagedialog.h"

#include "dialogs/linkstate.h"
#include "dialogs/videoattributes.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int HintWidth = 320;
} // namespace

AdvancedImageDialog::AdvancedImageDialog(AppContext &context, QWidget *parent)
    : CentredDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("Video"));
    setWindowTitle(QStringLiteral("Advanced Inline Image"));
    auto *frames = new QVBoxLayout;
    frames->addWidget(BuildVideoFrame());
    frames->addWidget(BuildMapFrame());
    m_buttons = MakeDialogButtons(this, {"Command2", "Command1"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(MakeButtonColumn(m_buttons));
    // Comes last because it connects controls from both frames and the OK button, which must exist
    // by then.
    ConnectControls();
}

QGroupBox *AdvancedImageDialog::BuildVideoFrame()
{
    VideoFrame = MakeFrame("SSFrame1", QStringLiteral("Video"), this);
    ClipBox = MakeTextBox("Text1", VideoFrame);
    BrowseButton = MakeButton("Command3", QStringLiteral("&Browse..."), VideoFrame);
    ClipDirectoryBox = MakeTextBox("Text2", VideoFrame);
    Hint = MakeLabel("Label5",
                     QStringLiteral("In the Inline Image dialog box, be sure to include the "
                                    "filename for a graphic that will replace the video in "
                                    "browsers that don't support video."),
                     VideoFrame);
    Hint->setWordWrap(true);
    Hint->setFixedWidth(HintWidth);
    // The height of a wrapped label depends on its width, so it is computed for the fixed width of
    // 320 and then fixed too.
    Hint->setFixedHeight(Hint->heightForWidth(HintWidth));
    LoopList = MakeComboBox("Combo2", VideoFrame, ComboKind::Editable, LoopItems());
    StartList = MakeComboBox("Combo1", VideoFrame, ComboKind::Editable, StartItems());
    ControlsCheck = MakeCheckBox("SSCheck1", QStringLiteral("&VCR Controls"), VideoFrame);

    auto *clip = new QHBoxLayout;
    clip->addWidget(ClipBox);
    clip->addWidget(BrowseButton);
    auto *lists = new QFormLayout;
    lists->addRow(MakeCaption(QStringLiteral("Loop:"), LoopList), LoopList);
    lists->addRow(MakeCaption(QStringLiteral("Start:"), StartList), StartList);
    auto *layout = new QVBoxLayout(VideoFrame);
    layout->addWidget(MakeCaption(QStringLiteral("Enter filename of Video Clip:"), ClipBox));
    layout->addLayout(clip);
    layout->addWidget(
        MakeCaption(QStringLiteral("Directory where clip will reside:"), ClipDirectoryBox));
    layout->addWidget(ClipDirectoryBox);
    layout->addWidget(Hint);
    layout->addLayout(lists);
    layout->addWidget(ControlsCheck);
    return VideoFrame;
}

QGroupBox *AdvancedImageDialog::BuildMapFrame()
{
    MapFrame = MakeFrame("SSFrame2", QStringLiteral("ImageMap"), this);
    ServerMapCheck =
        MakeCheckBox("SSCheck3", QStringLiteral("ISMAP - Server Side ImageMap"), MapFrame);
    ClientMapCheck =
        MakeCheckBox("SSCheck2", QStringLiteral("USEMAP - Client Side ImageMap"), MapFrame);
    MapNameBox = MakeTextBox("Text7", MapFrame);
    MapNameCaption = Named(MakeCaption(QStringLiteral("Map name:"), MapNameBox), "Label15");
    // No toggled signal is sent for the initial unchecked state, so the name box and its caption
    // are disabled by hand to match it.
    MapNameBox->setEnabled(false);
    MapNameCaption->setEnabled(false);
    auto *name = new QHBoxLayout;
    name->addWidget(MapNameCaption);
    name->addWidget(MapNameBox);
    auto *layout = new QVBoxLayout(MapFrame);
    layout->addWidget(ServerMapCheck);
    layout->addWidget(ClientMapCheck);
    layout->addLayout(name);
    return MapFrame;
}

void AdvancedImageDialog::ConnectControls()
{
    MakeOkFields(m_buttons.Ok, {ClipBox, ClipDirectoryBox, LoopList->lineEdit(),
                                StartList->lineEdit(), ControlsCheck});
    // The activated signal comes from the user's choice and not from setCurrentIndex, which is why
    // SetFields stores the indexes itself.
    connect(LoopList, &QComboBox::activated, this, [this](int item) { m_loopChoice = item; });
    connect(StartList, &QComboBox::activated, this, [this](int item) { m_startChoice = item; });
    // Unlike activated, toggled is also sent when code changes a box. The two map handlers depend
    // on this to undo each other's choice.
    connect(ServerMapCheck, &QCheckBox::toggled, this, &AdvancedImageDialog::ChooseServerMap);
    connect(ClientMapCheck, &QCheckBox::toggled, this, &AdvancedImageDialog::ChooseClientMap);
    connect(BrowseButton, &QPushButton::clicked, this, &AdvancedImageDialog::BrowseClip);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &AdvancedImageDialog::Confirm);
}

VideoFields AdvancedImageDialog::Fields() const
{
    VideoFields fields;
    fields.Clip = ClipBox->text();
    fields.ClipDirectory = ClipDirectoryBox->text();
    // The stored index is passed on, not the text in the editable part of the list.
    fields.LoopChoice = m_loopChoice;
    fields.StartChoice = m_startChoice;
    fields.Controls = ControlsCheck->isChecked();
    fields.ServerMap = ServerMapCheck->isChecked();
    fields.ClientMap = ClientMapCheck->isChecked();
    fields.MapName = MapNameBox->text();
    return fields;
}

// The loop and start choices count as chosen from their lists.
void AdvancedImageDialog::SetFields(const VideoFields &fields)
{
    ClipBox->setText(fields.Clip);
    ClipDirectoryBox->setText(fields.ClipDirectory);
    LoopList->setCurrentIndex(fields.LoopChoice);
    StartList->setCurrentIndex(fields.StartChoice);
    m_loopChoice = fields.LoopChoice;
    m_startChoice = fields.StartChoice;
    ControlsCheck->setChecked(fields.Controls);
    // Setting these boxes runs the toggle handlers, so it can change the shared map attribute and
    // the name box's enabled state. Were both fields true, the client map would win: it is set
    // second and unchecks the server map.
    ServerMapCheck->setChecked(fields.ServerMap);
    ClientMapCheck->setChecked(fields.ClientMap);
    MapNameBox->setText(fields.MapName);
}

// The USEMAP box is cleared first, so that the ISMAP choice stands.
void AdvancedImageDialog::ChooseServerMap(bool checked)
{
    QString &map = m_context.State.Links.ImageMapAttribute;
    if (!checked) {
        map.clear();
        return;
    }
    // If USEMAP was checked, this runs ChooseClientMap(false), which clears the shared attribute
    // and disables the name box. Assigning the ISMAP text before this line would therefore lose
    // it.
    ClientMapCheck->setChecked(false);
    map = ServerMapAttribute;
}

// The map name box is there only for a client-side map.
void AdvancedImageDialog::ChooseClientMap(bool checked)
{
    // Unchecking ISMAP runs ChooseServerMap(false), which clears the shared attribute and returns
    // without touching this box, so the handlers do not call each other endlessly. No client map
    // attribute is stored yet, as the name is still to be typed; Confirm stores the result.
    if (checked)
        ServerMapCheck->setChecked(false);
    else
        m_context.State.Links.ImageMapAttribute.clear();
    MapNameCaption->setEnabled(checked);
    MapNameBox->setEnabled(checked);
    if (checked)
        MapNameBox->setFocus();
}

void AdvancedImageDialog::BrowseClip()
{
    ClipBox->setText(
        BrowseForVideoClip(m_context.State.Files, m_context.State.Settings, m_context.Os));
}

void AdvancedImageDialog::Confirm()
{
    // Both attributes are rebuilt from the controls as they stand now, so whatever the toggle
    // handlers left in the map attribute is replaced.
    const VideoAttributesResult result = BuildVideoAttributes(Fields());
    LinkState &links = m_context.State.Links;
    links.VideoAttributes = result.VideoAttributes;
    links.ImageMapAttribute = result.ImageMapAttribute;
    accept();
}

void ShowAdvancedImage(AppContext &context, QWidget *parent)
{
    // The outcome is left in the context's link state, so the result of exec is not needed.
    AdvancedImageDialog dialog(context, parent);
    dialog.exec();
}
