/*
 * Holds the three grids of special characters and turns a mouse position into an inserted
 * character reference. A pick finds the row band from y, then the column band from x within that
 * row, and reads the reference at the same index. A reference that is found is stored in the
 * character state, and the insertion reads it from there. Hit testing and cell bounds use the same
 * lists of band ends, so they agree on where a cell lies.
 */
#include "dialogs/charactergrids.h"

#include "core/editor.h"
#include "core/platform.h"
#include "core/taginsertion.h"
#include "dialogs/characterstate.h"

const QString CharacterInsertedStatus = QStringLiteral("Character inserted!");

namespace {
// A row from its column ends and its references separated by blanks, "-"
// standing for an empty cell.
CharacterRow Row(const QList<int> &columnEnds, const char *references)
{
    // Exactly one blank must separate the references: split keeps empty parts, so a doubled blank
    // would add a cell and shift the ones after it.
    QStringList cells = QString::fromLatin1(references).split(QLatin1Char(' '));
    for (QString &cell : cells) {
        if (cell == QLatin1String("-"))
            cell.clear();
    }
    // Each cell needs its own column end, since CellAt finds the index in one list and ReferenceAt
    // uses it in the other. The check runs only in builds with assertions on.
    Q_ASSERT(cells.size() == columnEnds.size());
    return {columnEnds, cells};
}

CharacterGrid VowelsGrid()
{
    // All rows share the first seven ends; the E/I rows add one more and the O/U rows add four.
    // The grid is therefore 415 wide, while its first two rows stop at 267.
    const QList<int> columns = {37, 77, 115, 153, 192, 230, 267};
    const QList<int> eight = columns + QList<int>{300};
    const QList<int> eleven = columns + QList<int>{306, 345, 380, 415};
    return {QStringLiteral("Vowels"),
            {28, 51, 75, 98, 124, 150},
            {
                Row(columns, "&Agrave; &Aacute; &Acirc; &Atilde; &Auml; &Aring; &AElig;"),
                Row(columns, "&agrave; &aacute; &acirc; &atilde; &auml; &aring; &aelig;"),
                Row(eight, "&Egrave; &Eacute; &Ecirc; &Euml; &Igrave; &Iacute; &Icirc; &Iuml;"),
                Row(eight, "&egrave; &eacute; &ecirc; &euml; &igrave; &iacute; &icirc; &iuml;"),
                Row(eleven, "&Ograve; &Oacute; &Ocirc; &Otilde; &Ouml; &Ugrave; &Uacute; "
                            "&Ucirc; &Uuml; &Yacute; -"),
                Row(eleven, "&ograve; &oacute; &ocirc; &otilde; &ouml; &ugrave; &uacute; "
                            "&ucirc; &uuml; &yacute; &yuml;"),
            }};
}

CharacterGrid VariousGrid()
{
    // Every row has all eleven columns, so short rows are filled up with "-" to keep the cell
    // count equal to the column count.
    const QList<int> columns = {22, 50, 76, 100, 127, 153, 179, 203, 230, 255, 281};
    return {QStringLiteral("Various"),
            {23, 50, 73, 98, 127},
            {
                Row(columns, "&#185; &#178; &#179; &#176; &#188; &#189; &#190; &#177; &copy; "
                             "&reg; &trade;"),
                Row(columns, "&#191; &#161; &lt; &gt; &#171; &#187; - &#166; &#182; &#167; -"),
                Row(columns, "&#163; &#162; &#165; &#164; &#168; &quot; &#180; &#184; &#181; "
                             "&amp; -"),
                Row(columns, "&Ccedil; &Ntilde; &Oslash; &THORN; &ETH; &szlig; - - - - -"),
                Row(columns, "&ccedil; &ntilde; &oslash; &thorn; &eth; - - - - - -"),
            }};
}

// Thirteen columns; the ninth and tenth bands (202 to 229 and 229 to 257)
// are where the fifth row's two references sit.
CharacterGrid MathGrid()
{
    // The last two rows take only the first ten and the first six ends, so they stop at 257 and
    // 151. Further right in those rows a pick finds no cell.
    const QList<int> columns = {25, 50, 76, 101, 126, 151, 177, 202, 229, 257, 283, 309, 335};
    return {QStringLiteral("Math"),
            {30, 56, 84, 108, 136, 160},
            {
                Row(columns, "&Alpha; &Beta; &Chi; &Delta; &Epsilon; &Phi; &Gamma; &Eta; "
                             "&Iota; - &Kappa; &Lambda; &Mu;"),
                Row(columns, "&Nu; &Omicron; &Pi; &Theta; &Rho; &Sigma; &Tau; &Upsilon; - "
                             "&Omega; &Xi; &Psi; &Zeta;"),
                Row(columns, "&alpha; &beta; &chi; &delta; &epsilon; &phi; &gamma; &eta; "
                             "&iota; - &kappa; &lambda; &mu;"),
                Row(columns, "&nu; &omicron; &pi; &theta; &rho; &sigma; &tau; &upsilon; - "
                             "&omega; &xi; &psi; &zeta;"),
                Row(columns.first(10), "- - - - - - - - &equiv; &nequiv;"),
                Row(columns.first(6), "&lt; &gt; &le; &ge; &empty; &inf;"),
            }};
}

// The band of `ends` that holds the position, or -1. Bands run from the
// end of the one before (included) to their own end (excluded); the first
// starts after 0.
int BandOf(const QList<int> &ends, int position)
{
    if (position <= 0)
        return -1;
    // The first end beyond the position wins, so the ends must ascend. With ends 30, 56 and 84,
    // position 29 is in band 0, 30 is in band 1, and 84 is past the last band and gives -1.
    for (int band = 0; band < ends.size(); ++band) {
        if (position < ends[band])
            return band;
    }
    return -1;
}

int StartOf(const QList<int> &ends, int band)
{
    return band == 0 ? 0 : ends[band - 1];
}
} // namespace

int CharacterGrid::Width() const
{
    // Rows can differ in width, so the widest one counts. Each row needs at least one column,
    // because last() requires a non-empty list.
    int width = 0;
    for (const CharacterRow &row : Rows)
        width = qMax(width, row.ColumnEnds.last());
    return width;
}

int CharacterGrid::Height() const
{
    return RowEnds.last();
}

const std::array<CharacterGrid, 3> &SpecialCharacterGrids()
{
    // Built once on first use; callers share these grids by reference.
    static const std::array<CharacterGrid, 3> grids = {VowelsGrid(), VariousGrid(), MathGrid()};
    return grids;
}

CharacterCell CellAt(const CharacterGrid &grid, int x, int y)
{
    // The row must be found first, because each row has its own column ends. In the Math grid, x
    // 210 and y 120 fall in row 4 and column 8, which holds the equivalence sign; at y 140 the row
    // ends at 151, so the same x gives an invalid cell.
    const int row = BandOf(grid.RowEnds, y);
    if (row < 0)
        return {};
    const int column = BandOf(grid.Rows[row].ColumnEnds, x);
    if (column < 0)
        return {};
    return {row, column};
}

QString ReferenceAt(const CharacterGrid &grid, int x, int y)
{
    const CharacterCell cell = CellAt(grid, x, y);
    return cell.IsValid() ? grid.Rows[cell.Row].References[cell.Column] : QString();
}

CellBounds BoundsOf(const CharacterGrid &grid, CharacterCell cell)
{
    // The cell must be valid, as its numbers index the lists directly. Row 1, column 2 of the
    // Vowels grid gives left 77, top 28, right 115 and bottom 51.
    const QList<int> &columns = grid.Rows[cell.Row].ColumnEnds;
    return {StartOf(columns, cell.Column), StartOf(grid.RowEnds, cell.Row), columns[cell.Column],
            grid.RowEnds[cell.Row]};
}

void InsertSpecialCharacter(const CharacterState &characters, TagState &tags, Editor *editor)
{
    if (!editor)
        return;
    // The snapshot has to come before the replacement, or it would hold the text already changed.
    SaveUndoSnapshot(tags, editor);
    editor->SetSelText(characters.ChosenSpecialCharacter);
}

QString PickSpecialCharacter(CharacterState &characters, TagState &tags, Platform &platform,
                             Editor *editor, const CharacterGrid &grid, int x, int y)
{
    const QString reference = ReferenceAt(grid, x, y);
    // Both checks come before any change, so a miss or an absent editor keeps the earlier choice
    // and makes no sound.
    if (reference.isEmpty() || !editor)
        return QString();
    // Stored before the insertion, which takes its text from the state and would otherwise write
    // the previous pick.
    characters.ChosenSpecialCharacter = reference;
    platform.Beep();
    InsertSpecialCharacter(characters, tags, editor);
    return CharacterInsertedStatus;
}
