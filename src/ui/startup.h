#pragma once

#include <QString>

class WindowHost;
struct AppContext;

// The start-up sequence: settings, placement, start screen, the first
// document and the file named on the command line. Every step goes on
// whatever the step before it did.
void StartUp(AppContext &context, WindowHost &host, const QString &commandLine);
