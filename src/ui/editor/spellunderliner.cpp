#include "ui/editor/spellunderliner.h"

#include "core/platform.h"
#include "core/undostep.h"
#include "spell/pagelanguage.h"
#include "spell/spellbook.h"
#include "ui/editor/scintillaeditor.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>

#include <memory>

namespace {

// A line's bytes as text and the byte of each of its words' characters.
class LineText {
public:
    LineText(QByteArrayView bytes, bool utf8)
        : m_utf8(utf8), m_text(utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes))
    {
    }

    const QString &Text() const { return m_text; }

    // The byte offset of a character offset, walking on from the last one
    // asked for: words come in order.
    int ByteOf(int character)
    {
        if (!m_utf8)
            return character;
        if (character < m_character) {
            m_character = 0;
            m_byte = 0;
        }
        m_byte +=
            int(QStringView(m_text).sliced(m_character, character - m_character).toUtf8().size());
        m_character = character;
        return m_byte;
    }

private:
    bool m_utf8;
    QString m_text;
    int m_character = 0;
    int m_byte = 0;
};

// How long one stretch of idle-time checking may hold the event loop.
constexpr qint64 IdleStretchMilliseconds = 8;
// A change of more lines is checked in idle time rather than at once.
constexpr int LinesCheckedAtOnce = 8;

// Red, as Scintilla's 0xBBGGRR.
constexpr long SquiggleRed = 0x0000E0;

} // namespace

SpellUnderliner::SpellUnderliner(ScintillaEditor &editor, SpellBook &book, Platform &platform,
                                 ChosenLanguage chosen)
    : QObject(&editor), m_editor(editor), m_book(book), m_platform(platform),
      m_chosen(std::move(chosen))
{
    DefineIndicator();
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &SpellUnderliner::CheckInIdleTime);
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char *, int length, int linesAdded) {
                OnModified(position, modification, length, linesAdded);
            });
    connect(&editor, &ScintillaEditor::editorGotFocus, this, [this] {
        if (m_on && m_generation != m_book.Generation())
            Restart();
    });
    editor.installEventFilter(this);
}

void SpellUnderliner::DefineIndicator()
{
    Send(QsciScintillaBase::SCI_INDICSETSTYLE, Indicator, QsciScintillaBase::INDIC_SQUIGGLEPIXMAP);
    Send(QsciScintillaBase::SCI_INDICSETFORE, Indicator, SquiggleRed);
    Send(QsciScintillaBase::SCI_INDICSETUNDER, Indicator, 1);
}

void SpellUnderliner::SwitchOn(bool on)
{
    const bool wasOn = m_on;
    m_on = on;
    if (on) {
        Restart(); // the chosen language may be another
    } else if (wasOn) {
        m_idle.stop();
        Send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
        Send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, m_editor.ByteLength());
    }
}

bool SpellUnderliner::IsDone() const
{
    return !m_on || m_passLine >= m_editor.LineCount();
}

bool SpellUnderliner::IsUnderlinedAt(int position) const
{
    return MisspeltAtByte(m_editor.ByteOfPosition(position)).has_value();
}

// The lines on screen are checked now, the whole page after them. An
// empty page needs no dictionary yet: its first change starts it over.
void SpellUnderliner::Restart()
{
    if (!m_on)
        return;
    m_passLine = 0;
    Send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    Send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, m_editor.ByteLength());
    if (m_editor.ByteLength() == 0) {
        m_speller = nullptr;
        m_passLine = m_editor.LineCount();
        return;
    }
    if (!ChooseDictionary())
        return;
    CheckShownLines();
    m_idle.start();
}

// The page's dictionary, as its text declares its language now. One not
// read yet is read meanwhile, and the page is checked once it is in.
bool SpellUnderliner::ChooseDictionary()
{
    m_generation = m_book.Generation();
    m_language = DeclaredLanguage(HeadBytes());
    const Dictionary *dictionary = m_book.DictionaryForPage(m_language, m_chosen());
    m_speller =
        dictionary ? m_book.LoadedSpellerOf(*dictionary, this, [this] { Restart(); }) : nullptr;
    return m_speller != nullptr;
}

// The scan states up to the first line on screen are worked out without
// spelling, which costs little; the lines on screen are spelt.
void SpellUnderliner::CheckShownLines()
{
    const int first = int(Send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                               Send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE)));
    const int last =
        std::min(m_editor.LineCount(), first + int(Send(QsciScintillaBase::SCI_LINESONSCREEN)) + 1);
    ProseState state = FreshProse;
    for (int line = 0; line < first; ++line)
        state = CheckLine(line, state, false);
    for (int line = first; line < last; ++line)
        state = CheckLine(line, state, true);
}

void SpellUnderliner::CheckInIdleTime()
{
    if (!m_on || !m_speller || IsDone()) {
        m_idle.stop();
        return;
    }
    if (m_passLine == 0 && !ChooseDictionary()) {
        m_idle.stop();
        return;
    }
    QElapsedTimer stretch;
    stretch.start();
    const int lines = m_editor.LineCount();
    ProseState state = StateAtLine(m_passLine);
    while (m_passLine < lines && stretch.elapsed() < IdleStretchMilliseconds)
        state = CheckLine(m_passLine++, state, true);
}

ProseState SpellUnderliner::StateAtLine(int line) const
{
    return line == 0 ? FreshProse : int(Send(QsciScintillaBase::SCI_GETLINESTATE, line));
}

// Spells one line from its scan state, or only works its state out, and
// keeps the state the next line starts in.
ProseState SpellUnderliner::CheckLine(int line, ProseState state, bool spell)
{
    const int start = int(Send(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const long next = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    const int end = next < 0 ? m_editor.ByteLength() : int(next);
    LineText text(Bytes(start, end), m_editor.Encoding().Kind == TextEncoding::Utf8);
    if (spell) {
        Send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
        Send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, end - start);
    }
    const ProseState after = ScanProse(text.Text(), state, 0, [&](const ProseWord &word) {
        if (spell && !m_book.IsSpeltRight(*m_speller, word.Text))
            Underline(start + text.ByteOf(word.Start),
                      start + text.ByteOf(word.Start + word.Length));
    });
    if (next >= 0)
        Send(QsciScintillaBase::SCI_SETLINESTATE, line + 1, after);
    return after;
}

void SpellUnderliner::Underline(int byteStart, int byteEnd)
{
    Send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    Send(QsciScintillaBase::SCI_INDICATORFILLRANGE, byteStart, byteEnd - byteStart);
}

// A change is checked from its first line: at once when it is small, in
// idle time otherwise. A change that declares another language starts the
// whole page again.
void SpellUnderliner::OnModified(int position, int modification, int length, int linesAdded)
{
    using Base = QsciScintillaBase;
    if (!m_on || !(modification & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT)))
        return;
    if (!m_speller) {
        // The first text of an empty page, or a change while the dictionary
        // is read: the pass starts over.
        Restart();
        return;
    }
    const int firstLine = int(Send(Base::SCI_LINEFROMPOSITION, position));
    const int lastLine = modification & Base::SC_MOD_INSERTTEXT
                             ? int(Send(Base::SCI_LINEFROMPOSITION, position + length))
                             : firstLine;
    if (firstLine < m_passLine)
        m_passLine = std::max(firstLine, m_passLine + linesAdded);
    if (LineMentionsLanguage(firstLine) && DeclaredLanguage(HeadBytes()) != m_language)
        m_passLine = 0;
    if (m_passLine <= firstLine || lastLine - firstLine >= LinesCheckedAtOnce) {
        m_passLine = std::min(m_passLine, firstLine);
        m_idle.start();
        return;
    }
    RecheckChangedLines(firstLine, lastLine);
}

// Checks the lines again; where the line after them no longer starts in
// the state it did, the pass goes on from there in idle time.
void SpellUnderliner::RecheckChangedLines(int firstLine, int lastLine)
{
    ProseState state = StateAtLine(firstLine);
    const int lines = m_editor.LineCount();
    for (int line = firstLine; line <= lastLine && line < lines; ++line) {
        const ProseState before = line + 1 < lines ? StateAtLine(line + 1) : state;
        state = CheckLine(line, state, true);
        if (line == lastLine && line + 1 < m_passLine && state != before) {
            m_passLine = line + 1;
            m_idle.start();
        }
    }
}

// The stretch of the page's start where it declares its language, in place.
QByteArrayView SpellUnderliner::HeadBytes() const
{
    return Bytes(0, int(std::min<qsizetype>(m_editor.ByteLength(), DeclaringStretchBytes)));
}

// The control's bytes from `start` to `end`, in place.
QByteArrayView SpellUnderliner::Bytes(int start, int end) const
{
    return {reinterpret_cast<const char *>(m_editor.SendScintilla(
                QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start),
                long(end - start))),
            end - start};
}

// Whether the line may hold a LANG attribute.
bool SpellUnderliner::LineMentionsLanguage(int line) const
{
    const int start = int(Send(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const QByteArrayView bytes =
        Bytes(start, start + int(Send(QsciScintillaBase::SCI_LINELENGTH, line)));
    return QLatin1StringView(bytes).contains(QLatin1StringView("lang"), Qt::CaseInsensitive);
}

std::optional<SpellUnderliner::Misspelt> SpellUnderliner::MisspeltAtByte(int byte) const
{
    using Base = QsciScintillaBase;
    if (byte >= m_editor.ByteLength() || Send(Base::SCI_INDICATORVALUEAT, Indicator, byte) == 0)
        return std::nullopt;
    const int start = int(Send(Base::SCI_INDICATORSTART, Indicator, byte));
    const int end = int(Send(Base::SCI_INDICATOREND, Indicator, byte));
    const int line = int(Send(Base::SCI_LINEFROMPOSITION, start));
    const int lineStart = int(Send(Base::SCI_POSITIONFROMLINE, line));
    std::optional<Misspelt> found;
    const int lineEnd = int(Send(Base::SCI_GETLINEENDPOSITION, line));
    LineText text(Bytes(lineStart, lineEnd), m_editor.Encoding().Kind == TextEncoding::Utf8);
    ScanProse(text.Text(), StateAtLine(line), 0, [&](const ProseWord &word) {
        if (lineStart + text.ByteOf(word.Start) == start)
            found = Misspelt{start, end, word.Text};
    });
    return found;
}

bool SpellUnderliner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_editor && event->type() == QEvent::ContextMenu && m_on && m_speller)
        return ShowWordMenu(static_cast<QContextMenuEvent &>(*event));
    return QObject::eventFilter(watched, event);
}

// The word under the mouse, or at the caret for the menu key.
bool SpellUnderliner::ShowWordMenu(const QContextMenuEvent &event)
{
    const bool byMouse = event.reason() == QContextMenuEvent::Mouse;
    const long byte = byMouse ? Send(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINTCLOSE,
                                     event.pos().x(), event.pos().y())
                              : Send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const std::optional<Misspelt> misspelt = byte < 0 ? std::nullopt : MisspeltAtByte(int(byte));
    if (!misspelt)
        return false;
    std::unique_ptr<QMenu> menu(m_editor.createStandardContextMenu());
    AddWordItems(*menu, *misspelt);
    const QPoint place =
        byMouse
            ? event.globalPos()
            : m_editor.mapToGlobal(m_editor.CharacterRect(m_editor.CaretPosition()).bottomLeft());
    menu->exec(place);
    return true;
}

// The word's items go above the control's own.
void SpellUnderliner::AddWordItems(QMenu &menu, const Misspelt &misspelt)
{
    QAction *first = menu.actions().value(0);
    const auto insert = [&](const QString &caption, std::function<void()> act) {
        auto *action = new QAction(caption, &menu);
        connect(action, &QAction::triggered, this, std::move(act));
        menu.insertAction(first, action);
        return action;
    };
    const QStringList suggestions = m_speller->Suggestions(misspelt.Word, 7);
    for (const QString &suggestion : suggestions)
        insert(suggestion, [this, misspelt, suggestion] { Replace(misspelt, suggestion); });
    if (suggestions.isEmpty())
        insert(QStringLiteral("(no suggestions)"), [] {})->setEnabled(false);
    menu.insertSeparator(first);
    insert(QStringLiteral("Ignore All"), [this, misspelt] {
        m_book.IgnoreAll(misspelt.Word);
        Restart();
    });
    insert(QStringLiteral("Add to Dictionary"), [this, misspelt] {
        if (!m_book.AddToPersonalList(misspelt.Word))
            m_platform.ShowMessage(m_book.UnwrittenListMessage(), MessageButtons::Ok,
                                   MessageIcon::Warning);
        Restart();
    });
    menu.insertSeparator(first);
}

// The suggestion takes the word's place as one undo step, as typed text:
// in a Latin-1 page what one byte cannot hold as a character reference.
void SpellUnderliner::Replace(const Misspelt &misspelt, const QString &replacement)
{
    const int start = m_editor.PositionOfByte(misspelt.ByteStart);
    const int end = m_editor.PositionOfByte(misspelt.ByteEnd);
    UndoStep step(&m_editor);
    m_editor.SetSelStart(start);
    m_editor.SetSelLength(end - start);
    m_editor.SetSelText(replacement);
}

long SpellUnderliner::Send(unsigned int message, long wParam, long lParam) const
{
    return m_editor.SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
}
