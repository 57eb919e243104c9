#pragma once

#include <QIcon>
#include <QSize>

// The size the About box shows the program's picture at.
inline constexpr QSize ProgramPictureSize{64, 64};

// The program's picture (resources/tessaly.svg, which the installed icons
// are drawn from as well): the icon of every window, drawn at the size and
// pixel density it is shown at.
QIcon ProgramIcon();
