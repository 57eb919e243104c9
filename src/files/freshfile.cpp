/*
 * Pairs a random name with an exclusive open, so looking whether the name is taken and creating
 * the file are a single step that no other program can come between.
 */
#include "files/freshfile.h"

#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>

namespace {
// Names tried before the fresh file is given up.
constexpr int FreshNameAttempts = 64;

// The stem with a random ending.
QByteArray FreshName(const QByteArray &stem)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = stem + '.';
    for (int n = 0; n < 6; ++n)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}
} // namespace

int CreateFreshFile(const QByteArray &stem, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < FreshNameAttempts; ++attempt) {
        name = FreshName(stem);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a taken name earns another try; another error, such as a missing folder, goes back
        // to the caller with errno as open left it.
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}
