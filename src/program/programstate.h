#pragma once

#include "builders/formstate.h"
#include "builders/framestate.h"
#include "builders/tablestate.h"
#include "core/documenttable.h"
#include "core/shellstate.h"
#include "core/tagstate.h"
#include "dialogs/characterstate.h"
#include "dialogs/dialogstate.h"
#include "dialogs/linkstate.h"
#include "files/filestate.h"
#include "pages/pagestate.h"
#include "search/searchstate.h"
#include "settings/preferencesstate.h"
#include "settings/settingsvalues.h"
#include "shell/externalstate.h"
#include "shell/palettestate.h"
#include "spell/spellbook.h"

// Every program-wide value, owned by the main window and handed by
// reference to the routines that need it. Tests build a fresh one. Each
// routine includes only the state it works on; only the places that hand
// the whole state around include this header.
struct ProgramState {
    SettingsValues Settings;
    DocumentTable Documents;
    TagState Tags;
    ShellState Shell;
    FileState Files;
    SearchState Search;
    PageState Page;
    DialogState Dialogs;
    FormState Forms;
    LinkState Links;
    TableState Table;
    PaletteState Palette;
    CharacterState Characters;
    FrameState Frames;
    ExternalState External;
    PreferencesState Preferences;
    SpellBook Spell;
};
