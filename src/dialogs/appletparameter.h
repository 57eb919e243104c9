#pragma once

#include <QString>

// The fields of the Applet Parameter dialog, as typed.
struct ParameterFields {
    QString Name;
    QString Value;
};

// One PARAM line with its line break. Both attributes are always written
// and quoted; an empty one is written as "", so that a parser never takes
// the next attribute for its value.
QString BuildParam(const ParameterFields &fields);
