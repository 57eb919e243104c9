/*
 * Builds a drop-down list from a table of choices, using the item texts that ChoiceItems makes of
 * them.
 */
#include "ui/dialogs/choicelist.h"

#include "dialogs/mediatags.h"
#include "ui/kit/formkit.h"

#include <QComboBox>

QComboBox *MakeChoiceList(const char *name, const std::vector<ListChoice> &choices, QWidget *parent)
{
    return MakeComboBox(name, parent, ComboKind::DropDownList, ChoiceItems(choices));
}
