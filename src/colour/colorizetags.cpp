#include "colour/colorizetags.h"

#include "colour/tagscan.h"
#include "core/busypointer.h"
#include "core/editor.h"
#include "core/platform.h"
#include "core/statuspanels.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"

namespace {

const QString kWaitHint = QStringLiteral("Please wait while tags are being colorized...");
const QString kIdleHint = QStringLiteral("Press F1 for help");
const QString kMissingQuote =
    QStringLiteral("There are missing quotation marks or errors in your document.");

bool ColouringSwitchedOff(const SettingsValues &settings)
{
    return SwitchIsOff(settings.ColorTags);
}

TagScanOptions ScanOptions(const SettingsValues &settings)
{
    return {SwitchIsOnOrEmpty(settings.TableColorTags), SwitchIsOnOrEmpty(settings.QuoteColorTags)};
}

void PaintRanges(Editor &editor, const QList<PaintedRange> &ranges)
{
    for (const PaintedRange &range : ranges)
        editor.SetRangeColor(range.Start, range.Length, range.Colour);
}

void PaintAllPlain(Editor &editor, int length)
{
    editor.SetRangeColor(0, length, kPlainColour);
}

void ColorizeWithScan(Editor &editor, const SettingsValues &settings, Platform &platform,
                      StatusPanels &panels)
{
    const int caret = editor.SelStart();
    const QString text = editor.Text();
    TagScanResult scan;
    {
        BusyPointer busy(platform);
        PaintAllPlain(editor, int(text.size()));
        panels.SetPanelText(StatusPanel::Panel3D2, kWaitHint);
        scan = ScanTags(text, ScanOptions(settings));
        PaintRanges(editor, scan.Ranges);
    }
    // One message for the whole pass, however many values are unclosed,
    // and with the normal pointer.
    if (!scan.MissingQuoteAt.isEmpty())
        platform.ShowMessage(kMissingQuote);
    editor.SetSelLength(0);
    editor.SetSelStart(caret);
    panels.SetPanelText(StatusPanel::Panel3D2, kIdleHint);
    editor.SetFocus();
}

} // namespace

void ColorizeTags(Editor *editor, const SettingsValues &settings, Platform &platform,
                  StatusPanels &panels)
{
    if (!editor)
        return;
    if (!ColouringSwitchedOff(settings)) {
        ColorizeWithScan(*editor, settings, platform, panels);
        return;
    }
    PaintAllPlain(*editor, editor->TextLength());
    editor->SetSelStart(0);
    editor->SetSelLength(0);
}

void QuickColorizeTags(Editor *editor)
{
    if (!editor)
        return;
    editor->SetVisible(false);
    PaintRanges(*editor, QuickScanTags(editor->Text()));
    editor->SetVisible(true);
    editor->SetSelLength(0);
    editor->SetSelStart(0);
}

void ColorizeTagsHidden(Editor *editor, const SettingsValues &settings, Platform &platform,
                        StatusPanels &panels)
{
    if (!editor)
        return;
    editor->SetVisible(false);
    ColorizeTags(editor, settings, platform, panels);
    editor->SetVisible(true);
    editor->SetFocus(); // a hidden editor could not take the focus
}
