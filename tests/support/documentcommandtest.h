#pragma once

#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/foldertest.h"
#include "support/recordingpanels.h"
#include "support/scripteddocuments.h"
#include "support/scriptedplatform.h"

#include <memory>

// The base of a logic test of the commands on documents: besides its
// folder, a program state, a scripted platform, a settings store in the
// folder, recording status panels, the context that gathers them and a
// host whose documents are held in memory.
class DocumentCommandTest : public FolderTest {
protected:
    // Called from each test's init(): every test starts from an empty
    // folder and a new state.
    void ResetContext()
    {
        ReleaseContext();
        EmptyFolder();
        m_state = std::make_unique<ProgramState>();
        m_os = std::make_unique<ScriptedPlatform>();
        m_store = std::make_unique<SettingsStore>(Path(QStringLiteral("store.ini")));
        m_context = std::make_unique<AppContext>(AppContext{*m_state, *m_os, *m_store, m_panels});
        m_host = std::make_unique<ScriptedHost>(m_state->Documents);
    }

    // The host and the context go before the state they point into, and
    // the store before its file does.
    void ReleaseContext()
    {
        m_host.reset();
        m_context.reset();
        m_store.reset();
    }

    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedPlatform> m_os;
    std::unique_ptr<SettingsStore> m_store;
    RecordingPanels m_panels;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<ScriptedHost> m_host;
};
