#pragma once

#include <QString>
#include <QStringList>

// The name filters of a Qt file dialog for a "description|pattern|..."
// filter: "HTML Files (*.htm, *.html)|*.htm;*.html" becomes
// "HTML Files (*.htm *.html)". "*.*" stands for every file, dotted or not.
QStringList QtNameFilters(const QString &filter);
