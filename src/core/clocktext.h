#pragma once

#include <QDateTime>
#include <QString>

// The time as "h:mm AM/PM" ("9:05 PM"), whatever the system locale.
QString ClockText(const QTime &time);

// The date as "mmmm dd, yyyy" with the English month name ("December 05, 2026").
QString LongDateText(const QDate &date);
