#include "Autostart.h"

#include "Errors.h"
#include "Text.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace platform {

namespace {

[[noreturn]] void cannotCreate(const QString &path, const QString &reason)
{
    throw zelk::EFCreateError(zelk::FileCreateMessage(fromQ(path), fromQ(reason)));
}

// The program path as the Exec key wants it. Read back, a desktop entry
// value first loses its string escapes (\\ \n \t \r), then the Exec key's
// quoting: an argument holding a reserved character stands in double
// quotes, inside which " ` $ and \ take a backslash; and a literal percent
// sign is doubled, since one alone starts a field code. So the quoting is
// applied first and the string escapes over it. Tab, line feed and carriage
// return go inside the quotes as \t, \n and \r; other control characters
// have no escape in a desktop entry, and such a path is refused.
QString execArgument(const QString &path, const QString &file)
{
    if (path.isEmpty())
        cannotCreate(file, QCoreApplication::translate("Autostart", "The program's path is empty"));
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (QChar c : path) {
        if ((c.unicode() < 0x20 && !reserved.contains(c)) || c.unicode() == 0x7F)
            cannotCreate(file,
                         QCoreApplication::translate("Autostart", "The program's path holds a control character (%1), "
                                                                  "which an autostart entry cannot hold")
                             .arg(c.unicode(), 2, 16, QLatin1Char('0')));
        quote = quote || reserved.contains(c);
    }
    QString argument;
    for (QChar c : path) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        argument += c;
    }
    argument.replace(QStringLiteral("%"), QStringLiteral("%%"));
    if (quote)
        argument = u'"' + argument + u'"';

    QString value;
    for (QChar c : argument) {
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(QByteArray text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    qsizetype end = text.size();
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == '\r'))
        --end;
    return text.mid(begin, end - begin);
}

// The lines of a desktop entry file, edited in place: only the key lines of
// the [Desktop Entry] group are read or changed, and every other line (the
// user's keys, comments, other groups) stays as it was.
class EntryText {
public:
    explicit EntryText(const QByteArray &text)
        : m_lines(text.split('\n'))
    {
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
    }

    bool hasMainGroup() const { return mainGroup().first >= 0; }

    // The value of a key of the [Desktop Entry] group: "Key", optional
    // blanks, "=", optional blanks, the value. Keys are case-sensitive; a
    // key set twice counts by its last line.
    std::optional<QByteArray> value(QByteArrayView key) const
    {
        std::optional<QByteArray> found;
        const auto [first, end] = mainGroup();
        for (qsizetype i = first; i >= 0 && i < end; ++i) {
            if (const auto line = keyLine(m_lines[i]); line && line->key == key)
                found = line->value;
        }
        return found;
    }

    // Gives the key one line with this value: the first line that sets it,
    // or a new line after the group's last one that is not blank.
    void set(QByteArrayView key, const QByteArray &value)
    {
        const QByteArray text = key.toByteArray() + '=' + value;
        const QList<qsizetype> lines = linesOf(key);
        if (!lines.isEmpty()) {
            m_lines[lines.first()] = text;
            for (qsizetype k = lines.size() - 1; k > 0; --k)
                m_lines.removeAt(lines[k]);
            return;
        }
        auto [first, end] = mainGroup();
        while (end > first && trimBlanks(m_lines[end - 1]).isEmpty())
            --end;
        m_lines.insert(end, text);
    }

    void remove(QByteArrayView key)
    {
        const QList<qsizetype> lines = linesOf(key);
        for (qsizetype k = lines.size() - 1; k >= 0; --k)
            m_lines.removeAt(lines[k]);
    }

    QByteArray text() const { return m_lines.join('\n') + '\n'; }

private:
    struct KeyLine {
        QByteArray key;
        QByteArray value;
    };

    static std::optional<KeyLine> keyLine(const QByteArray &raw)
    {
        const QByteArray line = trimBlanks(raw);
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('#') || line.startsWith('[') || equals <= 0)
            return std::nullopt;
        return KeyLine{trimBlanks(line.left(equals)), trimBlanks(line.mid(equals + 1))};
    }

    static bool isGroupHeader(const QByteArray &raw)
    {
        const QByteArray line = trimBlanks(raw);
        return line.startsWith('[') && line.endsWith(']');
    }

    // The lines after the [Desktop Entry] header up to the next group
    // (first, end); first is -1 when the file has no such group.
    std::pair<qsizetype, qsizetype> mainGroup() const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (trimBlanks(m_lines[i]) != "[Desktop Entry]")
                continue;
            qsizetype end = i + 1;
            while (end < m_lines.size() && !isGroupHeader(m_lines[end]))
                ++end;
            return {i + 1, end};
        }
        return {-1, -1};
    }

    QList<qsizetype> linesOf(QByteArrayView key) const
    {
        QList<qsizetype> lines;
        const auto [first, end] = mainGroup();
        for (qsizetype i = first; i >= 0 && i < end; ++i) {
            if (const auto line = keyLine(m_lines[i]); line && line->key == key)
                lines << i;
        }
        return lines;
    }

    QByteArrayList m_lines;
};

// Desktop entry booleans are the words "true" and "false"; anything else is
// neither, and the key keeps its default.
bool isTrue(const std::optional<QByteArray> &value)
{
    return value && *value == "true";
}

bool isFalse(const std::optional<QByteArray> &value)
{
    return value && *value == "false";
}

QByteArray freshEntry(const QString &exec)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zelk Alarm\n"
                          "Comment=Alarm clock, started minimised with the session\n"
                          "Exec=%1\n"
                          "Icon=zelk-alarm\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec)
        .toUtf8();
}

void writeEntry(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        cannotCreate(path, QCoreApplication::translate("Autostart", "The folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(path, file.errorString());
    file.write(text);
    if (!file.commit())
        cannotCreate(path, file.errorString());
}

} // namespace

QString AutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/zelk-alarm.desktop");
}

bool AutostartEnabled()
{
    QFile file(AutostartFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const EntryText entry(file.readAll());
    return entry.hasMainGroup() && !isTrue(entry.value("Hidden")) && !isFalse(entry.value("X-GNOME-Autostart-enabled"));
}

void SetAutostart(bool enabled, const QString &program)
{
    const QString path = AutostartFile();
    // Refused before anything is touched.
    const QString exec = enabled ? execArgument(program, path) + QStringLiteral(" --minimized") : QString();

    QFile existing(path);
    QByteArray text;
    const bool exists = existing.exists();
    if (exists) {
        if (!existing.open(QIODevice::ReadOnly))
            cannotCreate(path, existing.errorString());
        text = existing.readAll();
        existing.close();
    }
    EntryText entry(text);

    if (!enabled) {
        // No entry, or a file no desktop starts anything from: nothing runs
        // at login already.
        if (!exists || !entry.hasMainGroup() || isTrue(entry.value("Hidden")))
            return;
        entry.set("Hidden", "true");
        writeEntry(path, entry.text());
        return;
    }

    if (!exists || !entry.hasMainGroup()) {
        writeEntry(path, freshEntry(exec));
        return;
    }
    entry.remove("Hidden");
    if (isFalse(entry.value("X-GNOME-Autostart-enabled")))
        entry.set("X-GNOME-Autostart-enabled", "true");
    entry.set("Exec", exec.toUtf8());
    writeEntry(path, entry.text());
}

} // namespace platform
