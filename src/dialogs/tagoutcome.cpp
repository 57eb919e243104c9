#include "dialogs/tagoutcome.h"

#include "core/editor.h"
#include "core/platform.h"
#include "core/taginsertion.h"

bool InsertTagOutcome(TagState &tags, Platform &platform, Editor *editor, const TagOutcome &outcome)
{
    // The snapshot is taken even when a message then stops the action.
    SaveUndoSnapshot(tags, editor);
    if (outcome.Refused()) {
        platform.ShowMessage(outcome.Message);
        return false;
    }
    InsertText(editor, outcome.Html);
    return true;
}
