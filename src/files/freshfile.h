#pragma once

#include <QByteArray>

#include <sys/types.h>

// Creates a file of a fresh name, the stem, a dot and six random letters,
// never opening one that is there already; `name` is the name it took.
// The new file gets `mode` as far as the user's file-creation mask allows.
// Returns the open descriptor, or -1 with errno set.
int CreateFreshFile(const QByteArray &stem, mode_t mode, QByteArray &name);
