#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `answer` on the next modal dialog of type T as soon as it is shown,
// so a test can drive a dialog whose exec() would otherwise block it. The
// watch gives up after `timeoutMs`; WasShown() tells whether it ran.
template <typename T>
class ModalWatch {
public:
    ModalWatch(std::function<void(T *)> answer, int timeoutMs = 5000)
        : m_answer(std::move(answer)), m_remaining(timeoutMs / 10)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    bool WasShown() const { return m_shown; }

private:
    void Poll()
    {
        if (--m_remaining <= 0) {
            m_timer.stop();
            return;
        }
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_timer.stop();
        m_shown = true;
        m_answer(dialog);
    }

    std::function<void(T *)> m_answer;
    int m_remaining;
    bool m_shown = false;
    QTimer m_timer;
};
