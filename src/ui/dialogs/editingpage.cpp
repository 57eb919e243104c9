#include "ui/dialogs/editingpage.h"

#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

EditingPage::EditingPage(QWidget *parent) : OptionsPage(parent)
{
    ColourAsYouTypeCheck =
        MakeCheckBox("ColourAsYouTypeCheck", QStringLiteral("Colour tags as you type"), this);
    CompleteEndTagsCheck =
        MakeCheckBox("CompleteEndTagsCheck", QStringLiteral("Complete the end tag after </"), this);
    LineNumbersCheck = MakeCheckBox("LineNumbersCheck", QStringLiteral("Show line numbers"), this);

    m_buttons = MakePageButtons({"EditingOk", "EditingCancel", "EditingHelp"});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ColourAsYouTypeCheck);
    layout->addWidget(CompleteEndTagsCheck);
    layout->addWidget(LineNumbersCheck);
    layout->addStretch();
    layout->addLayout(MakeButtonRow(m_buttons));
}

EditingSwitches EditingPage::Switches() const
{
    return {ColourAsYouTypeCheck->isChecked(), CompleteEndTagsCheck->isChecked(),
            LineNumbersCheck->isChecked()};
}

void EditingPage::SetSwitches(const EditingSwitches &switches)
{
    ColourAsYouTypeCheck->setChecked(switches.ColourAsYouType);
    CompleteEndTagsCheck->setChecked(switches.CompleteEndTags);
    LineNumbersCheck->setChecked(switches.LineNumbers);
}
