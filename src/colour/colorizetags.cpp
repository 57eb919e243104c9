#include "colour/colorizetags.h"

#include "colour/tagscan.h"
#include "core/busypointer.h"
#include "core/editor.h"
#include "core/platform.h"
#include "core/statuspanels.h"
#include "settings/editingswitches.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"

namespace {

const QString WaitHint = QStringLiteral("Please wait while tags are being colorized...");
const QString IdleHint = QStringLiteral("Press F1 for help");
const QString MissingQuote =
    QStringLiteral("There are missing quotation marks or errors in your document.");

bool ColouringSwitchedOff(const SettingsValues &settings)
{
    return SwitchIsOff(settings.ColorTags);
}

// Where opening a file colours it.
bool ColouringSwitchedOn(const SettingsValues &settings)
{
    return SwitchIsOnOrEmpty(settings.ColorTags);
}

TagScanOptions ScanOptions(const SettingsValues &settings)
{
    return {SwitchIsOnOrEmpty(settings.TableColorTags), SwitchIsOnOrEmpty(settings.QuoteColorTags)};
}

void PaintAllPlain(Editor &editor, int length)
{
    editor.SetRangeColor(0, length, PlainColour);
}

enum class MissingQuotes { Reported, Unreported };

void ColorizeWithScan(Editor &editor, const SettingsValues &settings, Platform &platform,
                      StatusPanels &panels, MissingQuotes missingQuotes)
{
    const int caret = editor.SelStart();
    TagColouring scan;
    {
        BusyPointer busy(platform);
        panels.SetPanelText(StatusPanel::Panel3D2, WaitHint);
        // The scan reads the editor's bytes where they are: turning the
        // whole page into characters first would cost more than half the
        // scan again.
        editor.ReadBytes(
            [&](QByteArrayView bytes) { scan = ScanByteColours(bytes, ScanOptions(settings)); });
        editor.SetByteColours(scan.Colours, TagPalette);
    }
    // One message for the whole pass, however many values are unclosed,
    // and with the normal pointer.
    if (missingQuotes == MissingQuotes::Reported && !scan.MissingQuoteAt.isEmpty())
        platform.ShowMessage(MissingQuote);
    // Setting the caret collapses the selection too; selecting nothing
    // first as well would only make the control repaint more.
    editor.SetSelStart(caret);
    panels.SetPanelText(StatusPanel::Panel3D2, IdleHint);
    editor.SetFocus();
}

// Hidden meanwhile, so that the editor does not repaint at every range.
template <typename Pass>
void RunHidden(Editor &editor, Pass pass)
{
    editor.SetVisible(false);
    pass();
    editor.SetVisible(true);
    editor.SetFocus(); // a hidden editor could not take the focus
}

} // namespace

void ColorizeTags(Editor *editor, const SettingsValues &settings, Platform &platform,
                  StatusPanels &panels)
{
    if (!editor)
        return;
    if (!ColouringSwitchedOff(settings)) {
        ColorizeWithScan(*editor, settings, platform, panels, MissingQuotes::Reported);
        return;
    }
    // Switched off still means painting: colours left by an earlier pass are overwritten with the
    // plain one.
    PaintAllPlain(*editor, editor->TextLength());
    editor->SetSelStart(0);
    editor->SetSelLength(0);
}

void QuickColorizeTags(Editor *editor)
{
    if (!editor)
        return;
    editor->SetVisible(false);
    // In this scan a quoted value runs to the next quotation mark, even past a ">", or to the end
    // of the text, and a missing one is not reported.
    editor->SetRangeColors(QuickScanTags(editor->Text()));
    editor->SetVisible(true);
    editor->SetSelLength(0);
    editor->SetSelStart(0);
}

void ColorizeTagsHidden(Editor *editor, const SettingsValues &settings, Platform &platform,
                        StatusPanels &panels)
{
    if (editor)
        RunHidden(*editor, [&] { ColorizeTags(editor, settings, platform, panels); });
}

void ColorizeTagsAfterReplace(Editor *editor, const SettingsValues &settings, Platform &platform,
                              StatusPanels &panels)
{
    if (!editor || !ColouringSwitchedOn(settings))
        return;
    RunHidden(*editor, [&] {
        ColorizeWithScan(*editor, settings, platform, panels, MissingQuotes::Unreported);
    });
}

std::optional<TagScanOptions> ChangeColouringOptions(const SettingsValues &settings)
{
    if (!ColouringSwitchedOn(settings) || !EditingSwitchesOf(settings).ColourAsYouType)
        return std::nullopt;
    return ScanOptions(settings);
}
