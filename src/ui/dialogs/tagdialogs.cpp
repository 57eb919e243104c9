/*
 * Supplies the favourites list and the selected text from which the dialogs set up their fields.
 */
#include "ui/dialogs/tagdialogs.h"

#include "core/editor.h"
#include "dialogs/anchors.h"
#include "settings/settingsvalues.h"
#include "ui/kit/formkit.h"

#include <QComboBox>

namespace {
constexpr int FirstFavourite = 1;
constexpr int LastFavourite = 15;
} // namespace

QComboBox *MakeAddressBox(const char *name, const SettingsValues &settings, QWidget *parent)
{
    QStringList favourites;
    // Both ends are included, so entry 0 is not offered.
    for (int entry = FirstFavourite; entry <= LastFavourite; ++entry)
        favourites << settings.FavoriteUrls[entry];
    QComboBox *box = MakeComboBox(name, parent, ComboKind::Editable, favourites);
    // Follows the filling of the list, since a Qt combo box that gains its first items shows the
    // first of them.
    box->setEditText(AddressPrompt);
    box->setMinimumWidth(320);
    return box;
}

QString SelectedText(const Editor *editor)
{
    return editor ? editor->SelText() : QString();
}
