#include "ui/dialogs/tagdialogs.h"

#include "core/editor.h"
#include "dialogs/anchors.h"
#include "dialogs/tagoutcome.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsvalues.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int FirstFavourite = 1;
constexpr int LastFavourite = 15;
} // namespace

QComboBox *MakeAddressBox(const char *name, const SettingsValues &settings, QWidget *parent)
{
    QStringList favourites;
    for (int entry = FirstFavourite; entry <= LastFavourite; ++entry)
        favourites << settings.FavoriteUrls[entry];
    QComboBox *box = MakeComboBox(name, parent, ComboKind::Editable, favourites);
    box->setEditText(AddressPrompt);
    box->setMinimumWidth(320);
    return box;
}

QString SelectedText(const Editor *editor)
{
    return editor ? editor->SelText() : QString();
}

void ConfirmTagDialog(QDialog &dialog, AppContext &context, Editor *editor,
                      const TagOutcome &outcome)
{
    if (InsertTagOutcome(context.State.Tags, context.Os, editor, outcome)) {
        dialog.accept();
        return;
    }
    if (outcome.FocusField.isEmpty())
        return;
    if (auto *field = dialog.findChild<QWidget *>(outcome.FocusField))
        field->setFocus();
}

void KeepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QToolButton *MakeDialogHelpButton(QWidget *parent)
{
    return MakeHelpButton("HelpButton", parent);
}

QVBoxLayout *MakeButtonColumn(std::initializer_list<QWidget *> buttons, QToolButton *help)
{
    auto *layout = new QVBoxLayout;
    for (QWidget *button : buttons)
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(help, 0, Qt::AlignRight);
    return layout;
}
