/*
 * Sets the font through the editor's selection, so what is selected at the call matters.
 */
#include "core/workingfont.h"

#include "core/editor.h"
#include "settings/settingsvalues.h"

void UseWorkingFont(Editor &editor, const SettingsValues &settings)
{
    editor.SetSelFontSize(settings.WorkingFontSize);
    editor.SetSelFontName(settings.WorkingFontName);
    editor.SetSelBold(false);
}
