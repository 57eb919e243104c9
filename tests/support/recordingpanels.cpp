/*
 * Files each text under its panel twice, as latest value and as history.
 */
#include "support/recordingpanels.h"

void RecordingPanels::SetPanelText(StatusPanel panel, const QString &text)
{
    Texts[panel] = text;
    History[panel] << text;
}
