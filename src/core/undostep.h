#pragma once

#include "core/editor.h"

// Makes the edits of its lifetime one undo step of the editor, so that a
// command made of several changes (Replace All, the page properties) is
// taken back by one Undo. Does nothing without an editor.
class UndoStep {
public:
    explicit UndoStep(Editor *editor) : m_editor(editor)
    {
        if (m_editor)
            m_editor->BeginUndoStep();
    }
    ~UndoStep()
    {
        if (m_editor)
            m_editor->EndUndoStep();
    }
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    Editor *m_editor;
};
