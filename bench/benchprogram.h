// The whole program, started as a user starts it, on settings of its own
// that show neither the start screen nor the start chooser. The settings
// file is written only when it is not there yet, so that a benchmark that
// starts the program again and again times reading it, as a user's start
// does, not writing it.
#pragma once

#include "benchplatform.h"
#include "program/contextfiles.h"
#include "screen.h"

#include "core/document.h"
#include "files/documentfiles.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

struct BenchProgram {
    explicit BenchProgram(const QString &iniFile)
        : Store((SkipStartQuestions(iniFile), iniFile)), Window(State, Os, Store)
    {
        Os.SetDialogParent(&Window);
    }

    void StartUp() { ::StartUp(Window.Context(), Window, QStringList()); }
    DocumentFiles Files() { return DocumentFiles(FileServicesOf(Window.Context()), Window); }
    ScintillaEditor &ActiveEditor() { return *Window.ActiveDocumentWindow()->RichTextBox1; }

    // Closes a document window and lets it go, as closing it does in the
    // event loop. The benchmarks run outside any event loop, where
    // processEvents() never deletes what deleteLater() left: the closed
    // windows would pile up and slow every later one down.
    static void Close(Document *document)
    {
        if (document)
            document->CloseDocument();
        benchscreen::RunEventLoop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProgramState State;
    BenchPlatform Os;
    SettingsStore Store;
    MainWindow Window;

private:
    static void SkipStartQuestions(const QString &iniFile)
    {
        if (QFile::exists(iniFile))
            return;
        SettingsStore store(iniFile);
        store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"),
                  QStringLiteral("off"));
        store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("DocumentStartBox"),
                  QStringLiteral("off"));
    }
};
