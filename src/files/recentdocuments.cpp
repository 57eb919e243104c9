// The recent-files list at the foot of the File menus.
#include "files/documentfiles.h"

#include "core/documenthost.h"
#include "files/recentfiles.h"

void DocumentFiles::AddRecentFile(const QString &path)
{
    ::AddRecentFile(m_services.Store, path);
    // The menus are refreshed even when the path was already listed and the list stayed the same.
    RefreshRecentMenus();
}

void DocumentFiles::RefreshRecentMenus()
{
    m_host.ShowRecentFiles(RecentFileEntries(m_services.Store));
}

void DocumentFiles::OpenRecentFile(int entry)
{
    // Entries 1 to 4 can name a file; at() throws std::out_of_range for a number outside the
    // array.
    const QString path = RecentFileEntries(m_services.Store).at(entry);
    if (!path.isEmpty())
        OpenDocumentFile(path);
    RefreshRecentMenus();
}
