#pragma once

#include <QString>

// The form maker's program-wide value.
struct FormState {
    // The element type that a "Forms" palette button sets before it opens
    // the single-element dialog: "Text", "Textarea", "Checkbox", "Radio",
    // "Select", "Image", "Submit" or "Password".
    QString PresetElementType;
};
