#pragma once

#include "files/newpages.h"

class WindowHost;
struct AppContext;

// The new-page questions asked in the real dialogs, over the main window.
NewPageForms DialogPageForms(AppContext &context, WindowHost &host);
