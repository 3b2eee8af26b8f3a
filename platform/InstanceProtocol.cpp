/*
 * Writes and parses request lines and framed answers. Each parser checks the whole form before
 * filling in a result. A malformed request keeps its default kind, and a malformed answer gives
 * nullopt.
 */
#include "InstanceProtocol.h"

#include <QStringList>

#include <algorithm>

namespace platform {

Request ParseRequestLine(const QByteArray &line)
{
    Request request;
    if (line.size() >= MaxRequestLine)
        return request;
    if (line == "activate") {
        request.kind = Request::Kind::Activate;
        return request;
    }
    // "request VERB[ ARGUMENT]", printable UTF-8 only.
    const QString text = QString::fromUtf8(line);
    // Invalid UTF-8 decodes to replacement characters, so encoding it again no longer matches the
    // line.
    const bool printable =
        text.toUtf8() == line && std::none_of(text.begin(), text.end(), [](QChar c) { return c < u' '; });
    const QStringList words = text.split(u' ');
    if (!printable || words.size() < 2 || words.size() > 3 || words[0] != QLatin1String("request") ||
        words[1].isEmpty())
        return request;
    request.kind = Request::Kind::Ask;
    request.verb = words[1];
    request.argument = words.value(2);
    return request;
}

// Neither part may hold a blank: "a b" as argument makes four words, which ParseRequestLine turns
// down.
QByteArray RequestLine(const QString &verb, const QString &argument)
{
    QString line = QStringLiteral("request ") + verb;
    if (!argument.isEmpty())
        line += u' ' + argument;
    return line.toUtf8() + '\n';
}

QByteArray FrameAnswer(const Answer &answer)
{
    QByteArray output = answer.output;
    // The zero byte marks the end of the answer, so none may stand inside the output.
    output.replace('\0', ' ');
    return QByteArray::number(answer.status) + '\n' + output + '\0';
}

std::optional<Answer> ReadAnswer(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    // A status of one to three digits, a line feed, a text with no zero
    // byte, and the zero byte last.
    if (end < 1 || end > 3 || !bytes.endsWith('\0') || bytes.indexOf('\0') != bytes.size() - 1)
        return std::nullopt;
    const QByteArray status = bytes.left(end);
    if (!std::all_of(status.begin(), status.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (status.size() > 1 && status[0] == '0'))
        return std::nullopt;
    // For "7\nok\0", end is 1 and the size 5, so the text is the 2 bytes from index 2.
    return Answer{status.toInt(), bytes.mid(end + 1, bytes.size() - end - 2)};
}

} // namespace platform
