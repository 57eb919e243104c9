#pragma once

#include "ui/kit/centreddialog.h"

class EditingPage;
class Editor;
class FavoriteUrlsPage;
class MenuSystemPage;
class QTabWidget;
class SettingsPage;
class ToolboxPage;
struct AppContext;

// "Options": the preferences, on five tabbed pages. It reads the store
// afresh when it opens; each page's OK saves that page alone and closes
// the dialog, each page's Cancel closes it without saving.
class OptionsDialog : public CentredDialog {
    Q_OBJECT
public:
    OptionsDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // The page whose OK closed the dialog; Cancelled after a Cancel.
    enum class SavedPage { Cancelled, Settings, Toolbox, FavoriteUrls, MenuSystem, Editing };
    SavedPage Saved() const { return m_saved; }

private:
    void AddPage(QWidget *page, const char *name, const QString &caption);
    void FillPages();
    void ConnectPages();
    void CloseSaved(SavedPage page);
    void SaveSettings();
    void SaveToolbox();
    void SaveFavoriteUrls();
    void SaveMenuSystem();
    void SaveEditing();
    void ChooseCustomMenus();

    AppContext &m_context;
    SavedPage m_saved = SavedPage::Cancelled;

    QTabWidget *Tabs;
    SettingsPage *Settings;
    ToolboxPage *Toolbox;
    FavoriteUrlsPage *FavoriteUrls;
    MenuSystemPage *MenuSystem;
    EditingPage *Editing;
};

// The "&Preferences..." command: shows the dialog modally. After the
// Settings page's OK the settings are loaded again; after it and after the
// Menu System page's OK the user is told to restart. The Editing page's
// switches need no restart: the caller applies them to the open windows.
OptionsDialog::SavedPage ShowPreferences(AppContext &context, Editor *activeEditor,
                                         QWidget *parent);
