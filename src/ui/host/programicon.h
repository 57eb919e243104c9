#pragma once

#include <QIcon>
#include <QSize>

// The size the About box shows the program's picture at; the window
// manager is offered the window icon at this size too.
inline constexpr QSize ProgramPictureSize{64, 64};

// The sizes every start shows the picture at: the window manager's, and the
// small one beside a maximised document's menus. They are baked when the
// program is built (ui/palette/bakedpictures.h), so showing the first
// window draws no SVG.
inline constexpr QSize ProgramPictureSizesShown[] = {ProgramPictureSize, {16, 16}};

// The program's picture in the resources.
inline constexpr char ProgramPictureResource[] = ":/tessaly.svg";

// The program's picture (resources/tessaly.svg, which the installed icons
// are drawn from as well): the icon of every window, drawn at the size and
// pixel density it is shown at.
QIcon ProgramIcon();
