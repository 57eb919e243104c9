#include "ui/host/programicon.h"

#include "ui/palette/svgicon.h"

#include <QString>

QIcon ProgramIcon()
{
    return SvgIcon(QStringLiteral(":/tessaly.svg"), ProgramPictureSize);
}
