// The commands that work on the active editor's text: fixed tags, the edit
// menu and tag colouring.
#include "colour/colorizetags.h"
#include "core/commandtable.h"
#include "core/editcommands.h"
#include "core/editor.h"
#include "core/fixedtags.h"
#include "core/tagstate.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/commandregistry.h"
#include "ui/editor/gotolinedialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

namespace {
// Registers a command for each tag pair that has a menu item. The handlers hold references to the
// tag state and the host, so both must outlive the table.
void AddTagPairs(CommandTable &table, TagState &tags, WindowHost &host)
{
    for (const FixedTagPair &pair : FixedTagPairs()) {
        // Tests the first character, so an empty name means the pair has no menu item; the pointer
        // itself must not be null.
        if (!*pair.MenuItem)
            continue;
        // The pair is copied into the handler, while the active editor is asked for at each call,
        // so the command follows the user from window to window.
        table.Add(QLatin1String(pair.MenuItem),
                  [&tags, &host, pair] { WrapFixedPair(tags, host.ActiveEditor(), pair); });
    }
}

void AddSingleTags(CommandTable &table, TagState &tags, WindowHost &host)
{
    // Works as AddTagPairs does, but each command inserts one tag instead of wrapping the
    // selection in two.
    for (const FixedSingleTag &tag : FixedSingleTags()) {
        if (!*tag.MenuItem)
            continue;
        table.Add(QLatin1String(tag.MenuItem),
                  [&tags, &host, tag] { InsertFixedTag(tags, host.ActiveEditor(), tag); });
    }
}

// Items name(1) to name(last), each inserting its own number.
void AddNumbered(CommandTable &table, WindowHost &host, const char *name, int last,
                 void (*insert)(Editor *, int))
{
    // Counts from 1 and includes the last: "heading" with 6 registers heading(1) to heading(6),
    // and heading(3) calls insert with 3. The number is captured by value, so each handler keeps
    // its own.
    for (int n = 1; n <= last; ++n)
        table.Add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n),
                  [&host, insert, n] { insert(host.ActiveEditor(), n); });
}

// An item whose command works on the active editor alone.
void AddEditorCommand(CommandTable &table, WindowHost &host, const char *name,
                      void (*command)(Editor *))
{
    // Only the function pointer is stored; the editor is found when the command runs, and the
    // function receives whatever ActiveEditor returns then.
    table.Add(QLatin1String(name), [&host, command] { command(host.ActiveEditor()); });
}

// An item whose command works on the active editor and the platform.
void AddPlatformCommand(CommandTable &table, WindowHost &host, Platform &os, const char *name,
                        void (*command)(Editor *, Platform &))
{
    // The platform is held by reference and must live as long as the table.
    table.Add(QLatin1String(name), [&host, &os, command] { command(host.ActiveEditor(), os); });
}
} // namespace

void RegisterTagCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddTagPairs(table, context.State.Tags, host);
    AddSingleTags(table, context.State.Tags, host);
    // Settings are reached through the context when the command runs, so a change made after
    // registration takes effect.
    table.Add(QStringLiteral("mnuColorize"), [&context, &host] {
        ColorizeTagsHidden(host.ActiveEditor(), context.State.Settings, context.Os, context.Panels);
    });
}

void RegisterEditCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    // Refers to the same tag state that the tag commands receive, so undo works with what they
    // recorded there.
    TagState &tags = context.State.Tags;
    table.Add(QStringLiteral("mnuUndo"), [&tags, &host] { UndoEdit(tags, host.ActiveEditor()); });
    // These four share one signature, taking the platform besides the editor.
    AddPlatformCommand(table, host, context.Os, "cut", CutSelection);
    AddPlatformCommand(table, host, context.Os, "copy", CopySelection);
    AddPlatformCommand(table, host, context.Os, "paste", PasteClipboard);
    AddPlatformCommand(table, host, context.Os, "mnuDate", InsertDateAndTime);
    AddEditorCommand(table, host, "mnuDelete", DeleteSelection);
    AddEditorCommand(table, host, "mnuSelectAll", SelectAllText);
    AddDialogCommand(table, context, host, "mnuGoToLine", &ShowGoToLine);
    AddEditorCommand(table, host, "mnuTabID", InsertTabId);
    AddEditorCommand(table, host, "mnuIndentTo", InsertTabTo);
    // The third argument is the highest number in each family and must match the numbered items in
    // the menus: a higher item would have no command here.
    AddNumbered(table, host, "heading", 6, InsertHeading);
    AddNumbered(table, host, "mnuIndentnum", 10, InsertTabIndent);
    AddNumbered(table, host, "mnuNoteClass", 3, InsertNote);
    AddNumbered(table, host, "mnuBfont", 7, InsertBaseFont);
}
