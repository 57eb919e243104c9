/*
 * Decides by readiness and file system type whether a volume is listed; a ready volume whose type
 * is not in the set counts as browsable.
 */
#include "shell/volumes.h"

#include <QSet>

namespace {
const QSet<QByteArray> &PseudoFileSystems()
{
    // Built once, on the first call. Names match exactly, including case.
    static const QSet<QByteArray> types = {
        "autofs",   "binfmt_misc", "bpf",        "cgroup",      "cgroup2",
        "configfs", "debugfs",     "devpts",     "devtmpfs",    "efivarfs",
        "fusectl",  "hugetlbfs",   "mqueue",     "nsfs",        "proc",
        "pstore",   "ramfs",       "rpc_pipefs", "securityfs",  "selinuxfs",
        "sysfs",    "tmpfs",       "tracefs",    "fuse.portal", "fuse.gvfsd-fuse"};
    return types;
}
} // namespace

bool IsBrowsableVolume(const QByteArray &fileSystemType, bool ready)
{
    return ready && !PseudoFileSystems().contains(fileSystemType);
}
