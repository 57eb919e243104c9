/*
 * Converts colours between the chooser's number, hexadecimal digits and decimal texts, and keeps
 * the results in a DialogState. ChooseFreshColor clears the previous result before it runs
 * ChooseColor, then judges by the cancel flag and the value left there. HexToRgb stores what
 * HexToRgbValues computes from the digits.
 */
#include "dialogs/dialoghelpers.h"

#include "core/platform.h"
#include "dialogs/dialogstate.h"

namespace {
const QString GreyComponent = QStringLiteral("192");

QString TwoHexDigits(long component)
{
    // The mask drops the higher components that a shifted colour still carries.
    return QStringLiteral("%1").arg(component & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

// The component written by the two characters from `first` on.
QString ComponentText(const QString &digits, int first)
{
    // A missing digit counts as 0, so "F" alone reads as F0 and gives "240".
    const int high = first < digits.size() ? HexDigitValue(digits[first]) : 0;
    const int low = first + 1 < digits.size() ? HexDigitValue(digits[first + 1]) : 0;
    return QString::number(16 * high + low);
}
} // namespace

QString ColorNumberToHex(long colour)
{
    // Red comes out first because it is the low byte: 0x0080FF gives "FF8000".
    return TwoHexDigits(colour) + TwoHexDigits(colour >> 8) + TwoHexDigits(colour >> 16);
}

void ChooseColor(DialogState &dialogs, Platform &platform)
{
    const long chosen = platform.ChooseColorNumber(dialogs.ChosenColorValue);
    // The earlier colour survives a cancel; the flag is never cleared here, so callers must reset
    // it beforehand.
    if (chosen < 0) {
        dialogs.ColorDialogCancelled = true;
        return;
    }
    dialogs.ChosenColorValue = chosen;
    dialogs.ChosenColorHex = ColorNumberToHex(chosen);
}

bool ChooseFreshColor(DialogState &dialogs, Platform &platform)
{
    dialogs.ChosenColorHex.clear();
    dialogs.ChosenColorValue = -1;
    dialogs.ColorDialogCancelled = false;
    ChooseColor(dialogs, platform);
    return !dialogs.ColorDialogCancelled && dialogs.ChosenColorValue >= 0;
}

RgbTexts HexToRgbValues(const QString &digits)
{
    if (digits.isEmpty())
        return {GreyComponent, GreyComponent, GreyComponent};
    return {ComponentText(digits, 0), ComponentText(digits, 2), ComponentText(digits, 4)};
}

void HexToRgb(DialogState &dialogs, const QString &digits)
{
    const RgbTexts rgb = HexToRgbValues(digits);
    dialogs.HexRed = rgb.Red;
    dialogs.HexGreen = rgb.Green;
    dialogs.HexBlue = rgb.Blue;
}
