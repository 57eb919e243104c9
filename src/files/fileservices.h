#pragma once

class Platform;
class SettingsStore;
class StatusPanels;
class DocumentTable;
struct FileState;
struct SettingsValues;

// What the open, save and new-page sequences work with: the document table,
// the shared file dialog and folders, the settings values and their store
// (the recent-files list lives there), the platform and the status panels.
// The interface builds one from its context; logic tests from a fresh state.
struct FileServices {
    DocumentTable &Documents;
    FileState &Files;
    SettingsValues &Settings;
    SettingsStore &Store;
    Platform &Os;
    StatusPanels &Panels;
};
