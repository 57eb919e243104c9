#pragma once

#include <QByteArray>

// Whether a mounted volume belongs in a drive list: it must be ready and
// hold files of its own, not be one of the kernel's pseudo file systems
// (processes, devices, control groups, memory-backed scratch space).
bool IsBrowsableVolume(const QByteArray &fileSystemType, bool ready);
