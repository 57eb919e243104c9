// The commands of the media and extension tag dialogs: horizontal rule,
// background sound, marquee, embedded object and floating frame.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/backgroundsounddialog.h"
#include "ui/dialogs/embeddialog.h"
#include "ui/dialogs/floatingframedialog.h"
#include "ui/dialogs/horizontalruledialog.h"
#include "ui/dialogs/marqueedialog.h"
#include "ui/windowhost.h"

namespace {
using ShowDialog = void (*)(AppContext &, Editor *, QWidget *);

struct MediaCommand {
    const char *Item;
    ShowDialog Show;
};

const MediaCommand MediaCommands[] = {
    {"mnuNSHR", &ShowHorizontalRule},      {"mnuBGSound", &ShowBackgroundSound},
    {"mnuMarquee", &ShowMarquee},          {"mnuembed", &ShowEmbed},
    {"mnuFloatFrame", &ShowFloatingFrame},
};
} // namespace

void RegisterMediaCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    for (const MediaCommand &command : MediaCommands) {
        const ShowDialog show = command.Show;
        table.Add(QLatin1String(command.Item), ThenFocusEditor(host, [&context, &host, show] {
                      // Nothing happens without an active editor.
                      if (Editor *editor = host.ActiveEditor())
                          show(context, editor, host.Frame());
                  }));
    }
}
