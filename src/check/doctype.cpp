/*
 * Finds the document type declaration at the head of a page and extracts its identifiers.
 * FindDoctype lets DoctypeStart pass over comments and processing instructions, then moves a
 * DeclarationReader through the declaration in a single forward pass. The reader's position is the
 * shared state: its methods consume what they return, so they must be called in the order in which
 * the parts are written.
 */
#include "check/doctype.h"

#include <QRegularExpression>

namespace {

// Reads the declaration's tokens: names and quoted literals, skipping
// white space and "--" comments.
class DeclarationReader {
public:
    DeclarationReader(QStringView text, int position) : m_text(text), m_position(position) {}

    // The comparison is not a plain equality because Skip can step one past the end when only
    // white space was left.
    bool AtEnd() const { return m_position >= m_text.size(); }
    QChar Peek()
    {
        SkipSpace();
        return AtEnd() ? QChar() : m_text[m_position];
    }
    void Skip() { ++m_position; }

    bool AtLiteral() { return Peek() == QLatin1Char('"') || Peek() == QLatin1Char('\''); }

    QString Literal()
    {
        // Call this only when AtLiteral holds, since whatever character comes next is taken as the
        // quote. A literal that is never closed runs to the end of the text.
        const QChar quote = Peek();
        const int start = m_position + 1;
        const int end = int(m_text.indexOf(quote, start));
        m_position = end < 0 ? int(m_text.size()) : end + 1;
        return m_text.mid(start, (end < 0 ? int(m_text.size()) : end) - start).toString();
    }

    QString Name()
    {
        SkipSpace();
        const int start = m_position;
        while (!AtEnd() &&
               (m_text[m_position].isLetterOrNumber() || m_text[m_position] == QLatin1Char('-') ||
                m_text[m_position] == QLatin1Char('.')))
            ++m_position;
        return m_text.mid(start, m_position - start).toString();
    }

private:
    void SkipSpace()
    {
        while (!AtEnd()) {
            if (m_text[m_position].isSpace()) {
                ++m_position;
            } else if (m_text.mid(m_position).startsWith(u"--")) {
                const int end = int(m_text.indexOf(u"--", m_position + 2));
                m_position = end < 0 ? int(m_text.size()) : end + 2;
            } else {
                return;
            }
        }
    }

    QStringView m_text;
    int m_position;
};

QString Collapsed(const QString &id)
{
    return id.simplified();
}

// Where the DOCTYPE starts, or -1 when an element comes first.
int DoctypeStart(QStringView text)
{
    int position = 0;
    while (true) {
        position = int(text.indexOf(QLatin1Char('<'), position));
        if (position < 0 || position + 1 >= text.size())
            return -1;
        const QStringView rest = text.mid(position);
        if (rest.startsWith(u"<!DOCTYPE", Qt::CaseInsensitive))
            return position;
        if (rest.startsWith(u"<!--")) {
            const int end = int(text.indexOf(u"-->", position + 4));
            if (end < 0)
                return -1;
            position = end + 3;
        } else if (rest.startsWith(u"<?")) {
            position = int(text.indexOf(QLatin1Char('>'), position));
            if (position < 0)
                return -1;
        } else {
            return -1;
        }
    }
}

// Whether the internal subset holds a literal that starts with a scheme.
bool SubsetNamesAddress(DeclarationReader &reader)
{
    bool found = false;
    while (!reader.AtEnd() && reader.Peek() != QLatin1Char(']')) {
        if (reader.AtLiteral())
            found = HasScheme(reader.Literal()) || found;
        else
            reader.Skip();
    }
    return found;
}

} // namespace

bool HasScheme(QStringView address)
{
    static const QRegularExpression scheme(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(address.toString()).hasMatch();
}

Doctype FindDoctype(QStringView text)
{
    Doctype doctype;
    const int start = DoctypeStart(text);
    if (start < 0)
        return doctype;
    doctype.Present = true;
    // The 9 is the length of "<!DOCTYPE"; the Name call after it drops the name of the document
    // element.
    DeclarationReader reader(text, start + 9);
    reader.Name();
    const QString keyword = reader.Name().toUpper();
    // PUBLIC may be followed by two literals and SYSTEM by one: PUBLIC "a" "b" gives PublicId a
    // and SystemId b, SYSTEM "b" only the SystemId. The second check therefore serves both
    // keywords.
    if (keyword == QLatin1String("PUBLIC") && reader.AtLiteral())
        doctype.PublicId = Collapsed(reader.Literal());
    if (keyword == QLatin1String("PUBLIC") || keyword == QLatin1String("SYSTEM")) {
        if (reader.AtLiteral())
            doctype.SystemId = reader.Literal();
    }
    if (reader.Peek() == QLatin1Char('[')) {
        reader.Skip();
        doctype.NamesOutsideAddress = SubsetNamesAddress(reader);
    }
    return doctype;
}
