/*
 * Builds the clock and date texts from fixed English words, so the locale has no part in them.
 */
#include "core/clocktext.h"

#include <array>

QString ClockText(const QTime &time)
{
    const int hour = time.hour();
    // Hours 0 and 12 both show as 12, and 21 shows as 9.
    const int twelveHour = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(twelveHour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString LongDateText(const QDate &date)
{
    // The date must be valid: an invalid QDate has month 0, and at() then throws.
    static const std::array<const char *, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(months.at(date.month() - 1)))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
