// What the benchmarks need of the screen: windows of the size a user has,
// a paint forced at once, and a check that the lines really wrap.
#pragma once

#include <Qsci/qsciscintilla.h>

#include "pairedtiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace benchscreen {

// Shows a window at a usual size and lets it settle.
inline void ShowAtUserSize(QWidget &window)
{
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
}

// One key pressed and let go in a widget, as the keyboard sends it.
inline void TypeKey(QWidget &widget, QChar key)
{
    const auto code = Qt::Key(key.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(key));
    QApplication::sendEvent(&widget, &release);
}

// The first paint, forced now rather than when the event loop comes to it.
inline void PaintNow(QWidget &window)
{
    window.repaint();
}

// The first paint of a page just opened or coloured: its edit control, the
// part of the window that changed. The palette band, the file pane and the
// menus around it are as they were, and the event loop would not paint them.
inline void PaintPage(QsciScintillaBase &control)
{
    control.viewport()->repaint();
}

// Lets the event loop run, as it does once a command returns: the control
// wraps in its idle time.
inline void RunEventLoop()
{
    QApplication::processEvents();
}

// Lets the event loop run until a pass over it finds nothing to do: no
// event waiting, none posted by the events it handled, no paint pending.
// A window just shown is then laid out and painted as far as it will be.
inline void RunUntilIdle()
{
    struct EventCount : QObject {
        int Events = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++Events;
            return false;
        }
    } count;
    qApp->installEventFilter(&count);
    do {
        count.Events = 0;
        RunEventLoop();
    } while (count.Events > 0);
    qApp->removeEventFilter(&count);
}

// When an edit control last finished painting its page, from the moment it
// is watched on.
class LastPaint {
public:
    void Watch(QsciScintillaBase &control)
    {
        m_at.reset();
        QObject::disconnect(m_watching);
        m_watching = QObject::connect(&control, &QsciScintillaBase::SCN_PAINTED,
                                      [this] { m_at = benchtiming::Clock::now(); });
    }

    std::optional<benchtiming::Clock::time_point> At() const { return m_at; }

private:
    QMetaObject::Connection m_watching;
    std::optional<benchtiming::Clock::time_point> m_at;
};

// Whether the control shows more lines than the document has, that is
// whether its lines wrap, once it has had up to `seconds` of idle time.
inline bool WrapsOnceIdle(const QsciScintillaBase &control, int seconds = 60)
{
    QElapsedTimer timer;
    timer.start();
    const long lines = control.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    for (;;) {
        const long last =
            control.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lines - 1);
        const long shown =
            last + control.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, lines - 1);
        if (shown > lines)
            return true;
        if (timer.elapsed() > seconds * 1000)
            return false;
        RunEventLoop();
    }
}

// The edit control as it comes, in 8-bit mode with wrapping off: the
// reference for everything that puts text into the editor.
class RawControl : public QsciScintilla {
public:
    RawControl()
    {
        setUtf8(false);
        setWrapMode(WrapNone);
    }

    void SetBytes(const QByteArray &bytes)
    {
        SendScintilla(SCI_CLEARALL);
        SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        SendScintilla(SCI_GOTOPOS, 0L);
    }

    void Replace(long start, long length, const QByteArray &bytes)
    {
        SendScintilla(SCI_SETTARGETRANGE, start, start + length);
        SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
        SendScintilla(SCI_GOTOPOS, start + long(bytes.size()));
    }

    const char *Bytes() const
    {
        return static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    }
};

} // namespace benchscreen
