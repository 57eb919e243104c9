// The commands of the File menus: opening, saving, closing, UNIX text and
// the recent files.
#include "core/commandtable.h"
#include "files/documentfiles.h"
#include "program/contextfiles.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"

namespace {
// An item that runs one DocumentFiles command.
void AddFileCommand(CommandTable &table, AppContext &context, WindowHost &host, const char *name,
                    void (DocumentFiles::*command)())
{
    // The stored function captures context and host by reference, so both must outlive the table.
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, command] {
                  // A new DocumentFiles is built for each run, so a command can keep nothing in it
                  // for the next one; lasting state has to live behind context or host.
                  DocumentFiles files(FileServicesOf(context), host);
                  (files.*command)();
              }));
}
} // namespace

void RegisterFileCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddFileCommand(table, context, host, "FileOpen", &DocumentFiles::ShowOpenDialog);
    AddFileCommand(table, context, host, "FileInsert", &DocumentFiles::InsertFile);
    AddFileCommand(table, context, host, "FileSave", &DocumentFiles::Save);
    AddFileCommand(table, context, host, "FileSaveAs", &DocumentFiles::SaveAs);
    AddFileCommand(table, context, host, "FileClose", &DocumentFiles::Close);
    AddFileCommand(table, context, host, "mnuOpenUNIX", &DocumentFiles::ShowUnixOpenDialog);
    AddFileCommand(table, context, host, "mnuUNIXsave", &DocumentFiles::SaveAsUnix);
    // The entries count from 1, so the second is registered as "mnuRecentFile(2)". Capturing entry
    // by value gives each function its own number after the loop has moved on.
    for (int entry = 1; entry <= 4; ++entry)
        table.Add(QStringLiteral("mnuRecentFile(%1)").arg(entry),
                  ThenFocusEditor(host, [&context, &host, entry] {
                      DocumentFiles(FileServicesOf(context), host).OpenRecentFile(entry);
                  }));
    // ConfirmClose becomes the window's close query, and its result is passed on: false, as after
    // Cancel, keeps the window open.
    host.AddDocumentWindowHook([&context, &host](DocumentWindow &window) {
        window.SetCloseQuery([&context, &host](DocumentWindow &closing) {
            return DocumentFiles(FileServicesOf(context), host).ConfirmClose(closing);
        });
    });
}
