// Text going into the editor in bulk, opening pages and starting up, each
// against the bare edit control or a bare window doing the same in the same
// run; typing with the changed lines coloured against the same typing
// without. The editor wraps its lines, as the user has it; every benchmark on
// the editor ends by checking that the lines really do wrap once the event
// loop has run.

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "plainwindow.h"
#include "screen.h"

#include "colour/colorizetags.h"
#include "dialogs/pageedit.h"
#include "pages/pagestate.h"
#include "pages/skeletons.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using benchtiming::Side;
using benchtiming::TimePaired;
using namespace benchpages;
using namespace benchrun;
using namespace benchscreen;

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The bytes with every LF made CR LF the plain way a bare program would:
// one pass, copying from line end to line end into a buffer sized once.
QByteArray CrLfLines(const QByteArray &bytes)
{
    QByteArray lines;
    lines.reserve(bytes.size() + bytes.count('\n'));
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype lineFeed = bytes.indexOf('\n', from);
        const qsizetype end = lineFeed < 0 ? bytes.size() : lineFeed;
        lines.append(bytes.constData() + from, end - from);
        if (lineFeed < 0)
            break;
        lines.append("\r\n", 2);
        from = lineFeed + 1;
    }
    return lines;
}

// The program every editing benchmark works in, started once: its
// Untitled:1 is the editor under test.
RawControl &Raw()
{
    static RawControl *raw = [] {
        auto *control = new RawControl;
        ShowAtUserSize(*control);
        return control;
    }();
    return *raw;
}

// Empties the shared program's editor, so that no large page of an earlier
// benchmark is still wrapping in the idle time of the next one.
void Quieten()
{
    Program().ActiveEditor().SetText(QString());
    RunEventLoop();
}

void RequireWrapping(benchmark::State &state, const QsciScintillaBase &control)
{
    if (!WrapsOnceIdle(control))
        state.SkipWithError("the editor's lines never wrapped");
}

int Megabytes(const benchmark::State &state)
{
    return int(state.range(0)) * Megabyte;
}

// The page with every "Item" made "Ware": what Replace All puts into the
// document in its one edit.
QString Replaced(const QString &page)
{
    return QString(page).replace(QStringLiteral("Item"), QStringLiteral("Ware"));
}

void SetText(benchmark::State &state)
{
    const QString page = TablePage(Megabytes(state));
    const QByteArray bytes = page.toLatin1();
    ScintillaEditor &editor = Program().ActiveEditor();
    TimePaired(state, {[] {}, [&] { editor.SetText(page); }},
               {[] {}, [&] { Raw().SetBytes(bytes); }});
    RequireWrapping(state, editor);
}

// Replace All's single edit: the whole stretch of the matches replaced.
void SetSelText(benchmark::State &state)
{
    const QString page = TablePage(Megabytes(state));
    const QString replaced = Replaced(page);
    const QByteArray bytes = page.toLatin1();
    const QByteArray replacedBytes = replaced.toLatin1();
    ScintillaEditor &editor = Program().ActiveEditor();
    const Side work{[&] {
                        editor.SetText(page);
                        editor.SetSelStart(0);
                        editor.SetSelLength(int(page.size()));
                    },
                    [&] { editor.SetSelText(replaced); }};
    const Side reference{[&] { Raw().SetBytes(bytes); },
                         [&] { Raw().Replace(0, long(bytes.size()), replacedBytes); }};
    TimePaired(state, work, reference);
    RequireWrapping(state, editor);
}

// Insert File into the middle of a page of the largest size a window
// opens, file dialog answered at once.
void InsertFile(benchmark::State &state)
{
    const QString page = TablePage(LargestDocument);
    const QByteArray bytes = page.toLatin1();
    const QString path =
        WrittenFile(QStringLiteral("insert.htm"), TablePage(Megabytes(state)).toLatin1());
    BenchProgram &program = Program();
    program.Os.ChooseFile(path);
    ScintillaEditor &editor = program.ActiveEditor();
    const Side work{[&] {
                        editor.SetText(page);
                        editor.SetSelStart(int(page.size()) / 2);
                    },
                    [&] { program.Files().InsertFile(); }};
    const Side reference{[&] { Raw().SetBytes(bytes); },
                         [&] { Raw().Replace(long(bytes.size()) / 2, 0, FileBytes(path)); }};
    TimePaired(state, work, reference);
    RequireWrapping(state, editor);
}

// The page properties' OK on a page: a new title and BODY attributes.
void PageProperties(benchmark::State &state)
{
    const QString page = TablePage(Megabytes(state));
    const QByteArray bytes = page.toLatin1();
    const QByteArray title = "New prices";
    const QByteArray attributes = " BGCOLOR=\"#FFFFEE\"";
    BenchProgram &program = Program();
    ScintillaEditor &editor = program.ActiveEditor();
    PagePropertiesFields fields;
    fields.Title = QString::fromLatin1(title);
    fields.BackgroundColor = QStringLiteral("FFFFEE");
    const Side work{[&] {
                        editor.SetText(page);
                        program.State.Page.NewPageMode = 0;
                    },
                    [&] {
                        BuildPageProperties(program.State.Page, program.State.Tags,
                                            program.State.Search, program.Os, &editor, fields);
                    }};
    // The same two edits in the bare control, found with a plain search.
    const Side reference{[&] { Raw().SetBytes(bytes); },
                         [&] {
                             const QByteArrayView text(Raw().Bytes(), bytes.size());
                             const long start = long(text.indexOf("<TITLE>")) + 7;
                             const long end = long(text.indexOf("</TITLE>", start));
                             Raw().Replace(start, end - start, title);
                             const QByteArrayView edited(Raw().Bytes(), Raw().length());
                             Raw().Replace(long(edited.indexOf("<BODY")) + 5, 0, attributes);
                         }};
    TimePaired(state, work, reference);
    RequireWrapping(state, editor);
}

// Open UNIX up to the first paint of its page: the time the interface is
// blocked. The reference puts the same text, its line ends made CR LF in one
// pass (a growing replace of the bytes costs the square of the text), into
// the bare control and paints it.
void OpenUnixFile(benchmark::State &state)
{
    Quieten();
    const int bytes = int(state.range(0)) * 8 * Megabyte;
    const QString path = WrittenFile(QStringLiteral("unix.txt"), UnixTablePage(bytes));
    BenchProgram &program = Program();
    Document *opened = nullptr;
    const Side work{[&] { BenchProgram::Close(std::exchange(opened, nullptr)); },
                    [&] {
                        opened = program.Files().OpenUnixFile(path);
                        PaintPage(program.ActiveEditor());
                    }};
    const Side reference{[] {},
                         [&] {
                             Raw().SetBytes(CrLfLines(FileBytes(path)));
                             PaintPage(Raw());
                         }};
    TimePaired(state, work, reference);
    if (opened)
        RequireWrapping(state, *dynamic_cast<DocumentWindow *>(opened)->RichTextBox1);
    BenchProgram::Close(opened);
    Raw().SetBytes(QByteArray());
}

// Opening a page of the largest size a window opens, coloured as opening
// colours it, up to the last paint the event loop makes of the page once
// it is open. The reference is a bare window of the program window's size
// that reads the same file into a new plain control of the size of the
// program's page and lets the event loop show it.
void OpenPage(benchmark::State &state)
{
    Quieten();
    const QString path =
        WrittenFile(QStringLiteral("page.htm"), TablePage(LargestDocument).toLatin1());
    BenchProgram &program = Program();
    Document *opened = nullptr;
    LastPaint workPainted;
    const Side work{[&] { BenchProgram::Close(std::exchange(opened, nullptr)); },
                    [&] {
                        opened = program.Files().OpenDocumentFile(path);
                        workPainted.Watch(program.ActiveEditor());
                        RunUntilIdle();
                    },
                    [&] { return workPainted.At(); }};
    const QSize pageSize = program.ActiveEditor().size();
    QMainWindow bare;
    bare.resize(program.Window.size());
    bare.setCentralWidget(new QWidget);
    bare.show();
    RunUntilIdle();
    QsciScintilla *control = nullptr;
    LastPaint referencePainted;
    const Side reference{[&] {
                             delete std::exchange(control, nullptr);
                             RunUntilIdle();
                         },
                         [&] {
                             control = new QsciScintilla(bare.centralWidget());
                             control->resize(pageSize);
                             const QByteArray bytes = FileBytes(path);
                             control->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                                                    uintptr_t(bytes.size()), bytes.constData());
                             referencePainted.Watch(*control);
                             control->show();
                             RunUntilIdle();
                         },
                         [&] { return referencePainted.At(); }};
    TimePaired(state, work, reference);
    if (!workPainted.At() || !referencePainted.At())
        state.SkipWithError("a page was never painted");
    if (opened)
        RequireWrapping(state, *dynamic_cast<DocumentWindow *>(opened)->RichTextBox1);
    BenchProgram::Close(opened);
}

// Start-up, in the process, until the event loop is idle after showing the
// main window with its Untitled:1, on settings that skip the start
// questions, against a window made by `build` and shown at the size the
// program's window took, until the event loop is idle after it as well:
// each side's time holds every paint its window gets once shown.
void TimeStartUp(benchmark::State &state, const std::function<QMainWindow *()> &build)
{
    Quieten();
    const QString ini = FolderPath(QStringLiteral("StartUp.ini"));
    std::unique_ptr<BenchProgram> program;
    std::unique_ptr<QMainWindow> window;
    QSize size(900, 700);
    const Side work{[&] {
                        program.reset();
                        RunEventLoop();
                    },
                    [&] {
                        program = std::make_unique<BenchProgram>(ini);
                        program->StartUp();
                        RunUntilIdle();
                        size = program->Window.size();
                    }};
    const Side reference{[&] {
                             window.reset();
                             RunEventLoop();
                         },
                         [&] {
                             window.reset(build());
                             window->resize(size);
                             window->show();
                             RunUntilIdle();
                         }};
    TimePaired(state, work, reference);
}

// Against a bare main window holding a plain control.
void StartUp(benchmark::State &state)
{
    TimeStartUp(state, [] {
        auto *bare = new QMainWindow;
        bare->setCentralWidget(new QsciScintilla);
        return bare;
    });
}

// Against a plain Qt window holding the widgets the program's window shows
// at start-up: what of start-up is the program's own, and what is Qt
// building and painting those widgets.
void StartUpAgainstSameWidgets(benchmark::State &state)
{
    const QByteArray page =
        PageSkeleton(Skeleton::StartupDefault, PageState(), QDateTime::currentDateTime())
            .toLatin1();
    ShownPalettePictures();
    TimeStartUp(state, [&page] { return PlainProgramWindow(page); });
}

// Typing a tag with a quoted value at the end of a page, key by key, with
// the changed lines coloured as the user types against the same typing with
// that switched off; with each key's paint, as the user waits for it, or
// without, the keys' handling alone. Both sides type into the same coloured
// page, the switch set before each; what was typed goes again before the
// next turn. The run ends by checking that the typed tag did get its colour.
void TypeAtEnd(benchmark::State &state)
{
    Quieten();
    const QString page = TablePage(Megabytes(state));
    const bool painted = state.range(1) != 0;
    const QString typed = QStringLiteral("<P ALIGN=\"LEFT\">Typed <B>words</B> here</P>");
    BenchProgram &program = Program();
    ScintillaEditor &editor = program.ActiveEditor();
    editor.SetText(page);
    ColorizeTags(&editor, program.State.Settings, program.Os, program.Window.Context().Panels);
    editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    RunEventLoop();
    const auto typing = [&](const char *colourAsYouType) {
        return Side{[&, colourAsYouType] {
                        program.State.Settings.ColourAsYouType =
                            QString::fromLatin1(colourAsYouType);
                        editor.SetSelStart(int(page.size()));
                        editor.SetSelLength(int(typed.size()));
                        editor.SetSelText(QString());
                        RunEventLoop();
                    },
                    [&] {
                        for (const QChar key : typed) {
                            TypeKey(editor, key);
                            if (painted)
                                PaintPage(editor);
                        }
                    }};
    };
    const Side coloured = typing("on");
    TimePaired(state, coloured, typing("off"));
    coloured.Prepare();
    coloured.Run();
    if (editor.ColorAt(int(page.size())) != TagColour)
        state.SkipWithError("the typed tag was not coloured");
    RequireWrapping(state, editor);
    program.State.Settings.ColourAsYouType.clear();
}

void Sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void Once(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

BENCHMARK(SetText)->Apply(Sizes)->ArgName("MB");
BENCHMARK(SetSelText)->Apply(Sizes)->ArgName("MB");
BENCHMARK(InsertFile)->Apply(Sizes)->ArgName("MB");
BENCHMARK(PageProperties)->Apply(Sizes)->ArgName("MB");
BENCHMARK(OpenUnixFile)->Apply(Sizes)->ArgName("x8MB")->Iterations(3);
BENCHMARK(OpenPage)->Apply(Once);
BENCHMARK(TypeAtEnd)
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"MB", "painted"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(StartUp)->Apply(Once);
BENCHMARK(StartUpAgainstSameWidgets)->Apply(Once);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
