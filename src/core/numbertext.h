#pragma once

#include <QString>

// A number as the program prints it in panels, messages and the settings
// store: a leading blank when it is not negative (" 1500"), its minus sign
// otherwise ("-3").
QString SignedNumberText(long long value);
