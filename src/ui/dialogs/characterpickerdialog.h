#pragma once

#include "ui/kit/centreddialog.h"

#include <array>

class CharacterGridPicture;
class Editor;
class QLabel;
class QPushButton;
class QTabWidget;
struct AppContext;

// "Special Characters": the Vowels, Various and Math tabs, each a picture
// of its characters. Each pick writes the character's reference at the
// active editor's caret and shows "Character inserted!"; the dialog stays
// open until "&Close".
class SpecialCharactersDialog : public CentredDialog {
    Q_OBJECT
public:
    SpecialCharactersDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    std::array<CharacterGridPicture *, 3> Pictures{};

private:
    void Pick(const CharacterGridPicture *picture, int x, int y);

    AppContext &m_context;
    Editor *m_editor;

    QTabWidget *Tabs;
    QLabel *StatusLabel;
    QPushButton *CloseButton;
};

// The "Special &Characters..." command: shows the dialog modally, with the
// wait pointer while it loads.
void ShowSpecialCharacters(AppContext &context, Editor *activeEditor, QWidget *parent);
