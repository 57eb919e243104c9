#pragma once

#include "spell/dictionaries.h"

#include <QHash>
#include <QStringConverter>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class Hunspell;

// One dictionary's spell checker. Words go to Hunspell in the dictionary's
// own encoding; a word that encoding cannot hold is in no dictionary of it.
// Each word's answer is kept, as a page spells the same words again and
// again.
class Speller {
public:
    explicit Speller(const Dictionary &dictionary);
    ~Speller();
    Speller(Speller &&) noexcept;
    Speller &operator=(Speller &&) noexcept;

    bool Knows(const QString &word);
    // Hunspell's suggestions, best first, at most `most` of them.
    QStringList Suggestions(const QString &word, int most);
    // The word counts as spelt right from now on.
    void Accept(const QString &word);

private:
    std::optional<std::string> Encoded(const QString &word) const;
    QString Decoded(const std::string &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    QHash<QString, bool> m_known;
};
