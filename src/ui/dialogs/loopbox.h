#pragma once

#include <QComboBox>

struct LoopEntry;

// The editable Loop list of the background sound and marquee dialogs. It
// starts empty, with nothing chosen, and remembers whether its text was
// last chosen from the list or typed. It completes nothing, so what is
// typed is what is written.
class LoopBox : public QComboBox {
    Q_OBJECT
public:
    LoopBox(const char *name, QWidget *parent);

    LoopEntry Entry() const;
    void SetEntry(const LoopEntry &entry);

private:
    bool m_typed = false;
};
