#pragma once

class SettingsStore;

// The field of the start screen: "Don't show this screen again".
struct StartScreenFields {
    bool DontShowAgain = false;
};

// How the start screen closed: by "Use Web Wizard" or otherwise, and its
// field as it was then.
struct StartScreenAnswer {
    bool WebWizardChosen = false;
    StartScreenFields Fields;
};

// The start screen shows unless the user ticked "Don't show this screen
// again" on an earlier run (Miscellaneous/MainMenuBox is then "off").
bool ShouldShowStartScreen(const SettingsStore &store);

// Run when the start screen closes, by any button or its close box. Only
// "off" is ever written: unticking the box later is not stored.
void RecordStartScreenClosed(SettingsStore &store, bool dontShowAgain);
