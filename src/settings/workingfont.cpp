/*
 * Copies the working font from the settings into an editor, either through its general font
 * setters or through those for the selection, which also turn bold off.
 */
#include "settings/workingfont.h"

#include "core/editor.h"
#include "settings/settingsvalues.h"

void ApplyWorkingFont(Editor *editor, const SettingsValues &values)
{
    if (!editor)
        return;
    editor->SetFontName(values.WorkingFontName);
    editor->SetFontSize(values.WorkingFontSize);
}

void UseWorkingFont(Editor &editor, const SettingsValues &values)
{
    editor.SetSelFontSize(values.WorkingFontSize);
    editor.SetSelFontName(values.WorkingFontName);
    editor.SetSelBold(false);
}
