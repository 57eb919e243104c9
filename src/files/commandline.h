#pragma once

#include <QString>
#include <QStringList>

// The files named on the command line, each made absolute from the folder
// the program was started in (start-up later changes to the working
// folder). Each argument names one file, as a desktop's launcher passes
// them; arguments that together, joined by single blanks, name an existing
// file are that one file, so a name with blanks typed without quotes still
// opens. No arguments, or only empty ones, give none.
QStringList CommandLineFiles(const QStringList &arguments, const QString &startFolder);
