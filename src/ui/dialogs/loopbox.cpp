/*
 * An editable combo box that pairs its text with a flag for its source, which user edits set and
 * list choices clear.
 */
#include "ui/dialogs/loopbox.h"

#include "dialogs/looppiece.h"
#include "ui/kit/formkit.h"

#include <QLineEdit>

LoopBox::LoopBox(const char *name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(QLatin1String(name));
    KeepTypedText(this);
    addItems(LoopBoxItems());
    setCurrentIndex(-1);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QComboBox::activated, this, [this] { m_typed = false; });
}

LoopEntry LoopBox::Entry() const
{
    return {currentText(), m_typed};
}

void LoopBox::SetEntry(const LoopEntry &entry)
{
    // setEditText does not emit textEdited, so the flag must be restored separately.
    setEditText(entry.Text);
    m_typed = entry.Typed;
}
