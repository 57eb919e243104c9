#pragma once

#include <QString>
#include <QStringList>

// The folder of the tests' own small dictionaries, en_AU (UTF-8) and fr_FR
// (Latin-1), so that no test depends on the dictionaries installed.
inline QStringList TestDictionaryFolders()
{
    return {QStringLiteral(TESSALY_TEST_DATA "/dictionaries")};
}
