#pragma once

#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/modaldialogs.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"

#include <QDialog>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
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

    // Called from each test's cleanup(): the editor and the context go
    // before the state they point into.
    void ReleaseContext()
    {
        m_editor.reset();
        m_context.reset();
        m_store.reset();
    }

    // The editor holds the page with `word` selected, where a tag dialog
    // starts from.
    void SelectInPage(const QString &page, const QString &word)
    {
        m_editor->SetText(page);
        m_editor->SetSelStart(int(page.indexOf(word)));
        m_editor->SetSelLength(int(word.size()));
    }

    // Shows a dialog with `show`, checks that it is the form named `form`,
    // runs `answer` in it and closes it if it is still open; false when no
    // dialog came.
    bool RunDialog(const QString &form, const std::function<void()> &show,
                   const std::function<void(QDialog *)> &answer)
    {
        ModalWatch<QDialog> watch([&](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), form);
            answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        show();
        return watch.WasShown();
    }

    // Shows the form with `show` on the page with `word` selected, fills
    // its controls and presses `press`; the dialog must close without a
    // message, with `html` in place of the word, the caret after it and the
    // page kept as the undo snapshot.
    void CheckInsertedForSelection(const QString &form, const std::function<void()> &show,
                                   const QStringList &settings, const QString &press,
                                   const QString &html, const QString &page, const QString &word)
    {
        QVERIFY(!html.isEmpty());
        bool closed = false;
        QVERIFY(RunDialog(form, show, [&](QDialog *dialog) {
            for (const QString &setting : settings)
                SetControl(dialog, setting);
            Press(dialog, press);
            closed = !dialog->isVisible();
        }));
        QVERIFY(closed);
        QCOMPARE(m_os.MessageTexts(), QStringList());
        const int at = int(page.indexOf(word));
        QCOMPARE(m_editor->Text(), QString(page).replace(at, word.size(), html));
        QCOMPARE(m_editor->SelStart(), at + int(html.size()));
        QCOMPARE(m_state.Tags.UndoText(), page);
    }

    QTemporaryDir m_dir;
    ProgramState m_state;
    ScriptedPlatform m_os;
    std::unique_ptr<SettingsStore> m_store;
    RecordingPanels m_panels;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MemoryEditor> m_editor;
};
