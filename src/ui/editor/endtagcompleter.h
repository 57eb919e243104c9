#pragma once

#include <QObject>

class ScintillaEditor;

// Completes the end tag when the user types "</" in an edit control, while
// it is switched on: the name of the element still open there and ">" go
// in after the caret (EndTagCompletion, core/endtagcompletion.h), as an
// undo step of their own, so that one Undo takes them back and leaves the
// typed "</".
class EndTagCompleter : public QObject {
    Q_OBJECT
public:
    explicit EndTagCompleter(ScintillaEditor &editor);

    void SwitchOn(bool on) { m_on = on; }

private:
    void OnCharacterTyped(int character);

    ScintillaEditor &m_editor;
    bool m_on = false;
};
