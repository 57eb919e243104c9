#include "settings/inifile.h"

#include "core/descriptorio.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringList>
#include <QUtf8StringView>

#include <algorithm>
#include <iterator>

namespace {
// The escapes of a quoted value; a backslash before anything else is
// itself. Unquoted values have none, so a hand-typed "c:\new" stays as typed.
struct Escape {
    QChar Character;
    QChar Letter;
};
const Escape Escapes[] = {{QLatin1Char('\\'), QLatin1Char('\\')},
                          {QLatin1Char('\r'), QLatin1Char('r')},
                          {QLatin1Char('\n'), QLatin1Char('n')}};

// A value needs quotes when reading it unquoted would change it: blanks of
// any kind at either end would be trimmed, a line end would end the line
// and an opening quote would be taken for quoting.
bool NeedsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    return value.front().isSpace() || value.back().isSpace() ||
           value.startsWith(QLatin1Char('"')) || value.contains(QLatin1Char('\r')) ||
           value.contains(QLatin1Char('\n'));
}

QString Quoted(const QString &value)
{
    QString out = QStringLiteral("\"");
    out.reserve(value.size() + 2);
    for (QChar c : value) {
        const auto escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                         [c](const Escape &e) { return e.Character == c; });
        if (escape == std::end(Escapes))
            out += c;
        else
            out += QLatin1Char('\\') + escape->Letter;
    }
    return out + QLatin1Char('"');
}

QString Unquoted(const QString &inner)
{
    QString out;
    out.reserve(inner.size());
    for (int i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        const QChar next = i + 1 < inner.size() ? inner.at(i + 1) : QChar();
        const auto escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                         [next](const Escape &e) { return e.Letter == next; });
        if (c != QLatin1Char('\\') || escape == std::end(Escapes)) {
            out += c;
            continue;
        }
        out += escape->Character;
        ++i;
    }
    return out;
}

QString WrittenValue(const QString &value)
{
    return NeedsQuotes(value) ? Quoted(value) : value;
}

QString ReadValue(const QString &text)
{
    const QString value = text.trimmed();
    const bool quoted =
        value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'));
    return quoted ? Unquoted(value.mid(1, value.size() - 2)) : value;
}

// The settings file takes the text into a buffer, and a full disk refuses
// it only when that goes to the file: the write counts once it is there,
// so that a failed one keeps the old file instead of replacing it.
bool ReachedTheFile(QIODevice &device)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || (file->flush() && SyncToDisk(file->handle()) == 0);
}

// Lines end in CR LF, LF or a lone CR (CR LF leaves an empty line between,
// which reading skips). Each line is UTF-8 when it is valid
// UTF-8 and Latin-1 otherwise, so a file edited in a Latin-1 editor keeps
// its accented letters instead of turning them into replacement characters.
QStringList FileLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        for (const QByteArray &piece : line.split('\r')) {
            lines.append(QUtf8StringView(piece).isValidUtf8() ? QString::fromUtf8(piece)
                                                              : QString::fromLatin1(piece));
        }
    }
    return lines;
}
} // namespace

bool ReadIniFile(QIODevice &device, QSettings::SettingsMap &map)
{
    QString section;
    for (const QString &line : FileLines(device.readAll())) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2);
            continue;
        }
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key,
                   ReadValue(line.mid(equals + 1)));
    }
    return true;
}

bool WriteIniFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QString text;
    QString section;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const int slash = int(it.key().indexOf(QLatin1Char('/')));
        const QString keySection = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        if (text.isEmpty() || keySection != section) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            section = keySection;
            text += QLatin1Char('[') + section + QLatin1String("]\n");
        }
        text += key + QLatin1Char('=') + WrittenValue(it.value().toString()) + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    return device.write(bytes) == bytes.size() && ReachedTheFile(device);
}

QSettings::Format TessalyIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadIniFile, WriteIniFile);
    return format;
}
