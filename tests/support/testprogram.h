#pragma once

#include "core/programstate.h"
#include "settings/settingsstore.h"
#include "support/scriptedplatform.h"
#include "ui/mainwindow.h"

// A whole program on a store of its own, with a scripted platform. With
// `skipStartScreen` the store already says not to show the start screen.
struct TestProgram {
    explicit TestProgram(const QString &iniFile, bool skipStartScreen = true)
        : Store(iniFile), Window((Prepare(Store, skipStartScreen), State), Os, Store)
    {
    }

    ProgramState State;
    ScriptedPlatform Os;
    SettingsStore Store;
    MainWindow Window;

private:
    static void Prepare(SettingsStore &store, bool skipStartScreen)
    {
        if (skipStartScreen)
            store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QStringLiteral("off"));
    }
};
