#pragma once

#include <QProgressDialog>

// The progress of a global replace over many files: a bar with Cancel,
// modal to the dialog that started the run. It shows itself only when the
// run looks like taking longer than half a second, so a short run flashes
// nothing.
class ReplaceProgress {
public:
    ReplaceProgress(int total, QWidget *parent);

    // The run's progress callback: moves the bar on to `done` and answers
    // whether to go on, that is whether Cancel has not been pressed.
    bool operator()(int done, int total);

    QProgressDialog &Dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
};
