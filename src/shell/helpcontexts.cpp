#include "shell/helpcontexts.h"

#include <iterator>

// A page of a tabbed dialog comes before the dialog: F1 looks from the
// focused control upwards, so the Toolbox page of the preferences (a page
// named "OptionsToolbox") has its own topic inside OptionsFrm.
const DialogHelpContext DialogHelpContexts[] = {
    {"OptionsToolbox", HelpToolboxPage},
    {"BGCOLOR", 101},
    {"Metatags", 102},
    {"LINKTEXT", 103},
    {"Anchor1", 104},
    {"MailToForm", 105},
    {"LinkGraph", 106},
    {"Video", 107},
    {"Bulleted", 108},
    {"Numbered", 109},
    {"Descriptive", 110},
    {"Directry", 111},
    {"Interact", 112},
    {"HRForm", 113},
    {"BGSound", 114},
    {"Marquee", 115},
    {"EMBEDITEM", 116},
    {"Float", 117},
    {"FormatChar", 118},
    {"Vowels", 119},
    {"Applet", 120},
    {"Parametr", 121},
    {"UseMap", 122},
    {"TableSizeForm", 123},
    {"HTMLTable", 124},
    {"FormElement", 125},
    {"FormStuff", 126},
    {"Frames", 127},
    {"FrameMaker", 128},
    {"FrameProps", 129},
    {"CstmFrame", 130},
    {"WebWiz", 131},
    {"Convert", 132},
    {"frmFind", 133},
    {"Replace", 134},
    {"GlobalReplace", 135},
    {"OptionsFrm", 136},
    {"CustomMenufrm", 137},
    {"DirForm", 138},
    {"mainmenu", 139},
    {"Start", 140},
    {"AboutFrm", 141},
    {"ToolBox", 142},
};
const int DialogHelpContextCount = int(std::size(DialogHelpContexts));

int HelpContextOf(const QString &formName)
{
    for (const DialogHelpContext &entry : DialogHelpContexts) {
        if (formName == QLatin1String(entry.Form))
            return entry.Context;
    }
    return -1;
}
