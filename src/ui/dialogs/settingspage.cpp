/*
 * Lays out a page of path, font and program fields with on/off switches, and moves their values to
 * and from a SettingsPageFields. A static table drives the text fields: the same rows create the
 * boxes, wire their buttons, and load, read and focus the values. The switches are handled one by
 * one through small helpers that translate between Qt states and the settings' own enums. Choosers
 * write their result into the boxes, and Fields later collects whatever the boxes then hold. The
 * widgets must be built before anything is connected or read.
 */
#include "ui/dialogs/settingspage.h"

#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/programbrowse.h"
#include "ui/dialogs/folderchooserdialog.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// What the button beside a text field does.
enum class Chooser { None, Folder, Font, Program };

QString ButtonCaption(Chooser kind)
{
    // Only Font differs; the other kinds share the browse caption. None never gets here, because
    // BuildTextFields skips it before making a button.
    return kind == Chooser::Font ? QStringLiteral("&Fonts...") : QStringLiteral("&Browse...");
}

// What the button does to its field, as a screen reader names it.
QString ButtonAction(Chooser kind)
{
    return kind == Chooser::Font ? QStringLiteral("Select") : QStringLiteral("Browse for");
}

// The reverse of SetState, so a partly checked box survives a load followed by a read.
CheckState StateOf(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return CheckState::Checked;
    case Qt::Unchecked: return CheckState::Unchecked;
    case Qt::PartiallyChecked: break;
    }
    return CheckState::Indeterminate;
}

void SetState(QCheckBox *box, CheckState state)
{
    // Any state other than Checked or Unchecked ends up as partly checked.
    box->setCheckState(state == CheckState::Checked     ? Qt::Checked
                       : state == CheckState::Unchecked ? Qt::Unchecked
                                                        : Qt::PartiallyChecked);
}

// Two buttons give three answers: On if the first is checked, Off if only the second is, and
// Neither if both are clear, as SetChoice can leave them.
OnOffChoice ChoiceOf(const QRadioButton *on, const QRadioButton *off)
{
    if (on->isChecked())
        return OnOffChoice::On;
    return off->isChecked() ? OnOffChoice::Off : OnOffChoice::Neither;
}

// Neither option selected needs the pair's exclusiveness lifted a moment.
void SetChoice(QRadioButton *on, QRadioButton *off, OnOffChoice choice)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so clearing a pair that
    // stood at On would otherwise leave On checked.
    on->setAutoExclusive(false);
    off->setAutoExclusive(false);
    on->setChecked(choice == OnOffChoice::On);
    off->setChecked(choice == OnOffChoice::Off);
    // Exclusiveness must come back, or the user could check On and Off together.
    on->setAutoExclusive(true);
    off->setAutoExclusive(true);
}
} // namespace

// One text field of the page, top to bottom: its caption, names and
// members, its button, and for a program the browse dialog's title.
struct SettingsPage::TextField {
    const char *Caption;
    const char *Box;
    // Pointers to members let a static table name widgets that exist only in each page object;
    // they are applied with this->*.
    QLineEdit *SettingsPage::*BoxMember;
    // Names the value this row loads and saves, and also serves as the key by which FocusField
    // finds the row.
    QString SettingsPageFields::*Value;
    // Decides both whether a button is made and what it is connected to. With None, Button and
    // ButtonMember are null and must not be used.
    Chooser Kind;
    const char *Button;
    QPushButton *SettingsPage::*ButtonMember;
    // Read only for Chooser::Program; the other choosers ignore it.
    const char *BrowseTitle;
};

using Page = SettingsPage;
using Values = SettingsPageFields;
// The order here is the order of the grid rows. A new row needs its own box member and value, and
// is then created, connected, loaded and read by the loops below without further code.
const SettingsPage::TextField SettingsPage::TextFields[] = {
    {"Working Directory:", "Text1", &Page::WorkingDirectoryBox, &Values::WorkingDirectory,
     Chooser::Folder, "Command3", &Page::WorkingDirectoryButton, ""},
    {"Image Directory:", "Text2", &Page::ImageDirectoryBox, &Values::ImageDirectory,
     Chooser::Folder, "Command4", &Page::ImageDirectoryButton, ""},
    {"Working Font:", "Text3", &Page::WorkingFontBox, &Values::WorkingFont, Chooser::Font,
     "Command5", &Page::FontsButton, ""},
    {"Font Size:", "Text4", &Page::FontSizeBox, &Values::FontSize, Chooser::None, nullptr, nullptr,
     ""},
    {"Browser #1:", "Text5", &Page::Browser1Box, &Values::Browser1, Chooser::Program, "Command6",
     &Page::Browser1Button, "Browse For Browser..."},
    {"Browser #2:", "Text6", &Page::Browser2Box, &Values::Browser2, Chooser::Program, "Command7",
     &Page::Browser2Button, "Browse For Browser..."},
    {"Graphics App:", "Text7", &Page::GraphicsAppBox, &Values::GraphicsApp, Chooser::Program,
     "Command8", &Page::GraphicsAppButton, "Browse For ImageMapper..."},
    {"FTP Client:", "Text8", &Page::FtpClientBox, &Values::FtpClient, Chooser::Program, "Command9",
     &Page::FtpClientButton, "Browse For FTP Client..."},
    {"Program used to Print documents:", "Text9", &Page::PrintProgramBox, &Values::PrintProgram,
     Chooser::Program, "Command10", &Page::PrintProgramButton, "Browse For Printing Program..."},
};

SettingsPage::SettingsPage(AppContext &context, QWidget *parent)
    : OptionsPage(parent), m_context(context)
{
    // The build order matters twice: Qt's default Tab order follows the creation of the widgets,
    // and the two connecting steps at the end use pointers that the build methods fill in.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(BuildTextFields());
    layout->addLayout(BuildSwitches());
    layout->addStretch();
    layout->addLayout(BuildButtons());
    ConnectBrowseButtons();
    // A switch between On and Off changes On either way, so watching this one button is enough to
    // keep the colouring check boxes in step.
    connect(ColoredTagsOn, &QRadioButton::toggled, this, &SettingsPage::ShowColourChecks);
}

// Field by field, so that Tab goes from each field to its button.
QLayout *SettingsPage::BuildTextFields()
{
    auto *grid = new QGridLayout;
    for (int row = 0; row < int(std::size(TextFields)); ++row) {
        const TextField &field = TextFields[row];
        QLineEdit *box = MakeTextBox(field.Box, this);
        box->setMinimumWidth(280);
        // Stores the box in its named member, so that code such as ChooseFont can reach it without
        // the table.
        this->*field.BoxMember = box;
        grid->addWidget(MakeCaption(QLatin1String(field.Caption), box), row, 0);
        grid->addWidget(box, row, 1);
        // Font Size has no button: its third column stays empty, and the null ButtonMember is
        // never applied. ChooseFont fills that box from the button one row above.
        if (field.Kind == Chooser::None)
            continue;
        QPushButton *button = MakeButton(field.Button, ButtonCaption(field.Kind), this);
        // Several buttons carry the same caption, so each takes its accessible name from the
        // action and its field.
        NameAfterField(button, ButtonAction(field.Kind), box);
        this->*field.ButtonMember = button;
        grid->addWidget(button, row, 2);
    }
    return grid;
}

// An "On" / "Off" pair with its caption, in a container of its own so that
// each pair is exclusive by itself.
QWidget *SettingsPage::MakeOnOffPair(const char *captionName, const QString &caption,
                                     const char *onName, QRadioButton *&on, const char *offName,
                                     QRadioButton *&off)
{
    // Qt makes radio buttons exclusive among siblings of one parent, so both buttons must be
    // children of this container rather than of the page.
    QWidget *pair = MakeOptionGroup(caption, this);
    QLabel *label = MakeLabel(captionName, caption, pair);
    // The two reference parameters are the page's own members, which are therefore set as soon as
    // this returns.
    on = MakeOptionButton(onName, QStringLiteral("On"), pair);
    off = MakeOptionButton(offName, QStringLiteral("Off"), pair);
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(on);
    row->addWidget(off);
    return pair;
}

QLayout *SettingsPage::BuildSwitches()
{
    QWidget *startPair = MakeOnOffPair("Label10", QStringLiteral("Document Start dialog box:"),
                                       "Option1", DocumentStartOn, "Option2", DocumentStartOff);
    QWidget *colourPair = MakeOnOffPair("Label11", QStringLiteral("Colored Tags:"), "Option3",
                                        ColoredTagsOn, "Option4", ColoredTagsOff);
    QuotedItemsCheck = MakeCheckBox("Check1", QStringLiteral("Quoted items"), this);
    TableTagsCheck = MakeCheckBox("Check2", QStringLiteral("Differentiate Table tags"), this);
    HideRarelyUsedCheck =
        MakeCheckBox("Check3", QStringLiteral("Hide rarely-used HTML menu items"), this);
    KeepPlaceWhenHidden(QuotedItemsCheck);
    KeepPlaceWhenHidden(TableTagsCheck);

    auto *colourChecks = new QVBoxLayout;
    // The left margin of 24 indents both check boxes beneath the Colored Tags pair they depend on.
    colourChecks->setContentsMargins(24, 0, 0, 0);
    colourChecks->addWidget(QuotedItemsCheck);
    colourChecks->addWidget(TableTagsCheck);
    auto *layout = new QVBoxLayout;
    layout->addWidget(startPair);
    layout->addWidget(colourPair);
    layout->addLayout(colourChecks);
    layout->addWidget(HideRarelyUsedCheck);
    return layout;
}

QLayout *SettingsPage::BuildButtons()
{
    m_buttons = MakePageButtons({"Command1", "Command2", "SSCommand1"});
    return MakeButtonRow(m_buttons);
}

void SettingsPage::ConnectBrowseButtons()
{
    // Must run after BuildTextFields, since it reads the box and button members filled there.
    for (const TextField &field : TextFields) {
        QLineEdit *box = this->*field.BoxMember;
        const QString title = QLatin1String(field.BrowseTitle);
        switch (field.Kind) {
        case Chooser::Folder:
            // The box pointer is captured by value because the loop variable is gone by the time
            // the button is clicked. One method can thus serve all folder fields.
            connect(this->*field.ButtonMember, &QPushButton::clicked, this,
                    [this, box] { ChooseFolder(box); });
            break;
        case Chooser::Font:
            // Needs no box argument, as a font choice fills two fixed boxes, family and size.
            connect(this->*field.ButtonMember, &QPushButton::clicked, this,
                    &SettingsPage::ChooseFont);
            break;
        case Chooser::Program:
            // The title is copied into the handler too, so each program field opens the browse
            // dialog with its own wording.
            connect(this->*field.ButtonMember, &QPushButton::clicked, this,
                    [this, box, title] { ChooseProgram(box, title); });
            break;
        case Chooser::None: break;
        }
    }
}

SettingsPageFields SettingsPage::Fields() const
{
    SettingsPageFields fields;
    // Each row copies its box to the value it names; for the first row that is Text1 into
    // WorkingDirectory. The text is taken as it stands, so a font size that is no number is passed
    // on too.
    for (const TextField &field : TextFields)
        fields.*field.Value = (this->*field.BoxMember)->text();
    fields.DocumentStart = ChoiceOf(DocumentStartOn, DocumentStartOff);
    fields.ColoredTags = ChoiceOf(ColoredTagsOn, ColoredTagsOff);
    // The colouring checks are read even while hidden, so turning Colored Tags off does not lose
    // their states.
    fields.QuotedItems = StateOf(QuotedItemsCheck);
    fields.DifferentiateTableTags = StateOf(TableTagsCheck);
    fields.HideRarelyUsedItems = StateOf(HideRarelyUsedCheck);
    return fields;
}

void SettingsPage::SetFields(const SettingsPageFields &fields)
{
    for (const TextField &field : TextFields)
        (this->*field.BoxMember)->setText(fields.*field.Value);
    SetChoice(DocumentStartOn, DocumentStartOff, fields.DocumentStart);
    SetChoice(ColoredTagsOn, ColoredTagsOff, fields.ColoredTags);
    SetState(QuotedItemsCheck, fields.QuotedItems);
    SetState(TableTagsCheck, fields.DifferentiateTableTags);
    SetState(HideRarelyUsedCheck, fields.HideRarelyUsedItems);
    // Called outright because toggled fires only on a change: if On already had the wanted state,
    // the signal alone would not bring the check boxes' visibility up to date.
    ShowColourChecks();
}

void SettingsPage::FocusFirstField()
{
    WorkingDirectoryBox->setFocus();
}

void SettingsPage::FocusField(QString SettingsPageFields::*field)
{
    for (const TextField &row : TextFields) {
        // Member pointers compare equal only for the same member, so exactly the requested value's
        // row passes. A value without a text field leaves the focus alone.
        if (row.Value != field)
            continue;
        QLineEdit *box = this->*row.BoxMember;
        box->setFocus();
        box->selectAll();
    }
}

// The colouring check boxes belong to "On" and show only while it is chosen.
void SettingsPage::ShowColourChecks()
{
    QuotedItemsCheck->setVisible(ColoredTagsOn->isChecked());
    TableTagsCheck->setVisible(ColoredTagsOn->isChecked());
}

// A cancelled chooser empties the field, which then keeps the stored folder.
void SettingsPage::ChooseFolder(QLineEdit *box)
{
    box->setText(ShowFolderChooser(m_context.State.Preferences, m_context.Os, window()));
}

void SettingsPage::ChooseFont()
{
    // The chooser opens at the present family and size. A size text that is no whole number, such
    // as "big", converts to 0.
    const std::optional<FontChoice> font =
        m_context.Os.ChooseFont({WorkingFontBox->text(), FontSizeBox->text().toInt()});
    // Unlike the folder and program choosers, a cancelled font choice leaves both boxes untouched.
    if (!font)
        return;
    WorkingFontBox->setText(font->Family);
    FontSizeBox->setText(QString::number(font->PointSize));
}

// A cancelled browse empties the field, which then keeps the stored program.
void SettingsPage::ChooseProgram(QLineEdit *box, const QString &title)
{
    PreferencesState &preferences = m_context.State.Preferences;
    // The result is kept in the shared preferences state as well as shown, and a cancelled browse
    // replaces the former value there too.
    preferences.BrowsedProgram = BrowseForProgram(m_context.Os, title);
    box->setText(preferences.BrowsedProgram);
}
