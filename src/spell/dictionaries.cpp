/*
 * Finds pairs of Hunspell files on disk and picks one for a language. InstalledDictionaries walks
 * the folders in the order given and sorts what it found by name; DictionaryFor searches such a
 * list. The pointer it returns points into the caller's list, which must outlive it and stay
 * unchanged meanwhile.
 */
#include "spell/dictionaries.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

namespace {

// "en_US" as the locale names it; the code itself where the locale knows
// no such language.
QString NameOfCode(const QString &code)
{
    const QLocale locale(code);
    if (locale.language() == QLocale::C)
        return code;
    const QString language = QLocale::languageToString(locale.language());
    // QLocale fills in a likely territory even for a bare "de", so a territory is shown only when
    // the code itself has a second part.
    if (!code.contains(QLatin1Char('_')))
        return language;
    return QStringLiteral("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()));
}

// The code in its canonical form: language in lower case, region in upper.
QString CanonicalCode(const QString &language)
{
    // Codes are compared with their case, so "EN-gb" must become "en_GB" before a search.
    // Splitting yields at least one part, even from an empty string, so parts[0] exists.
    QStringList parts =
        QString(language).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    parts[0] = parts[0].toLower();
    if (parts.size() > 1)
        parts[1] = parts[1].toUpper();
    return parts.join(QLatin1Char('_'));
}

QString LanguageOf(const QString &code)
{
    return code.section(QLatin1Char('_'), 0, 0);
}

const Dictionary *WithCode(const QList<Dictionary> &dictionaries, const QString &code)
{
    for (const Dictionary &dictionary : dictionaries)
        if (dictionary.Code == code)
            return &dictionary;
    return nullptr;
}

} // namespace

QStringList DefaultDictionaryFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/hunspell"),
            QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

QList<Dictionary> InstalledDictionaries(const QStringList &folders)
{
    QList<Dictionary> dictionaries;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo &affix :
             dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable)) {
            const QString code = affix.completeBaseName();
            const QString words = dir.filePath(code + QStringLiteral(".dic"));
            // A pair without a readable word file is not recorded, so a later folder can still
            // supply that code.
            if (!QFileInfo(words).isReadable() || WithCode(dictionaries, code))
                continue;
            dictionaries.append({code, NameOfCode(code), affix.filePath(), words});
        }
    }
    // Sorting has to wait until the folders are done, as their order settles duplicates. It also
    // makes the last fallback of DictionaryFor choose by name.
    std::sort(dictionaries.begin(), dictionaries.end(),
              [](const Dictionary &a, const Dictionary &b) { return a.Name < b.Name; });
    return dictionaries;
}

const Dictionary *DictionaryFor(const QList<Dictionary> &dictionaries, const QString &language)
{
    if (language.isEmpty())
        return nullptr;
    const QString code = CanonicalCode(language);
    if (const Dictionary *exact = WithCode(dictionaries, code))
        return exact;
    const QString wanted = LanguageOf(code);
    // With "en_GB" as the user's locale, a request for "en_AU" tries "en_GB" next. The C locale
    // has no region, which leaves "en_" to look up.
    const QString localeRegion = QLocale().name().section(QLatin1Char('_'), 1, 1);
    if (const Dictionary *regional =
            WithCode(dictionaries, wanted + QLatin1Char('_') + localeRegion))
        return regional;
    for (const Dictionary &dictionary : dictionaries)
        if (LanguageOf(dictionary.Code) == wanted)
            return &dictionary;
    return nullptr;
}
