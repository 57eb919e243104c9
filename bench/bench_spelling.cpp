// The underlining of misspelt words on a megabyte page of prose in the
// shown editor, with the installed dictionary the page asks for (en_US):
// how long after the page's first paint the last line is checked, and how
// long the event loop is held at most meanwhile; and typing at the end of
// the page with the underlining on against the same typing with it off.

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "screen.h"

#include "spell/spellbook.h"
#include "ui/editor/spellunderliner.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

namespace {

using benchtiming::Side;
using benchtiming::TimePaired;
using namespace benchpages;
using namespace benchrun;
using namespace benchscreen;

// The stems of the dictionary, flags cut off.
QStringList DictionaryWords(const Dictionary &dictionary)
{
    QFile file(dictionary.WordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QString word = QString::fromUtf8(lines[line].split('/').front()).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// Paragraphs of the dictionary's words, picked at random from its first
// twenty thousand as a page's vocabulary is, every fortieth word with two
// of its letters swapped: as long as it can be without exceeding `bytes`.
QString ProsePage(int bytes, const QStringList &words)
{
    const qsizetype vocabulary = std::min<qsizetype>(words.size(), 20000);
    QString page = QStringLiteral("<HTML LANG=\"en-US\">\r\n<BODY>\r\n");
    page.reserve(bytes);
    quint32 random = 12345;
    const QString end = QStringLiteral("</BODY>\r\n</HTML>\r\n");
    for (int count = 0;; ++count) {
        random = random * 1103515245u + 12345u;
        QString word = words[qsizetype(random >> 8) % vocabulary];
        if (count % 40 == 0 && word.size() > 3)
            std::swap(word[1], word[2]);
        const QString next =
            (count % 12 == 0 ? QStringLiteral("</P>\r\n<P>") : QString()) + word + QLatin1Char(' ');
        if (page.size() + next.size() + end.size() + 6 > bytes)
            break;
        page += next;
    }
    return page + QStringLiteral("</P>\r\n") + end;
}

const Dictionary *EnglishDictionary(BenchProgram &program)
{
    return program.State.Spell.DictionaryForPage(QStringLiteral("en-US"), {});
}

SpellUnderliner &Underliner(BenchProgram &program)
{
    return program.Window.ActiveDocumentWindow()->Spelling();
}

// Runs the event loop until the underlining is done; the longest stretch
// the loop was held in one go, in milliseconds.
double RunUntilUnderlined(SpellUnderliner &underliner)
{
    qint64 longest = 0;
    while (!underliner.IsDone()) {
        QElapsedTimer held;
        held.start();
        RunEventLoop();
        longest = std::max(longest, held.nsecsElapsed());
    }
    return double(longest) / 1e6;
}

// Runs the event loop until it holds nothing that takes time: the control
// has wrapped every line and the underlining is done, so that no side pays
// for idle work the other left.
void Settle()
{
    for (;;) {
        QElapsedTimer loop;
        loop.start();
        RunEventLoop();
        if (loop.nsecsElapsed() < 1000000)
            return;
    }
}

void Quieten(BenchProgram &program)
{
    program.ActiveEditor().SetText(QString());
    RunUntilUnderlined(Underliner(program));
}

// From the first paint of the page put into the editor to its last line
// checked; the words' answers are kept from one iteration to the next, as
// they are for a page opened again.
void UnderlinePage(benchmark::State &state)
{
    BenchProgram &program = Program();
    const Dictionary *dictionary = EnglishDictionary(program);
    if (!dictionary) {
        state.SkipWithError("no English dictionary installed");
        return;
    }
    const QString page = ProsePage(int(state.range(0)) * Megabyte, DictionaryWords(*dictionary));
    ScintillaEditor &editor = program.ActiveEditor();
    Underliner(program).SwitchOn(true);
    double longestHold = 0;
    for (auto _ : state) {
        Quieten(program);
        editor.SetText(page);
        PaintPage(editor);
        QElapsedTimer sincePaint;
        sincePaint.start();
        longestHold = std::max(longestHold, RunUntilUnderlined(Underliner(program)));
        state.SetIterationTime(double(sincePaint.nsecsElapsed()) / 1e9);
    }
    state.counters["longest_hold_ms"] = longestHold;
    Quieten(program);
}

// A sentence typed at the end of the page key by key, each key painted and
// the event loop run after it, as the user sees it, with the underlining on
// against the same typing with it off. Each side starts from the page
// fully checked (or not at all) and wrapped, the typed text taken out again.
void TypeAtEnd(benchmark::State &state)
{
    BenchProgram &program = Program();
    const Dictionary *dictionary = EnglishDictionary(program);
    if (!dictionary) {
        state.SkipWithError("no English dictionary installed");
        return;
    }
    const QString page = ProsePage(Megabyte, DictionaryWords(*dictionary));
    const QString typed = QStringLiteral("<P>Typed wrods and a sentense here.</P>");
    ScintillaEditor &editor = program.ActiveEditor();
    editor.SetText(page);
    const int at = int(page.size()) - int(QStringLiteral("</BODY>\r\n</HTML>\r\n").size());
    const auto typing = [&](bool underlined) {
        return Side{[&, underlined] {
                        editor.SetSelStart(at);
                        editor.SetSelLength(int(editor.TextLength() - page.size()));
                        editor.SetSelText(QString());
                        Underliner(program).SwitchOn(underlined);
                        RunUntilUnderlined(Underliner(program));
                        Settle();
                        editor.SetSelStart(at);
                    },
                    [&] {
                        for (const QChar key : typed) {
                            TypeKey(editor, key);
                            PaintPage(editor);
                            RunEventLoop();
                        }
                    }};
    };
    const Side underlined = typing(true);
    TimePaired(state, underlined, typing(false));
    underlined.Prepare();
    underlined.Run();
    if (!Underliner(program).IsUnderlinedAt(at + int(typed.indexOf(QLatin1String("wrods")))))
        state.SkipWithError("the typed misspelt word was not underlined");
    Quieten(program);
}

} // namespace

BENCHMARK(UnderlinePage)->ArgName("MB")->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(TypeAtEnd)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
