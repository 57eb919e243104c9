#pragma once

class WindowHost;
struct AppContext;

// The web wizard asked for on the start screen, at the end of start-up: it
// works on "Untitled:1", the document start-up built for it, even when a
// file named on the command line has opened since.
void ShowRequestedWebWizard(AppContext &context, WindowHost &host);
