#pragma once

#include "dialogs/inlineimage.h"
#include "dialogs/tagoutcome.h"

#include <QString>

#include <vector>

// The fields of the Java Applet dialog, as typed.
struct AppletFields {
    QString Name;
    QString Alt;
    QString Codebase;
    QString Height;
    QString Width;
    QString VerticalSpace;
    QString HorizontalSpace;
    // The chosen item of the alignment list; empty while none was chosen.
    QString Align;
};

// The alignment list of the applet dialog in its order, "None" first: the
// image dialog's items, pieces and preview placements with descriptions
// that speak of the applet.
const std::vector<ImageAlignment> &AppletAlignments();

// The alignment piece of a list item, with its leading blank; empty for
// "None" and for no choice.
QString AppletAlignAttribute(const QString &item);

// The APPLET element with its closing tag on the next line, so that the
// parameters can go between them. Refused without a class name.
TagOutcome BuildApplet(const AppletFields &fields);
