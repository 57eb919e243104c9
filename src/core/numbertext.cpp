/*
 * Pads numbers that are not negative, zero included: 0 gives " 0".
 */
#include "core/numbertext.h"

QString SignedNumberText(long long value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}
