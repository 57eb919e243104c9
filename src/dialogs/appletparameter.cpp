/*
 * Writes one applet parameter as a PARAM line ending in CR LF.
 */
#include "dialogs/appletparameter.h"

QString BuildParam(const ParameterFields &fields)
{
    return QStringLiteral("<PARAM NAME=\"") + fields.Name + QStringLiteral("\" VALUE=\"") +
           fields.Value + QStringLiteral("\">\r\n");
}
