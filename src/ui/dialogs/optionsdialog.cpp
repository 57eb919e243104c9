/*
 * Runs the tabbed preferences dialog and turns the page whose OK was clicked into a save. Opening
 * it reloads the store into State.Settings, and the pages are filled from those values, not from
 * the store directly. Each page's okPressed() goes to its own Save method, which writes that
 * page's fields and ends in CloseSaved(); that records the page and closes the dialog.
 * ShowPreferences() then reads the record to decide whether to reload the settings and show the
 * restart message.
 */
#include "ui/dialogs/optionsdialog.h"

#include "core/platform.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/favoriteurls.h"
#include "settings/fieldchecks.h"
#include "settings/loadsettings.h"
#include "settings/preferencefields.h"
#include "settings/workingfont.h"
#include "ui/dialogs/custommenudialog.h"
#include "ui/dialogs/editingpage.h"
#include "ui/dialogs/favoriteurlspage.h"
#include "ui/dialogs/menusystempage.h"
#include "ui/dialogs/settingspage.h"
#include "ui/dialogs/toolboxpage.h"
#include "ui/kit/formkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Reads the store into the program-wide values and gives the active
// editor the working font, as at start-up.
void ReloadSettings(AppContext &context, Editor *activeEditor)
{
    // A reference into the program-wide state, so the assignment below changes the settings for
    // everyone who reads them there. The current values also go into LoadSettings() as an
    // argument.
    SettingsValues &values = context.State.Settings;
    values = LoadSettings(context.Store, context.Os, values);
    ApplyWorkingFont(activeEditor, values);
}
} // namespace

OptionsDialog::OptionsDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("OptionsFrm"));
    setWindowTitle(QStringLiteral("Options"));

    Tabs = Named(new QTabWidget(this), "TabStrip1");
    Settings = new SettingsPage(context, Tabs);
    Toolbox = new ToolboxPage(Tabs);
    FavoriteUrls = new FavoriteUrlsPage(Tabs);
    MenuSystem = new MenuSystemPage(Tabs);
    Editing = new EditingPage(context.State.Spell, Tabs);
    AddPage(Settings, "OptionsSettings", QStringLiteral("Settings"));
    AddPage(Toolbox, "OptionsToolbox", QStringLiteral("Toolbox"));
    AddPage(FavoriteUrls, "OptionsFavoriteUrls", QStringLiteral("Favorite URLs"));
    AddPage(MenuSystem, "OptionsMenuSystem", QStringLiteral("Menu System"));
    AddPage(Editing, "OptionsEditing", QStringLiteral("Editing"));
    Tabs->setCurrentIndex(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);

    // Must come before FillPages(), which reads State.Settings; the other way round the pages
    // would show the values from before the reload. This happens on every opening, even one that
    // ends in Cancel.
    ReloadSettings(context, activeEditor);
    FillPages();
    ConnectPages();
    Settings->FocusFirstField();
}

// Page i - 1 belongs to tab i. The Toolbox page's name gives it a help
// topic of its own; the other pages have the dialog's.
void OptionsDialog::AddPage(QWidget *page, const char *name, const QString &caption)
{
    page->setObjectName(QLatin1String(name));
    Tabs->addTab(page, caption);
}

void OptionsDialog::FillPages()
{
    const SettingsValues &values = m_context.State.Settings;
    Settings->SetFields(SettingsPageOf(values));
    Toolbox->SetFields(ToolboxPageOf(values));
    FavoriteUrls->SetUrls(FavoriteUrlList(values));
    MenuSystem->SetChoice(MenuLevelChoiceOf(values));
    Editing->SetSwitches(EditingSwitchesOf(values));
    Editing->SetSpellLanguage(values.SpellLanguage);
}

void OptionsDialog::ConnectPages()
{
    // All pages share the one okPressed() signal, so the sender decides what is saved: each page
    // is tied to its own Save method here.
    connect(Settings, &OptionsPage::okPressed, this, &OptionsDialog::SaveSettings);
    connect(Toolbox, &OptionsPage::okPressed, this, &OptionsDialog::SaveToolbox);
    connect(FavoriteUrls, &OptionsPage::okPressed, this, &OptionsDialog::SaveFavoriteUrls);
    connect(MenuSystem, &OptionsPage::okPressed, this, &OptionsDialog::SaveMenuSystem);
    connect(Editing, &OptionsPage::okPressed, this, &OptionsDialog::SaveEditing);
    // Cancel means the same on every page, so the pages are handled through their common base
    // class.
    OptionsPage *const pages[] = {Settings, Toolbox, FavoriteUrls, MenuSystem, Editing};
    for (OptionsPage *page : pages)
        connect(page, &OptionsPage::cancelPressed, this, &QDialog::reject);
    connect(MenuSystem, &MenuSystemPage::customChosen, this, &OptionsDialog::ChooseCustomMenus);
}

void OptionsDialog::CloseSaved(SavedPage page)
{
    // Set before the dialog closes, because ShowPreferences() reads it once exec() returns. A
    // rejected dialog does not pass through here and keeps the initial Cancelled.
    m_saved = page;
    accept();
}

// A field that cannot be saved is named and focused, and the dialog stays.
void OptionsDialog::SaveSettings()
{
    const SettingsPageFields fields = Settings->Fields();
    // Checked before anything is written: on a problem the method returns with the store untouched
    // and the typed values still on the page. One problem is reported at a time.
    if (const std::optional<FieldProblem> problem = FirstFieldProblem(fields)) {
        m_context.Os.ShowMessage(problem->Message, MessageButtons::Ok, MessageIcon::Warning);
        Settings->FocusField(problem->Field);
        return;
    }
    // Unlike the other Save methods, this one does not hand over State.Settings, only the store.
    // The running values catch up in ShowPreferences(), which reloads them after this page's OK.
    SavePreferences(m_context.Store, fields);
    CloseSaved(SavedPage::Settings);
}

void OptionsDialog::SaveToolbox()
{
    SaveToolboxPage(m_context.Store, m_context.State.Settings, Toolbox->Fields());
    CloseSaved(SavedPage::Toolbox);
}

// The leading :: below picks the free function; without it the name would find this member, which
// takes no arguments, and the call would not compile.
void OptionsDialog::SaveFavoriteUrls()
{
    ::SaveFavoriteUrls(m_context.Store, m_context.State.Settings, FavoriteUrls->Urls());
    CloseSaved(SavedPage::FavoriteUrls);
}

void OptionsDialog::SaveMenuSystem()
{
    SaveMenuLevel(m_context.Store, m_context.State.Settings, MenuSystem->Choice());
    CloseSaved(SavedPage::MenuSystem);
}

void OptionsDialog::SaveEditing()
{
    // One OK covers two separate saves, the switches and the spelling language, and both have to
    // run before the dialog closes.
    SaveEditingSwitches(m_context.Store, m_context.State.Settings, Editing->Switches());
    SaveSpellLanguage(m_context.Store, m_context.State.Settings, Editing->SpellLanguage());
    CloseSaved(SavedPage::Editing);
}

void OptionsDialog::ChooseCustomMenus()
{
    // Opens on top of this dialog and does not close it; the choice on the Menu System page itself
    // is saved by that page's OK.
    ShowCustomMenu(m_context.State.Settings, this);
}

OptionsDialog::SavedPage ShowPreferences(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    OptionsDialog dialog(context, activeEditor, parent);
    dialog.exec();
    // Every SavedPage value is listed and there is no default, so a compiler that checks switches
    // over enums can point out a value added later.
    switch (dialog.Saved()) {
    case OptionsDialog::SavedPage::Settings:
        ReloadSettings(context, activeEditor);
        context.Os.ShowMessage(RestartMessage);
        break;
    case OptionsDialog::SavedPage::MenuSystem: context.Os.ShowMessage(RestartMessage); break;
    case OptionsDialog::SavedPage::Cancelled:
    case OptionsDialog::SavedPage::Toolbox:
    case OptionsDialog::SavedPage::FavoriteUrls:
    case OptionsDialog::SavedPage::Editing: break;
    }
    return dialog.Saved();
}
