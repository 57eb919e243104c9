/*
 * Keeps the number margin's width in step with the control's line count: Show and linesChanged
 * both lead to Fit.
 */
#include "ui/editor/linenumbermargin.h"

#include <Qsci/qsciscintilla.h>

namespace {

constexpr int NumberMargin = 0;

int DigitsOf(int number)
{
    // Starts at 1, so 0 to 9 count as one digit; 1234 takes three divisions and gives 4.
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

LineNumberMargin::LineNumberMargin(QsciScintilla &control) : QObject(&control), m_control(control)
{
    m_control.setMarginType(NumberMargin, QsciScintilla::NumberMargin);
    m_control.setMarginWidth(NumberMargin, 0);
    connect(&m_control, &QsciScintilla::linesChanged, this, &LineNumberMargin::Fit);
}

void LineNumberMargin::Show(bool shown)
{
    m_shown = shown;
    // DigitsOf is at least 1, so after this Fit cannot return early when showing.
    m_digits = 0;
    Fit();
}

// Only a change in the number of digits resizes the margin, so typing
// costs nothing here.
void LineNumberMargin::Fit()
{
    const int digits = m_shown ? DigitsOf(m_control.lines()) : 0;
    if (digits == m_digits && m_shown)
        return;
    m_digits = digits;
    // One digit to spare: 120 lines give 3 digits and the width of "9999".
    if (m_shown)
        m_control.setMarginWidth(NumberMargin, QString(digits + 1, QLatin1Char('9')));
    else
        m_control.setMarginWidth(NumberMargin, 0);
}
