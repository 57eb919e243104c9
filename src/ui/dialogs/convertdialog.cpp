/*
 * Replaces the editor's selection with an HTML table or list made from it. The options sit in two
 * button groups, and JoinOptionGroups() links them so that choosing in one clears the other. On
 * OK, Confirm() passes the options and the selected text to ConvertSelectedText, then either
 * writes the result back and closes, or shows a message and stays open. The editor must not be
 * null, which ShowConvert checks before it creates the dialog.
 */
#include "ui/dialogs/convertdialog.h"

#include "convert/converttext.h"
#include "core/editor.h"
#include "core/platform.h"
#include "core/undostep.h"
#include "program/appcontext.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/formkit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString ExplanationText = QStringLiteral(
    "You can convert selected text into HTML Lists or Tables.  For Tables, choose the "
    "appropriate delimiting character if the table items are separated by spaces, tabs, "
    "commas.  For Lists, choose the \"Convert to List\" option button.");

// The group is exclusive by default, as QButtonGroup is. The parent owns only the group; the
// options remain children of their frames.
QButtonGroup *MakeOptionGroup(std::initializer_list<QRadioButton *> options, QObject *parent)
{
    auto *group = new QButtonGroup(parent);
    for (QRadioButton *option : options)
        group->addButton(option);
    return group;
}

// An exclusive group lets no chosen option be cleared, so it is opened up
// while its options are cleared.
void ClearOptions(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *option : group->buttons())
        option->setChecked(false);
    group->setExclusive(true);
}

QLabel *MakeBoldLabel(const char *name, const QString &text, QWidget *parent)
{
    QLabel *label = MakeLabel(name, text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

ConvertDialog::ConvertDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("Convert"));
    setWindowTitle(QStringLiteral("Convert to HTML"));

    auto *frames = new QVBoxLayout;
    frames->addWidget(BuildTableFrame());
    frames->addWidget(BuildListFrame());
    Explanation = MakeLabel("Label5", ExplanationText, this);
    Explanation->setWordWrap(true);
    frames->addWidget(Explanation);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(BuildButtons());

    // Needs the four options that the two frame builders create, so it comes after them.
    JoinOptionGroups();
    connect(m_buttons.Ok, &QPushButton::clicked, this, &ConvertDialog::Confirm);
}

QGroupBox *ConvertDialog::BuildTableFrame()
{
    TableFrame = MakeFrame("SSFrame1", QStringLiteral("Convert to Table"), this);
    SpaceOption = MakeOptionButton("Option1", QStringLiteral("Space Delimited"), TableFrame);
    TabOption = MakeOptionButton("Option2", QStringLiteral("Tab Delimited"), TableFrame);
    CommaOption = MakeOptionButton("Option3", QStringLiteral("Comma Delimited"), TableFrame);
    auto *grid = new QGridLayout(TableFrame);
    grid->addWidget(MakeBoldLabel("Label1", QStringLiteral("Example"), TableFrame), 0, 1);
    grid->addWidget(SpaceOption, 1, 0);
    grid->addWidget(MakeLabel("Label2", QStringLiteral("Dog Cat Mouse"), TableFrame), 1, 1);
    grid->addWidget(TabOption, 2, 0);
    grid->addWidget(MakeLabel("Label3", QStringLiteral("Dog       Cat       Mouse"), TableFrame), 2,
                    1);
    grid->addWidget(CommaOption, 3, 0);
    grid->addWidget(MakeLabel("Label4", QStringLiteral("Dog, Cat, Mouse"), TableFrame), 3, 1);
    return TableFrame;
}

QGroupBox *ConvertDialog::BuildListFrame()
{
    ListFrame = MakeFrame("SSFrame2", QStringLiteral("Convert to List"), this);
    ListOption =
        MakeOptionButton("Option4", QStringLiteral("Convert Selected Text to List"), ListFrame);
    auto *layout = new QVBoxLayout(ListFrame);
    layout->addWidget(ListOption);
    return ListFrame;
}

QLayout *ConvertDialog::BuildButtons()
{
    // Kept in a member because the constructor connects the OK button after the layout is
    // complete.
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", "SSCommand1"});
    return MakeButtonColumn(m_buttons);
}

void ConvertDialog::JoinOptionGroups()
{
    m_tableOptions = MakeOptionGroup({SpaceOption, TabOption, CommaOption}, this);
    m_listOptions = MakeOptionGroup({ListOption}, this);
    connect(m_tableOptions, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton *, bool chosen) {
                // Only a button being switched on clears the other group. Suppose the list option
                // is on and Tab is picked: the table group reports true and clears the list
                // option, which makes the list group report false. Without this test that second
                // report would clear the table options, and the new choice would be lost.
                if (chosen)
                    ClearOptions(m_listOptions);
            });
    connect(m_listOptions, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton *, bool chosen) {
                if (chosen)
                    ClearOptions(m_tableOptions);
            });
}

// At most one of the four comes out true, and none does until the user has chosen.
ConvertFields ConvertDialog::Fields() const
{
    ConvertFields fields;
    fields.SpaceDelimited = SpaceOption->isChecked();
    fields.TabDelimited = TabOption->isChecked();
    fields.CommaDelimited = CommaOption->isChecked();
    fields.List = ListOption->isChecked();
    return fields;
}

// The dialog holds one choice: the option that decides, the first chosen
// in the order of the fields.
void ConvertDialog::SetFields(const ConvertFields &fields)
{
    // Both groups are cleared first, so fields with nothing set leave the dialog with no option
    // chosen.
    ClearOptions(m_tableOptions);
    ClearOptions(m_listOptions);
    const std::pair<bool, QRadioButton *> options[] = {{fields.SpaceDelimited, SpaceOption},
                                                       {fields.TabDelimited, TabOption},
                                                       {fields.CommaDelimited, CommaOption},
                                                       {fields.List, ListOption}};
    // The first flag that is set wins and the rest are ignored: with TabDelimited and List both
    // true, only the tab option is switched on. Going on would let the list option clear it again
    // through the linked groups.
    for (const auto &[chosen, option] : options)
        if (chosen) {
            option->setChecked(true);
            return;
        }
}

void ConvertDialog::Confirm()
{
    // An empty optional means there was nothing to convert by; the message appears and the
    // selection is left alone. An empty string is still a result and would be written.
    const std::optional<QString> converted = ConvertSelectedText(Fields(), m_editor->SelText());
    if (!converted) {
        m_context.Os.ShowMessage(SelectOptionMessage);
        return;
    }
    {
        // The block ends the undo step right after the replacement, before the dialog closes.
        UndoStep step(m_editor);
        m_editor->SetSelText(*converted);
    }
    accept();
}

void ShowConvert(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // Without an editor there is no selection to convert, and Confirm() uses the pointer
    // unchecked, so no dialog is shown.
    if (!activeEditor)
        return;
    ConvertDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
