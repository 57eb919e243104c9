#pragma once

#include <QString>

#include <optional>

// The folder where the program keeps what it must find again after a
// restart and that is no setting: $XDG_STATE_HOME/Tessaly, or
// ~/.local/state/Tessaly where XDG_STATE_HOME is unset, empty or a relative
// path, which the XDG base directory rules say to ignore.
QString StateFolder();

// Makes the folder private to the user (0700), and every missing folder
// above it too, as the XDG rules ask of the state home; a folder above it
// that is there already is left as it is. Returns the errno value when
// that cannot be done, 0 when done.
int MakePrivateFolder(const QString &folder);

// The bytes that the user may still write on the disk that holds the
// folder, or would hold it where it is not there yet; nothing when the
// disk cannot be asked.
std::optional<qint64> FreeBytesIn(const QString &folder);
