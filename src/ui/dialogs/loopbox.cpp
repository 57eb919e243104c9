/*
 * An editable combo box whose text travels with a flag: typing sets it, picking a list item clears
 * it, and Entry and SetEntry carry both.
 */
#include "ui/dialogs/loopbox.h"

#include "dialogs/looppiece.h"

#include <QLineEdit>

LoopBox::LoopBox(const char *name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(QLatin1String(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(LoopBoxItems());
    setCurrentIndex(-1);
    setEditText(QString());
    // Only the user's typing emits textEdited; setEditText does not, so SetEntry can set the flag
    // itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QComboBox::activated, this, [this] { m_typed = false; });
}

LoopEntry LoopBox::Entry() const
{
    return {currentText(), m_typed};
}

void LoopBox::SetEntry(const LoopEntry &entry)
{
    setEditText(entry.Text);
    m_typed = entry.Typed;
}
