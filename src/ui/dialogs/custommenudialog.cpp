/*
 * Edits the switches that decide which groups of items the custom menu includes. The check boxes,
 * the SwitchBoxes table and CustomMenuFields all share the order of MenuSwitches, so one index
 * means the same switch in each. The dialog works on its check boxes alone until OK, when
 * Confirm() writes them to the caller's SettingsValues; Cancel leaves those values untouched.
 */
#include "ui/dialogs/custommenudialog.h"

#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {
// The boxes' names and captions in the order of MenuSwitches; the first
// four make the left column, the rest the right.
struct SwitchBox {
    const char *Name;
    const char *Caption;
};
const SwitchBox SwitchBoxes[] = {
    {"Check1", "HTML 3.0 Tags"},
    {"Check2", "Structure Tags"},
    {"Check3", "Anchors"},
    {"Check4", "Forms"},
    {"Check5", "Tables"},
    {"Check6", "Netscape 2 Tags"},
    {"Check7", "Internet Explorer Tags"},
    {"Check8", "Java Tags"},
};
// Stops the build if a switch is added without its box, since the constructor indexes this table
// by switch number. It checks the count only, not the order.
static_assert(std::size(SwitchBoxes) == MenuSwitches.size());
constexpr int RowsPerColumn = 4;
} // namespace

CustomMenuDialog::CustomMenuDialog(SettingsValues &values, QWidget *parent)
    : CentredDialog(parent), m_values(values)
{
    setObjectName(QStringLiteral("CustomMenufrm"));
    setWindowTitle(QStringLiteral("Custom Menu Settings"));

    IncludeFrame =
        MakeFrame("Frame1", QStringLiteral("Include these items in your Custom menu:"), this);
    auto *boxes = new QGridLayout(IncludeFrame);
    for (int box = 0; box < int(SwitchChecks.size()); ++box) {
        SwitchChecks[box] = MakeCheckBox(SwitchBoxes[box].Name,
                                         QLatin1String(SwitchBoxes[box].Caption), IncludeFrame);
        // Fills the grid column by column: box 5, "Netscape 2 Tags", lands in row 5 % 4 = 1 of
        // column 5 / 4 = 1.
        boxes->addWidget(SwitchChecks[box], box % RowsPerColumn, box / RowsPerColumn);
    }
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", nullptr});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(IncludeFrame);
    layout->addLayout(MakeButtonRow(m_buttons));

    // Comes after the loop above, because SetFields dereferences every check box.
    SetFields(CustomMenuOf(m_values));
    connect(m_buttons.Ok, &QPushButton::clicked, this, &CustomMenuDialog::Confirm);
}

CustomMenuFields CustomMenuDialog::Fields() const
{
    CustomMenuFields fields{};
    for (std::size_t box = 0; box < fields.size(); ++box)
        fields[box] = SwitchChecks[box]->isChecked();
    return fields;
}

void CustomMenuDialog::SetFields(const CustomMenuFields &fields)
{
    for (std::size_t box = 0; box < fields.size(); ++box)
        SwitchChecks[box]->setChecked(fields[box]);
}

void CustomMenuDialog::Confirm()
{
    // Changes the caller's object through the reference held since construction, so it must
    // outlive the dialog.
    SetCustomMenu(m_values, Fields());
    accept();
}

bool ShowCustomMenu(SettingsValues &values, QWidget *parent)
{
    CustomMenuDialog dialog(values, parent);
    return dialog.exec() == QDialog::Accepted;
}
