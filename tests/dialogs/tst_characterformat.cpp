/*
 * Checks the tag pair built from the character format fields, and then its use on a selection.
 * Most cases are table rows that call BuildCharacterFormat and compare the opening and closing
 * strings. The last test sends the fields through FormatCharacters with an editor and a TagState,
 * where the same tags must wrap the word as one undoable change.
 */
#include "core/memoryeditor.h"
#include "core/tagstate.h"
#include "dialogs/characterformat.h"

#include <QTest>

Q_DECLARE_METATYPE(CharacterFormatFields)

namespace {
// The values are indexes into the Styles array of the fields, so their order must match the one
// the dialog code uses. The row with every style shows that order: B, I, U, S, TT and on to BLINK.
enum Style {
    Bold,
    Italic,
    Underline,
    Strikethrough,
    Typewriter,
    Cite,
    Code,
    Dfn,
    Em,
    Kbd,
    Person,
    Samp,
    Strong,
    Var,
    Blink
};

// Sets styles only. Face, colour, size and position keep the defaults of the struct, which must
// produce no tag.
CharacterFormatFields Format(std::initializer_list<Style> styles = {})
{
    CharacterFormatFields fields;
    for (Style style : styles)
        fields.Styles[style] = true;
    return fields;
}

// The position defaults to "Normal", which adds nothing, so font rows see the FONT tag alone.
CharacterFormatFields Font(const char *face, const char *colour, const char *size,
                           const char *position = "Normal")
{
    CharacterFormatFields fields;
    fields.Face = QLatin1String(face);
    fields.Color = QLatin1String(colour);
    fields.Size = QLatin1String(size);
    fields.Position = QLatin1String(position);
    return fields;
}

CharacterFormatFields With(CharacterFormatFields fields, std::initializer_list<Style> styles)
{
    for (Style style : styles)
        fields.Styles[style] = true;
    return fields;
}

CharacterFormatFields Every()
{
    CharacterFormatFields fields = Font("Arial", "00FF00", "3", "Subscript");
    // Fills the array instead of listing the styles, so a style added to it would show up in the
    // row that uses this.
    fields.Styles.fill(true);
    return fields;
}
} // namespace

class tst_CharacterFormat : public QObject {
    Q_OBJECT

private slots:
    void tags_data();
    void tags();
    void wrapsSelectionInOneStep();
};

void tst_CharacterFormat::tags_data()
{
    QTest::addColumn<CharacterFormatFields>("fields");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    // "7 - large" is shortened to 7. The closing tags run in reverse order, so FONT stays
    // outermost and SUP innermost.
    QTest::newRow("face, colour, large, bold, superscript")
        << With(Font("Arial", "FF0000", "7 - large", "Superscript"), {Bold})
        << "<FONT FACE=\"Arial\" COLOR=FF0000 SIZE=7><B><SUP>"
        << "</SUP></B></FONT>";
    QTest::newRow("italic and blink") << Format({Italic, Blink}) << "<I><BLINK>"
                                      << "</BLINK></I>";
    QTest::newRow("nothing chosen") << Format() << ""
                                    << "";
    // FONT is written only when a face, a colour or a size other than "Default" is given;
    // otherwise an empty pair would surround the text.
    QTest::newRow("default size alone: no FONT") << Font("", "", "Default") << ""
                                                 << "";
    QTest::newRow("empty size: no FONT") << Font("", "", "") << ""
                                         << "";
    // The comparison is case-sensitive: only "Default" means no size, and other spellings go out
    // as typed.
    QTest::newRow("default in lower case is a size")
        << Font("", "", "default") << "<FONT SIZE=default>"
        << "</FONT>";
    QTest::newRow("small") << Font("", "", "1 - small") << "<FONT SIZE=1>"
                           << "</FONT>";
    // A typed size passes through unchanged, sign included, which allows relative sizes.
    QTest::newRow("typed +2") << Font("", "", "+2") << "<FONT SIZE=+2>"
                              << "</FONT>";
    QTest::newRow("large in another case is as typed")
        << Font("", "", "7 - Large") << "<FONT SIZE=7 - Large>"
        << "</FONT>";
    QTest::newRow("colour alone, no hash, no quotes")
        << Font("", "0000FF", "Default") << "<FONT COLOR=0000FF>"
        << "</FONT>";
    // The leading blank is not trimmed, and the quotes hold a name of several words together.
    QTest::newRow("face kept as typed")
        << Font(" Times New Roman", "", "Default") << "<FONT FACE=\" Times New Roman\">"
        << "</FONT>";
    QTest::newRow("subscript") << Font("", "", "Default", "Subscript") << "<SUB>"
                               << "</SUB>";
    // Positions are matched by case as well, but an unmatched one is dropped, whereas an unmatched
    // size is written out.
    QTest::newRow("subscript in lower case adds nothing")
        << Font("", "", "Default", "subscript") << ""
        << "";
    QTest::newRow("unknown position adds nothing") << Font("", "", "Default", "Raised") << ""
                                                   << "";
    QTest::newRow("every style in order, position last")
        << Every()
        << "<FONT FACE=\"Arial\" COLOR=00FF00 SIZE=3><B><I><U><S><TT><CITE><CODE><DFN><EM>"
           "<KBD><PERSON><SAMP><STRONG><VAR><BLINK><SUB>"
        << "</SUB></BLINK></VAR></STRONG></SAMP></PERSON></KBD></EM></DFN></CODE></CITE>"
           "</TT></S></U></I></B></FONT>";
}

void tst_CharacterFormat::tags()
{
    QFETCH(CharacterFormatFields, fields);
    QFETCH(QString, open);
    QFETCH(QString, close);
    const CharacterFormatTags tags = BuildCharacterFormat(fields);
    QCOMPARE(tags.Open, open);
    QCOMPARE(tags.Close, close);
}

void tst_CharacterFormat::wrapsSelectionInOneStep()
{
    MemoryEditor editor;
    editor.SetText(QStringLiteral("a word here"));
    editor.SetSelStart(2);
    editor.SetSelLength(4);
    TagState tags;
    // The tags are built and applied in one call; no separate WrapSelection is needed.
    FormatCharacters(tags, &editor, Format({Bold}));
    QCOMPARE(editor.Text(), QStringLiteral("a <B>word</B> here"));
    // The selection stays on the bare word, so a second format would go inside the first pair.
    QCOMPARE(editor.SelText(), QStringLiteral("word"));
    QCOMPARE(tags.OpenTag, QStringLiteral("<B>"));
    // FormatCharacters leaves its tag and a snapshot in the TagState, so UndoEdit could restore
    // this change as well.
    QCOMPARE(tags.UndoText(), QStringLiteral("a word here"));
    // Calls the editor's own Undo, not UndoEdit, so the snapshot cannot help. One step must remove
    // both tags, which fails if they are inserted separately.
    editor.Undo();
    QCOMPARE(editor.Text(), QStringLiteral("a word here"));
}

QTEST_APPLESS_MAIN(tst_CharacterFormat)
#include "tst_characterformat.moc"
