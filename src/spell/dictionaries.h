#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An installed Hunspell dictionary: its code ("en_US"), the name it shows
// under ("English (United States)") and its two files.
struct Dictionary {
    QString Code;
    QString Name;
    QString AffixFile;
    QString WordFile;
};

// The folders dictionaries are looked for in, first first: the user's own
// ($XDG_DATA_HOME/hunspell), then where Debian's packages put them.
QStringList DefaultDictionaryFolders();

// The dictionaries in the folders: every pair of CODE.aff and CODE.dic, by
// name; a code found twice is the first folder's.
QList<Dictionary> InstalledDictionaries(const QStringList &folders);

// The dictionary for a language tag or locale name ("en-GB", "en_gb",
// "de"), or null: the exact code, else the one of the same language whose
// region is the user's locale's, else the first of the same language.
const Dictionary *DictionaryFor(const QList<Dictionary> &dictionaries, const QString &language);
