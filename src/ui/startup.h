#pragma once

#include <QStringList>

class WindowHost;
struct AppContext;

// The start-up sequence: settings, placement, start screen, the first
// document and the files named on the command line, opened in their order.
// Every step goes on whatever the step before it did.
void StartUp(AppContext &context, WindowHost &host, const QStringList &commandLineFiles);
