#pragma once

#include "settings/custommenu.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

#include <array>

class QCheckBox;
class QGroupBox;
struct SettingsValues;

// "Custom Menu Settings": which groups of items the custom menu level
// includes. It opens showing the current switches; OK sets the eight
// switches in memory at once.
class CustomMenuDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit CustomMenuDialog(SettingsValues &values, QWidget *parent = nullptr);

    // In the order of MenuSwitches: HTML 3.0, structure, anchors, forms,
    // tables, Netscape 2, Internet Explorer, Java.
    std::array<QCheckBox *, MenuSwitches.size()> SwitchChecks{};

    CustomMenuFields Fields() const;
    void SetFields(const CustomMenuFields &fields);

private:
    void Confirm();

    SettingsValues &m_values;
    DialogButtons m_buttons;

    QGroupBox *IncludeFrame;
};

// Shows the custom menu dialog modally; true when it was confirmed.
bool ShowCustomMenu(SettingsValues &values, QWidget *parent);
