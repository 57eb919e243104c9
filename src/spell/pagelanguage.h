#pragma once

#include <QString>
#include <QStringView>

// The language a page declares for its text: the LANG attribute of its
// BODY tag, else of its HTML tag ("en-GB"), or empty where neither has one.
QString PageLanguage(QStringView page);
