/*
 * Answers spelling questions for one dictionary by turning each word into the dictionary's
 * encoding, asking Hunspell and keeping the answer in m_known. Knows looks there first, so Accept
 * must change the kept answer as well as Hunspell's word list. Suggestions are not kept, and are
 * decoded back on the way out.
 */
#include "spell/speller.h"

#include <hunspell.hxx>

#include <QFile>

namespace {

// Qt converts UTF-8 and Latin-1 by name; the dictionaries' other 8-bit
// sets are read as Latin-1, which keeps their ASCII words right.
QStringConverter::Encoding EncodingNamed(const std::string &name)
{
    const std::optional<QStringConverter::Encoding> known =
        QStringConverter::encodingForName(name.c_str());
    return known ? *known : QStringConverter::Latin1;
}

} // namespace

// The encoding is asked of m_hunspell, which must therefore stay declared before m_encoding.
Speller::Speller(const Dictionary &dictionary)
    : m_hunspell(std::make_unique<Hunspell>(QFile::encodeName(dictionary.AffixFile).constData(),
                                            QFile::encodeName(dictionary.WordFile).constData())),
      m_encoding(EncodingNamed(m_hunspell->get_dict_encoding()))
{
}

// Defaulted here, where Hunspell is a complete type, as the unique_ptr needs to delete it.
Speller::~Speller() = default;
Speller::Speller(Speller &&) noexcept = default;
Speller &Speller::operator=(Speller &&) noexcept = default;

bool Speller::Knows(const QString &word)
{
    const auto kept = m_known.constFind(word);
    if (kept != m_known.constEnd())
        return *kept;
    const std::optional<std::string> encoded = Encoded(word);
    const bool known = encoded && m_hunspell->spell(*encoded);
    m_known.insert(word, known);
    return known;
}

QStringList Speller::Suggestions(const QString &word, int most)
{
    const std::optional<std::string> encoded = Encoded(word);
    if (!encoded)
        return {};
    QStringList suggestions;
    for (const std::string &suggestion : m_hunspell->suggest(*encoded)) {
        if (suggestions.size() == most)
            break;
        suggestions.append(Decoded(suggestion));
    }
    return suggestions;
}

void Speller::Accept(const QString &word)
{
    if (const std::optional<std::string> encoded = Encoded(word))
        m_hunspell->add(*encoded);
    // Replaces a "wrong" kept from an earlier check, and is the only record of a word the encoding
    // cannot hold.
    m_known.insert(word, true);
}

std::optional<std::string> Speller::Encoded(const QString &word) const
{
    QStringEncoder encoder(m_encoding);
    const QByteArray bytes = encoder.encode(word);
    // A Latin-1 dictionary, for example, cannot hold "ł", so a word with it gives none rather than
    // altered bytes.
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

QString Speller::Decoded(const std::string &word) const
{
    QStringDecoder decoder(m_encoding);
    return decoder.decode(QByteArrayView(word.data(), qsizetype(word.size())));
}
