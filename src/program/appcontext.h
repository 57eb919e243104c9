#pragma once

class Platform;
class SettingsStore;
class StatusPanels;
struct ProgramState;

// What every window and command of the interface works with: the
// program-wide values, the platform, the settings store and the status bar.
struct AppContext {
    ProgramState &State;
    Platform &Os;
    SettingsStore &Store;
    StatusPanels &Panels;
};
