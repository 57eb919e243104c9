/*
 * Turns a palette button's row into the command its click runs. CommandOf picks a builder by the
 * row's action kind and hands it the row's argument or name; the builder copies a menu command or
 * makes a new closure. The closures refer to the context, its state and the host, which must
 * therefore outlive them, and look up the active editor at each click.
 */
#include "ui/palette/paletteactions.h"

#include "core/fixedtags.h"
#include "core/taginsertion.h"
#include "files/newpages.h"
#include "program/appcontext.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "shell/palettebuttons.h"
#include "ui/builders/formelementsdialog.h"
#include "ui/dialogs/pagecommands.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <cstring>

PaletteActions::PaletteActions(AppContext &context, WindowHost &host, const CommandTable &commands)
    : m_context(context), m_host(host), m_commands(commands),
      m_pages(std::make_shared<NewPages>(NewPagesOf(context, host, DialogPageForms(context, host))))
{
}

CommandTable::Command PaletteActions::CommandOf(const PaletteButton &button) const
{
    switch (button.Action) {
    case PaletteActionKind::MenuCommand: return MenuCommand(button.Argument);
    case PaletteActionKind::FixedTag: return FixedTagCommand(button.Name);
    case PaletteActionKind::NewPalettePage: return NewPageCommand();
    case PaletteActionKind::CustomText:
        return CustomTextCommand(QByteArray(button.Argument).toInt());
    case PaletteActionKind::PresetFormElement: return FormElementCommand(button.Argument);
    }
    return {};
}

// Copies the command out of the table, so the item must be registered before the button is bound;
// an unknown item gives an empty command.
CommandTable::Command PaletteActions::MenuCommand(const char *item) const
{
    const CommandTable::Command *command = m_commands.Find(QLatin1String(item), MenuTree::Document);
    return command ? *command : CommandTable::Command();
}

CommandTable::Command PaletteActions::FixedTagCommand(const char *button) const
{
    TagState &tags = m_context.State.Tags;
    WindowHost &host = m_host;
    // Pairs are searched before single tags, so a name in both tables would wrap. The row is
    // captured by value, leaving the closure independent of the loop variable.
    for (const FixedTagPair &pair : FixedTagPairs()) {
        if (std::strcmp(pair.PaletteButton, button) == 0)
            return [&tags, &host, pair] { WrapFixedPair(tags, host.ActiveEditor(), pair); };
    }
    for (const FixedSingleTag &tag : FixedSingleTags()) {
        if (std::strcmp(tag.PaletteButton, button) == 0)
            return [&tags, &host, tag] { InsertFixedTag(tags, host.ActiveEditor(), tag); };
    }
    return {};
}

// The text is read at each click, so an edit of the settings counts at once.
CommandTable::Command PaletteActions::CustomTextCommand(int number) const
{
    const SettingsValues &settings = m_context.State.Settings;
    WindowHost &host = m_host;
    return [&settings, &host, number] {
        InsertText(host.ActiveEditor(), settings.ToolboxInsertText[number]);
    };
}

CommandTable::Command PaletteActions::NewPageCommand() const
{
    // This copy of the shared pointer keeps the pages alive inside the command after the
    // PaletteActions is gone; capturing m_pages directly would capture this.
    std::shared_ptr<NewPages> pages = m_pages;
    WindowHost &host = m_host;
    return ThenFocusEditor(m_host, [pages, &host] {
        HideToolbox(host);
        pages->NewPage(Skeleton::NewFromPalette);
    });
}

// The form maker's element dialog, preset to the button's element type.
CommandTable::Command PaletteActions::FormElementCommand(const char *elementType) const
{
    AppContext &context = m_context;
    WindowHost &host = m_host;
    // The QString owns its characters, so the command doesn't depend on the argument's pointer.
    const QString type = QLatin1String(elementType);
    return [&context, &host, type] { ShowFormElementsOfType(context, host, type); };
}
