#pragma once

#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/scriptedplatform.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"

// A whole program on a store of its own, with a scripted platform. With
// `skipStartScreen` the store already says to show neither the start
// screen nor the start chooser, so Untitled:1 opens with its page at once.
struct TestProgram {
    explicit TestProgram(const QString &iniFile, bool skipStartScreen = true)
        : Store(iniFile), Window((Prepare(Store, skipStartScreen), State), Os, Store)
    {
    }

    // The start-up sequence with the given working folder in the store.
    void StartUpIn(const QString &workingFolder)
    {
        Store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), workingFolder);
        StartUp();
    }

    // The start-up sequence, as the program runs it, with the files named
    // on the command line.
    void StartUp(const QStringList &commandLineFiles = {})
    {
        ::StartUp(Window.Context(), Window, commandLineFiles);
    }
    // The same with one file, or none for "".
    void StartUp(const QString &commandLineFile)
    {
        StartUp(commandLineFile.isEmpty() ? QStringList() : QStringList{commandLineFile});
    }

    ProgramState State;
    ScriptedPlatform Os;
    SettingsStore Store;
    MainWindow Window;

private:
    static void Prepare(SettingsStore &store, bool skipStartScreen)
    {
        if (!skipStartScreen)
            return;
        store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"),
                  QStringLiteral("off"));
        store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("DocumentStartBox"),
                  QStringLiteral("off"));
    }
};
