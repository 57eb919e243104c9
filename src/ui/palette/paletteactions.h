#pragma once

#include "core/commandtable.h"

#include <memory>

class NewPages;
class WindowHost;
struct AppContext;
struct PaletteButton;

// What each palette button runs. A button that does what a menu item does
// runs that item's command from the command table, so both go through one
// routine; the fixed tag buttons wrap or insert their row of the fixed tag
// tables. A button whose feature is not built gets an empty command and
// stays disabled. The commands it hands out hold the context and the host,
// never the PaletteActions itself, which lives only while the band binds.
class PaletteActions {
public:
    PaletteActions(AppContext &context, WindowHost &host, const CommandTable &commands);

    CommandTable::Command CommandOf(const PaletteButton &button) const;

private:
    CommandTable::Command MenuCommand(const char *item) const;
    CommandTable::Command FixedTagCommand(const char *button) const;
    CommandTable::Command CustomTextCommand(int number) const;
    CommandTable::Command NewPageCommand() const;
    CommandTable::Command FormElementCommand(const char *elementType) const;

    AppContext &m_context;
    WindowHost &m_host;
    const CommandTable &m_commands;
    std::shared_ptr<NewPages> m_pages;
};
