#include "support/ordinaryuser.h"

#include <QFile>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
// The traditional "nobody".
constexpr uid_t OrdinaryUser = 65534;
constexpr gid_t OrdinaryGroup = 65534;
} // namespace

void GiveToOrdinaryUser(const QString &path)
{
    if (geteuid() == 0)
        (void)::chown(QFile::encodeName(path).constData(), OrdinaryUser, OrdinaryGroup);
}

// Changing the file-system user away from 0 drops the capabilities that
// pass over file permissions, for this thread only.
AsOrdinaryUser::AsOrdinaryUser()
{
    if (geteuid() != 0)
        return;
    m_switched = true;
    ::setfsuid(OrdinaryUser);
    ::setfsgid(OrdinaryGroup);
    // setfsuid answers with the previous user: asking again tells whether it took.
    m_holds = uid_t(::setfsuid(OrdinaryUser)) == OrdinaryUser;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (!m_switched)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}
