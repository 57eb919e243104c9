/*
 * Checks the lookup that turns a pixel position on a character grid into an HTML character
 * reference, and the pick that writes this reference into an editor. ReferenceAt() is tried alone
 * with positions on both sides of cell borders. Pick() runs the whole action against the editor,
 * undo, choice and platform members of the test class. Because every pick changes those members,
 * init() puts them back before each test, and the expected texts all grow from "one two" with
 * "two" selected.
 */
#include "core/memoryeditor.h"
#include "core/tagstate.h"
#include "dialogs/charactergrids.h"
#include "dialogs/characterstate.h"
#include "support/scriptedplatform.h"

#include <QTest>

namespace {
// The values serve as indexes into SpecialCharacterGrids(), so their order has to follow the order
// of that list. tabsInOrder() guards this by comparing the captions.
enum Tab { Vowels, Various, Math };

// The returned reference points into the list that SpecialCharacterGrids() hands out, so that list
// has to outlive the call. The index must be one of the Tab values.
const CharacterGrid &GridOf(int tab)
{
    return SpecialCharacterGrids()[tab];
}
} // namespace

class tst_CharacterGrids : public QObject {
    Q_OBJECT

private:
    CharacterState m_characters;
    TagState m_tags;
    ScriptedPlatform m_os;
    MemoryEditor m_editor;
    // Binds the shared members to the pick so that a test names just the grid and the position.
    // Each call works on what the previous one left, which twoPicksFollowEachOther() relies on.
    QString Pick(int tab, int x, int y)
    {
        return PickSpecialCharacter(m_characters, m_tags, m_os, &m_editor, GridOf(tab), x, y);
    }

private slots:
    void init();
    void tabsInOrder();
    void referenceAt_data();
    void referenceAt();
    void pickWritesReferenceAtCaret();
    void twoPicksFollowEachOther();
    void missWritesNothing_data();
    void missWritesNothing();
};

void tst_CharacterGrids::init()
{
    // Qt Test runs init() before every test function and every data row, so beeps, the undo text
    // and the chosen character start from nothing each time.
    m_characters = CharacterState{};
    m_tags = TagState{};
    m_os = ScriptedPlatform{};
    m_editor.SetText(QStringLiteral("one two"));
    // The text is set first because the selection counts positions in it: start 4 and length 3
    // cover "two" in "one two".
    m_editor.SetSelStart(4);
    m_editor.SetSelLength(3);
}

void tst_CharacterGrids::tabsInOrder()
{
    QStringList captions;
    for (const CharacterGrid &grid : SpecialCharacterGrids())
        captions << grid.Caption;
    QCOMPARE(captions, (QStringList{"Vowels", "Various", "Math"}));
}

void tst_CharacterGrids::referenceAt_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("reference");
    // Here x runs to the right and y downwards. At (160, 40) the y value falls into the second row
    // and x into its fifth cell.
    QTest::newRow("vowels row 2 column 5") << int(Vowels) << 160 << 40 << "&auml;";
    QTest::newRow("vowels first pixel") << int(Vowels) << 1 << 1 << "&Agrave;";
    // Positions count from 1, so a 0 in either direction misses the grid even when the other value
    // would hit a cell.
    QTest::newRow("vowels x 0 is outside") << int(Vowels) << 0 << 10 << "";
    QTest::newRow("vowels y 0 is outside") << int(Vowels) << 10 << 0 << "";
    // This row and the next pin the same corner from two sides. At (37, 27) the second column has
    // begun while the first row still holds; at (36, 28) the first column still holds while the
    // second row has begun.
    QTest::newRow("vowels band start belongs to it") << int(Vowels) << 37 << 27 << "&Aacute;";
    QTest::newRow("vowels band end belongs to the next") << int(Vowels) << 36 << 28 << "&agrave;";
    QTest::newRow("vowels row 1 has seven columns") << int(Vowels) << 267 << 10 << "";
    // Each row has its own right edge. At y 97 the cells stop after x 299, while one pixel lower,
    // at y 98, x 305 still finds a character.
    QTest::newRow("vowels row 4 last column") << int(Vowels) << 299 << 97 << "&iuml;";
    QTest::newRow("vowels row 4 ends at 300") << int(Vowels) << 300 << 97 << "";
    QTest::newRow("vowels row 5 eighth column is wider") << int(Vowels) << 305 << 98 << "&Ucirc;";
    // A cell without a character gives the same empty string as a position outside the grid, so
    // callers cannot tell the two apart.
    QTest::newRow("vowels row 5 eleventh cell is empty") << int(Vowels) << 414 << 110 << "";
    QTest::newRow("vowels row 6 last cell") << int(Vowels) << 414 << 149 << "&yuml;";
    QTest::newRow("vowels right of row 6") << int(Vowels) << 415 << 140 << "";
    QTest::newRow("vowels below every row") << int(Vowels) << 10 << 150 << "";
    QTest::newRow("various first cell") << int(Various) << 21 << 22 << "&#185;";
    QTest::newRow("various trade mark") << int(Various) << 280 << 1 << "&trade;";
    QTest::newRow("various right of every column") << int(Various) << 281 << 1 << "";
    QTest::newRow("various row 2 second cell") << int(Various) << 22 << 23 << "&#161;";
    QTest::newRow("various empty cell in row 2") << int(Various) << 160 << 30 << "";
    QTest::newRow("various quote") << int(Various) << 127 << 50 << "&quot;";
    QTest::newRow("various sharp s") << int(Various) << 152 << 97 << "&szlig;";
    QTest::newRow("various row 5 third cell") << int(Various) << 50 << 126 << "&oslash;";
    QTest::newRow("various row 5 empty cell") << int(Various) << 280 << 126 << "";
    QTest::newRow("various below every row") << int(Various) << 10 << 127 << "";
    QTest::newRow("math first cell") << int(Math) << 1 << 1 << "&Alpha;";
    QTest::newRow("math row 1 empty cell") << int(Math) << 240 << 10 << "";
    QTest::newRow("math row 4 last cell") << int(Math) << 334 << 107 << "&zeta;";
    QTest::newRow("math row 5 empty start") << int(Math) << 201 << 120 << "";
    // The fifth row has cells only in its middle: 201 is empty, 202 and 229 give characters, and
    // 257 is empty again.
    QTest::newRow("math equivalent starts at 202") << int(Math) << 202 << 120 << "&equiv;";
    QTest::newRow("math not equivalent starts at 229") << int(Math) << 229 << 135 << "&nequiv;";
    QTest::newRow("math row 5 ends at 257") << int(Math) << 257 << 120 << "";
    QTest::newRow("math infinity") << int(Math) << 150 << 159 << "&inf;";
    QTest::newRow("math row 6 has six cells") << int(Math) << 151 << 150 << "";
    QTest::newRow("negative position") << int(Math) << -5 << -5 << "";
}

void tst_CharacterGrids::referenceAt()
{
    QFETCH(int, tab);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, reference);
    QCOMPARE(ReferenceAt(GridOf(tab), x, y), reference);
}

void tst_CharacterGrids::pickWritesReferenceAtCaret()
{
    QCOMPARE(Pick(Vowels, 160, 40), QStringLiteral("Character inserted!"));
    QCOMPARE(m_editor.Text(), QStringLiteral("one &auml;"));
    // The caret has to end up behind the inserted reference, otherwise a second pick would land in
    // the wrong place.
    QCOMPARE(m_editor.SelStart(), m_editor.TextLength());
    QCOMPARE(m_characters.ChosenSpecialCharacter, QStringLiteral("&auml;"));
    // The undo text is the text before the pick, so it still holds the word that the reference
    // replaced.
    QCOMPARE(m_tags.UndoText(), QStringLiteral("one two"));
    QCOMPARE(m_os.Beeps, 1);
}

void tst_CharacterGrids::twoPicksFollowEachOther()
{
    // The first pick replaces "two" and leaves the caret at the end with nothing selected, so the
    // second one appends to it.
    Pick(Various, 1, 1);
    Pick(Math, 1, 1);
    QCOMPARE(m_editor.Text(), QStringLiteral("one &#185;&Alpha;"));
    // The snapshot is taken anew for each pick, so it holds the text between the two and no longer
    // "one two".
    QCOMPARE(m_tags.UndoText(), QStringLiteral("one &#185;"));
    QCOMPARE(m_os.Beeps, 2);
}

// A pick that finds no character keeps the selection, the snapshot and the
// character chosen before.
void tst_CharacterGrids::missWritesNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("empty cell") << int(Various) << 160 << 30;
    QTest::newRow("outside every row") << int(Vowels) << 10 << 200;
    QTest::newRow("outside the row's columns") << int(Vowels) << 300 << 10;
}

void tst_CharacterGrids::missWritesNothing()
{
    QFETCH(int, tab);
    QFETCH(int, x);
    QFETCH(int, y);
    // A character is planted here so that a miss which cleared or replaced the choice would be
    // noticed.
    m_characters.ChosenSpecialCharacter = QStringLiteral("&copy;");
    // A miss returns an empty string in place of the success message.
    QCOMPARE(Pick(tab, x, y), QString());
    QCOMPARE(m_editor.Text(), QStringLiteral("one two"));
    QCOMPARE(m_editor.SelText(), QStringLiteral("two"));
    QCOMPARE(m_characters.ChosenSpecialCharacter, QStringLiteral("&copy;"));
    QCOMPARE(m_tags.UndoText(), QString());
    QCOMPARE(m_os.Beeps, 0);
}

QTEST_APPLESS_MAIN(tst_CharacterGrids)
#include "tst_charactergrids.moc"
