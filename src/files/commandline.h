#pragma once

#include <QString>
#include <QStringList>

// The file named on the command line: the arguments joined by single
// blanks are one path, and a relative one is taken from the folder the
// program was started in (start-up later changes to the working folder).
// No arguments give "".
QString CommandLinePath(const QStringList &arguments, const QString &startFolder);
