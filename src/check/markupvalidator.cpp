/*
 * Runs the OpenSP parser over a page held in memory and turns its error events into check
 * messages. Validate puts the prologue and the page into memory files, names them to the parser by
 * descriptor number, and lets a MessageCollector gather what the parser reports. The page's
 * storage name ties the two ends together: a message that carries it gets a place in the page,
 * while others keep their origin in the text. One process-wide lock serializes the parsing, and a
 * second lock in each validator lets Halt reach a run in progress from another thread.
 */
#include "check/markupvalidator.h"

#include "core/descriptorio.h"

#include <OpenSP/ParserEventGeneratorKit.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The parser keeps state of its own between runs; one runs at a time.
std::mutex &ParserLock()
{
    static std::mutex lock;
    return lock;
}

// Each parser character is taken as one code point, so one beyond U+FFFF becomes a surrogate pair
// in the QString.
QString TextOf(const SGMLApplication::CharString &chars)
{
    std::u32string text;
    text.reserve(chars.len);
    for (size_t i = 0; i < chars.len; ++i)
        text.push_back(char32_t(chars.ptr[i]));
    return QString::fromStdU32String(text);
}

// The bytes as a file in memory, for the parser to read by its
// descriptor; -1, with the reason in `error`, when that fails.
int MemoryFile(const QByteArray &bytes, int &error)
{
    const int file = memfd_create("tessaly-check", MFD_CLOEXEC);
    error = file >= 0 ? WriteAllAt(file, bytes, 0) : errno;
    if (error == 0)
        return file;
    if (file >= 0)
        close(file);
    return -1;
}

// How the parser is told to read the file, and how its messages name it.
QString StorageOf(const OpenDescriptor &file)
{
    return QStringLiteral("<OSFD encoding=\"utf-8\">%1").arg(file.Handle());
}

QString StorageNameOf(const OpenDescriptor &file)
{
    return QStringLiteral("<OSFD>%1").arg(file.Handle());
}

// One line of a parser message: "<sysid>:line:column[:type]: text", the
// column 0-based; or "type: text" for a message about no place.
struct MessageLine {
    QString Storage;
    int Line = 0;
    int Column = 0;
    QString Text;
};

MessageLine ReadMessageLine(const QString &line, const QString &pageStorage)
{
    static const QRegularExpression place(QStringLiteral("^(.*?):(\\d+):(\\d+):(?:[A-Z]:)? (.*)$"));
    static const QRegularExpression unplaced(QStringLiteral("^[A-Z]: (.*)$"));
    MessageLine read;
    const QString rest =
        line.startsWith(pageStorage + QLatin1Char(':')) ? line.mid(pageStorage.size()) : line;
    const QRegularExpressionMatch match = place.match(rest);
    if (match.hasMatch()) {
        read.Storage = rest == line ? match.captured(1) : pageStorage;
        read.Line = match.captured(2).toInt();
        read.Column = match.captured(3).toInt() + 1;
        read.Text = match.captured(4);
        return read;
    }
    const QRegularExpressionMatch bare = unplaced.match(line);
    read.Text = bare.hasMatch() ? bare.captured(1) : line;
    return read;
}

// A note's place, said in the words of the list.
QString NoteText(const MessageLine &note, const QString &pageStorage)
{
    if (note.Storage == pageStorage)
        return QStringLiteral("%1 (line %2, column %3)")
            .arg(note.Text)
            .arg(note.Line)
            .arg(note.Column);
    if (note.Line > 0)
        return QStringLiteral("%1 (%2, line %3)")
            .arg(note.Text, QFileInfo(note.Storage).fileName())
            .arg(note.Line);
    return note.Text;
}

// Collects the parser's messages; everything else it reports is ignored.
class MessageCollector : public SGMLApplication {
public:
    explicit MessageCollector(QString pageStorage) : m_pageStorage(std::move(pageStorage)) {}

    // One event becomes one message. Its first line sets the place, and the remaining lines are
    // notes appended after "; ". An error located outside the page, as in a DTD, gets no line of
    // its own but names that file in its text.
    void error(const ErrorEvent &event) override
    {
        const QStringList lines =
            TextOf(event.message).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty())
            return;
        const MessageLine first = ReadMessageLine(lines.first(), m_pageStorage);
        CheckMessage message;
        message.Kind = IsError(event.type) ? CheckKind::Error : CheckKind::Note;
        message.Text = first.Text;
        if (first.Storage == m_pageStorage) {
            message.Line = first.Line;
            message.Column = first.Column;
        } else if (first.Line > 0) {
            message.Text = NoteText(first, m_pageStorage);
        }
        for (int i = 1; i < lines.size(); ++i)
            message.Text += QStringLiteral("; ") +
                            NoteText(ReadMessageLine(lines[i], m_pageStorage), m_pageStorage);
        m_messages << message;
    }

    CheckMessages Messages() const { return m_messages; }

private:
    static bool IsError(ErrorEvent::Type type)
    {
        // Whatever is not plainly information or a warning counts as an error, including event
        // types not listed here.
        return type != ErrorEvent::info && type != ErrorEvent::warning;
    }

    QString m_pageStorage;
    CheckMessages m_messages;
};

CheckMessage UnreadableInput(int error)
{
    CheckMessage message;
    message.Text = QStringLiteral("The page could not be handed to the validator: %1")
                       .arg(QString::fromLocal8Bit(strerror(error)));
    return message;
}

} // namespace

// What Validate and Halt share; Lock guards both other fields. It is separate from ParserLock,
// which is held for the whole parse, so Halt need not wait for the parser to finish. Halted is
// never reset, so a halted validator stays halted.
struct MarkupValidator::Run {
    std::mutex Lock;
    EventGenerator *Generator = nullptr;
    bool Halted = false;
};

MarkupValidator::MarkupValidator() : m_run(std::make_unique<Run>()) {}

MarkupValidator::~MarkupValidator() = default;

void MarkupValidator::Halt()
{
    std::lock_guard<std::mutex> guard(m_run->Lock);
    m_run->Halted = true;
    if (m_run->Generator)
        m_run->Generator->halt();
}

CheckMessages MarkupValidator::Validate(const Input &input)
{
    int prologueError = 0;
    int pageError = 0;
    const OpenDescriptor prologue(MemoryFile(input.Prologue, prologueError));
    const OpenDescriptor page(MemoryFile(input.Page, pageError));
    // An empty prologue still gets a file of its own, so both descriptors must be open even for a
    // page with a DOCTYPE.
    if (!prologue.IsOpen() || !page.IsOpen())
        return {UnreadableInput(prologueError != 0 ? prologueError : pageError)};
    const QString pageStorage = StorageNameOf(page);
    // The two storage objects are read one after the other as a single document. Because the page
    // is an object of its own, an added DOCTYPE does not shift its line numbers.
    const QByteArray storage = (StorageOf(prologue) + StorageOf(page)).toUtf8();
    const QByteArray catalog = input.Catalog.toLocal8Bit();
    const QByteArray folder = QFileInfo(input.Catalog).absolutePath().toLocal8Bit();

    std::lock_guard<std::mutex> parsing(ParserLock());
    ParserEventGeneratorKit kit;
    kit.setOption(ParserEventGeneratorKit::addCatalog, catalog.constData());
    kit.setOption(ParserEventGeneratorKit::restrictFileReading);
    // With file reading restricted, the parser opens files only in its search directories, so
    // without this entry it could not read the DTD.
    kit.setOption(ParserEventGeneratorKit::addSearchDir, folder.constData());
    char *files[] = {const_cast<char *>(storage.constData())};
    std::unique_ptr<EventGenerator> generator(kit.makeEventGenerator(1, files));
    {
        std::lock_guard<std::mutex> guard(m_run->Lock);
        m_run->Generator = generator.get();
        // Covers a Halt that came before there was a generator to stop, for instance while this
        // thread waited for the parser lock.
        if (m_run->Halted)
            generator->halt();
    }
    // Keeps the parser from printing the messages itself; the collector still receives them as
    // events.
    generator->inhibitMessages(true);
    MessageCollector collector(pageStorage);
    generator->run(collector);
    // The pointer is cleared under the lock before the generator is destroyed on return, so Halt
    // cannot call into a dead object.
    std::lock_guard<std::mutex> guard(m_run->Lock);
    m_run->Generator = nullptr;
    return collector.Messages();
}
