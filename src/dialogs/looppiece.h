#pragma once

#include <QString>
#include <QStringList>

// The Loop box of the background sound and marquee dialogs: an editable
// list whose text is either an entry chosen from the list or typed.
struct LoopEntry {
    QString Text;
    // The text was typed rather than chosen from the list.
    bool Typed = false;
};

// The entries of the Loop list: "None", "2" to "10", "Infinite".
QStringList LoopBoxItems();

// " LOOP=" and the entry's text. Nothing for an untouched or emptied box,
// and nothing for "None" chosen from the list: an attribute without a value
// would take the next attribute as its value.
QString LoopAttribute(const LoopEntry &entry);
