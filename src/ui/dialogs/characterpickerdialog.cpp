/*
 * Shows one page of clickable characters for each entry of SpecialCharacterGrids() and inserts the
 * characters picked. A picture reports the released position, Pick() passes it with that picture's
 * grid to PickSpecialCharacter, and the returned status goes into the label at the foot. Picks
 * take effect at once, so closing the dialog has nothing left to apply.
 */
#include "ui/dialogs/characterpickerdialog.h"

#include "core/busypointer.h"
#include "dialogs/charactergrids.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/charactergridpicture.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
// Indexed by tab, like the dialog's Pictures array, so the number of grids must not exceed three.
const char *const PictureNames[] = {"Picture1", "Picture2", "Picture3"};

// A tab's page: its picture in the top left corner.
QWidget *PageOf(CharacterGridPicture *picture, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    picture->setParent(page);
    // The alignment keeps the layout from stretching the picture to the page, so it stays in the
    // corner at its own size.
    layout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    return page;
}
} // namespace

SpecialCharactersDialog::SpecialCharactersDialog(AppContext &context, Editor *activeEditor,
                                                 QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("Vowels"));
    setWindowTitle(QStringLiteral("Special Characters"));
    Tabs = Named(new QTabWidget(this), "TabStrip1");
    const auto &grids = SpecialCharacterGrids();
    for (int tab = 0; tab < int(grids.size()); ++tab) {
        Pictures[tab] =
            AccessiblyNamed(new CharacterGridPicture(PictureNames[tab], grids[tab], Tabs),
                            QStringLiteral("%1 characters").arg(grids[tab].Caption));
        Tabs->addTab(PageOf(Pictures[tab], Tabs), grids[tab].Caption);
        // The tab number is captured by value because the loop variable is gone by the time a
        // signal arrives.
        connect(Pictures[tab], &CharacterGridPicture::Released, this,
                [this, tab](int x, int y) { Pick(Pictures[tab], x, y); });
    }
    StatusLabel = MakeLabel("Label2", QString(), this);
    // Room for the status before the first pick, since the dialog's size is fixed.
    StatusLabel->setMinimumSize(StatusLabel->sizeHint().expandedTo(
        StatusLabel->fontMetrics().size(0, CharacterInsertedStatus)));
    CloseButton = MakeButton("Command3", QStringLiteral("&Close"), this);

    auto *foot = new QHBoxLayout;
    foot->addWidget(StatusLabel, 1);
    foot->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addLayout(foot);

    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    Tabs->setCurrentIndex(0);
}

void SpecialCharactersDialog::Pick(const CharacterGridPicture *picture, int x, int y)
{
    ProgramState &state = m_context.State;
    const QString status = PickSpecialCharacter(state.Characters, state.Tags, m_context.Os,
                                                m_editor, picture->Grid(), x, y);
    // An empty status leaves the label as it was, so an earlier message stays visible.
    if (!status.isEmpty())
        StatusLabel->setText(status);
}

void ShowSpecialCharacters(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // Declared outside the block so that the dialog outlives the BusyPointer, which covers only
    // the construction. Were the pointer object still alive during exec(), the wait pointer would
    // last as long as the dialog.
    std::unique_ptr<SpecialCharactersDialog> dialog;
    {
        BusyPointer busy(context.Os);
        dialog = std::make_unique<SpecialCharactersDialog>(context, activeEditor, parent);
    }
    dialog->exec();
}
