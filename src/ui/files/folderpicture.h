#pragma once

#include <QSize>

// The picture beside each entry of a folder list: the program's own closed
// folder, in the colours of the palette's Open picture. It is baked when the
// program is built (ui/palette/bakedpictures.h) at the size the list shows
// it at, the style's small icon size on a screen of 96 dots per inch: the
// desktop theme's folder icon would cost the first window the reading of
// the whole icon theme.
inline constexpr char FolderPictureResource[] = ":/folder.svg";
inline constexpr QSize FolderPictureSize{16, 16};
