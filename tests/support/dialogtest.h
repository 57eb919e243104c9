#pragma once

#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The base of a dialog test: a fresh program state, a scripted platform, a
// settings store in a folder of its own, recording status panels and an
// editor in memory, which is what a dialog's entry point is handed.
class DialogTest : public QObject {
protected:
    // Called from each test's init(): every test starts from a new state.
    void ResetContext()
    {
        m_state = ProgramState{};
        m_os = ScriptedPlatform{};
        m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("store.ini")));
        m_context = std::make_unique<AppContext>(AppContext{m_state, m_os, *m_store, m_panels});
        m_editor = std::make_unique<MemoryEditor>();
    }

    QTemporaryDir m_dir;
    ProgramState m_state;
    ScriptedPlatform m_os;
    std::unique_ptr<SettingsStore> m_store;
    RecordingPanels m_panels;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MemoryEditor> m_editor;
};
