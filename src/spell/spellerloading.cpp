/*
 * Carries a dictionary from request to finished speller: Start notes who waits and sets a timer, a
 * pool thread builds the Speller, and a queued call brings it back to Arrived on the home thread.
 * The sets of readings, results and waiters are touched on that thread alone, so they need no
 * lock.
 */
#include "spell/spellerloading.h"

#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
constexpr int ReadingDelayMilliseconds = 100;
}

SpellerLoading::SpellerLoading()
{
    // With one thread, dictionaries asked for together are read one after another.
    m_threads.setMaxThreadCount(1);
}

SpellerLoading::~SpellerLoading()
{
    m_threads.waitForDone();
}

void SpellerLoading::Start(const Dictionary &dictionary, QObject *context,
                           std::function<void()> loaded)
{
    const bool waiting =
        std::any_of(m_waiters.cbegin(), m_waiters.cend(), [&](const Waiter &waiter) {
            return waiter.Code == dictionary.Code && waiter.Context == context;
        });
    // When the same context asks again while waiting, its first callback stays and the new one is
    // dropped.
    if (!waiting)
        m_waiters.push_back({dictionary.Code, context, std::move(loaded)});
    if (m_reading.contains(dictionary.Code) || m_ready.count(dictionary.Code) > 0)
        return;
    m_reading.insert(dictionary.Code);
    // The reading starts a moment later: a window just shown paints and
    // answers first. Read at once, the dictionary took the processor and
    // the memory manager from the first window's paint.
    QTimer::singleShot(ReadingDelayMilliseconds, &m_home, [this, dictionary] {
        m_threads.start([this, dictionary] {
            // A Speller can only be moved; the shared pointer lets the lambda holding it be
            // copied.
            auto speller = std::make_shared<Speller>(dictionary);
            QMetaObject::invokeMethod(
                &m_home,
                [this, code = dictionary.Code, speller] { Arrived(code, std::move(*speller)); },
                Qt::QueuedConnection);
        });
    });
}

std::optional<Speller> SpellerLoading::Take(const QString &code)
{
    const auto found = m_ready.find(code);
    if (found == m_ready.end())
        return std::nullopt;
    std::optional<Speller> speller(std::move(found->second));
    m_ready.erase(found);
    return speller;
}

void SpellerLoading::Arrived(const QString &code, Speller speller)
{
    m_reading.remove(code);
    // Stored before the waiters are told, so that a callback can take it at once.
    m_ready.emplace(code, std::move(speller));
    // Waiters are moved out first because a callback may call Start, which can grow m_waiters
    // under a running loop.
    std::vector<Waiter> told;
    for (auto waiter = m_waiters.begin(); waiter != m_waiters.end();) {
        if (waiter->Code == code) {
            told.push_back(std::move(*waiter));
            waiter = m_waiters.erase(waiter);
        } else {
            ++waiter;
        }
    }
    for (const Waiter &waiter : told) {
        if (waiter.Context)
            waiter.Loaded();
    }
}
