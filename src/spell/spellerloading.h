#pragma once

#include "spell/dictionaries.h"
#include "spell/speller.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// Reads dictionaries on a thread of their own, so that the window answers
// while Hunspell takes in a word list of a hundred thousand words, and hands
// each speller over on the thread that asked for it. Made and used on one
// thread; destroying it waits for a dictionary still being read.
class SpellerLoading {
public:
    SpellerLoading();
    ~SpellerLoading();
    SpellerLoading(const SpellerLoading &) = delete;
    SpellerLoading &operator=(const SpellerLoading &) = delete;

    // Starts reading the dictionary unless it is being read already, and
    // calls `loaded` once it is ready to take, unless `context` is gone; a
    // context already waiting for it is called once.
    void Start(const Dictionary &dictionary, QObject *context, std::function<void()> loaded);
    // The dictionary's speller once read, handed over once; none before.
    std::optional<Speller> Take(const QString &code);

private:
    struct Waiter {
        QString Code;
        QPointer<QObject> Context;
        std::function<void()> Loaded;
    };
    void Arrived(const QString &code, Speller speller);

    QSet<QString> m_reading;
    std::map<QString, Speller> m_ready;
    std::vector<Waiter> m_waiters;
    // Receives the spellers read on this thread; declared before the
    // threads, so that it outlives a reading that ends as they are waited for.
    QObject m_home;
    QThreadPool m_threads;
};
