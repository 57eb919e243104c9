#include "ui/editor/endtagcompleter.h"

#include "core/endtagcompletion.h"
#include "core/undostep.h"
#include "ui/editor/scintillaeditor.h"

EndTagCompleter::EndTagCompleter(ScintillaEditor &editor) : QObject(&editor), m_editor(editor)
{
    connect(&m_editor, &QsciScintillaBase::SCN_CHARADDED, this, &EndTagCompleter::OnCharacterTyped);
}

// The control tells of each typed character once its own undo step for the
// typing is closed, so the completion's step stays apart from it.
void EndTagCompleter::OnCharacterTyped(int character)
{
    if (!m_on || character != '/' || m_editor.SelLength() != 0)
        return;
    const QString completion = EndTagCompletion(m_editor.Text(), m_editor.SelStart());
    if (completion.isEmpty())
        return;
    UndoStep step(&m_editor);
    m_editor.SetSelText(completion);
}
