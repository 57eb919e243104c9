#pragma once

#include <QList>
#include <QString>

#include <array>

class Editor;
class Platform;
struct CharacterState;
struct TagState;

// One row of a character grid: where its columns end, left to right, and
// the reference each of its cells writes ("" for an empty cell).
struct CharacterRow {
    QList<int> ColumnEnds;
    QStringList References;
};

// One tab of the Special Characters dialog: a grid of pixel bands. Every
// band starts where the one before it ends and includes its start, except
// that the first band of each row and each column starts after 0.
struct CharacterGrid {
    QString Caption;
    QList<int> RowEnds;
    QList<CharacterRow> Rows;

    int Width() const;
    int Height() const;
};

// A cell of a grid by its 0-based row and column.
struct CharacterCell {
    int Row = -1;
    int Column = -1;

    bool IsValid() const { return Row >= 0 && Column >= 0; }
};

// The "Vowels", "Various" and "Math" tabs, in this order.
const std::array<CharacterGrid, 3> &SpecialCharacterGrids();

// The cell whose row band holds y and whose column band in that row holds
// x; an invalid cell outside every band.
CharacterCell CellAt(const CharacterGrid &grid, int x, int y);

// The reference that a pick at x, y writes: "" for an empty cell and for a
// position outside every cell.
QString ReferenceAt(const CharacterGrid &grid, int x, int y);

// The pixel rectangle of a cell: left, top, right and bottom ends.
struct CellBounds {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
CellBounds BoundsOf(const CharacterGrid &grid, CharacterCell cell);

// The status a successful pick shows.
extern const QString CharacterInsertedStatus;

// Puts the chosen character in place of the editor's selection, after the
// undo snapshot; the caret ends after it.
void InsertSpecialCharacter(const CharacterState &characters, TagState &tags, Editor *editor);

// A mouse release over a grid at x, y. A cell holding a reference makes it
// the chosen character, sounds a beep and puts it in place of the editor's
// selection after the undo snapshot; the status to show is returned. An
// empty cell or a position outside every cell changes nothing and returns
// "", so the selection is never deleted by a miss.
QString PickSpecialCharacter(CharacterState &characters, TagState &tags, Platform &platform,
                             Editor *editor, const CharacterGrid &grid, int x, int y);
