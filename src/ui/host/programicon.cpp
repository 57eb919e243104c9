/*
 * Makes the program's icon from its SVG resource through SvgIcon.
 */
#include "ui/host/programicon.h"

#include "ui/palette/svgicon.h"

#include <QString>

QIcon ProgramIcon()
{
    return SvgIcon(QLatin1String(ProgramPictureResource), ProgramPictureSize);
}
