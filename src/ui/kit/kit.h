#pragma once

// The form kit: every piece a dialog is built from.

#include "ui/kit/accessiblename.h" // PlainName, NameAfterField: what a screen reader says
#include "ui/kit/centreddialog.h"  // CentredDialog: the fixed, centred base of the dialogs
#include "ui/kit/colourswatch.h"   // ColourSwatch: the colour box of a colour field
#include "ui/kit/dialogbuttons.h"  // MakeDialogButtons, MakeButtonColumn/Row: OK, Cancel and help
#include "ui/kit/enterkey.h"       // PressOnEnter, MakeOkFields: where Enter presses a button
#include "ui/kit/focusmark.h"      // FocusMark: the focus frame of controls that draw none
#include "ui/kit/formkit.h"        // the makers of controls, named by their objectName
#include "ui/kit/optionbutton.h"   // OptionButton: arrow keys choose within the group
#include "ui/kit/screenfit.h"      // ScrollBody: a dialog too large for its screen scrolls
#include "ui/kit/tagdialog.h"      // TagDialog: the base of a dialog whose OK inserts a tag
