#include "settings/inifile.h"

#include <QIODevice>
#include <QStringList>

namespace {
QString Escaped(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    const bool needsQuotes = out.startsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char(' ')) ||
                             out.startsWith(QLatin1Char('\t')) || out.endsWith(QLatin1Char('\t')) ||
                             out.startsWith(QLatin1Char('"'));
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QString Unescaped(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        out += next == QLatin1Char('r') ? QChar('\r') : next == QLatin1Char('n') ? QChar('\n') : next;
    }
    return out;
}
} // namespace

bool ReadIniFile(QIODevice &device, QSettings::SettingsMap &map)
{
    QString section;
    const QStringList lines = QString::fromUtf8(device.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2);
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, Unescaped(line.mid(equals + 1)));
    }
    return true;
}

bool WriteIniFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QString text;
    QString section;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString keySection = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        if (text.isEmpty() || keySection != section) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            section = keySection;
            text += QLatin1Char('[') + section + QLatin1String("]\n");
        }
        text += key + QLatin1Char('=') + Escaped(it.value().toString()) + QLatin1Char('\n');
    }
    return device.write(text.toUtf8()) >= 0;
}

QSettings::Format TessalyIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadIniFile, WriteIniFile);
    return format;
}
