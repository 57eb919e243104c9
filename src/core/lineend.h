#pragma once

#include <QString>

// The line end of a document: what Enter types, what every generated tag,
// skeleton and message puts between its lines.
inline const QString CrLf = QStringLiteral("\r\n");
