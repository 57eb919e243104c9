/*
 * Hands the configured font to an editor, either as the editor's own font or as formatting of its
 * selection.
 */
#include "settings/workingfont.h"

#include "core/editor.h"
#include "settings/lenientnumber.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

namespace {
bool StoredFontSizeIsUsable(const SettingsStore &store)
{
    // Only whether the stored text parses matters here; the number itself is dropped, and
    // ApplyWorkingFont takes the size from the values. A stored 40000 does not fit 16 bits.
    return ParseLenientInt16(StoredText(store, RowOf(&SettingsValues::WorkingFontSize)))
        .has_value();
}
} // namespace

void ApplyWorkingFont(Editor *editor, const SettingsValues &values, const SettingsStore &store)
{
    if (!editor)
        return;
    editor->SetFontName(values.WorkingFontName);
    if (StoredFontSizeIsUsable(store))
        editor->SetFontSize(values.WorkingFontSize);
}

void UseWorkingFont(Editor &editor, const SettingsValues &values)
{
    editor.SetSelFontSize(values.WorkingFontSize);
    editor.SetSelFontName(values.WorkingFontName);
    editor.SetSelBold(false);
}
