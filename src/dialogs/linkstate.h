#pragma once

#include <QString>

// The attribute texts that the image dialog and its Advanced Inline Image
// dialog share. The image dialog empties all three when it opens, so the
// choices apply to the one image it inserts.
struct LinkState {
    // " ALIGN=..." as chosen in the alignment list, or empty.
    QString ImageAlignAttribute;
    // " ISMAP", a " USEMAP=..." text, or empty.
    QString ImageMapAttribute;
    // The DYNSRC attribute group of a video clip, or empty.
    QString VideoAttributes;
};
