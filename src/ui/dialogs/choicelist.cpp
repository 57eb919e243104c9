/*
 * Builds a named combo box from a table of choices.
 */
#include "ui/dialogs/choicelist.h"

#include "dialogs/mediatags.h"
#include "ui/formkit.h"

#include <QComboBox>

QComboBox *MakeChoiceList(const char *name, const std::vector<ListChoice> &choices, QWidget *parent)
{
    auto *list = Named(new QComboBox(parent), name);
    list->addItems(ChoiceItems(choices));
    // Adding items made the first one current; -1 undoes that.
    list->setCurrentIndex(-1);
    return list;
}
