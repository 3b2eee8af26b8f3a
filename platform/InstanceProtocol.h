#pragma once
// What travels over the running copy's socket, as plain functions so that
// they can be tested and fuzzed apart from any socket: the request line a
// client sends, and the frame of the answer it gets back.
//
// A request is one line of at most MaxRequestLine bytes with its line feed:
// "activate" (a second start), or "request VERB[ ARGUMENT]" in printable
// UTF-8, words parted by one blank. An answer is the exit status in decimal
// and a line feed, the text to print, and a zero byte that ends it: a client
// reads to the end of the connection, and an answer without its zero byte
// there was cut off. The program's texts hold no zero byte (the settings
// file's texts end at one); one in an answer's text is sent as a blank.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

inline constexpr int MaxRequestLine = 1024;

struct Request {
    enum class Kind { Invalid, Activate, Ask };
    Kind kind = Kind::Invalid;
    QString verb;
    QString argument;
};

// A request line without its line feed.
Request ParseRequestLine(const QByteArray &line);
// The line a client sends for a request, with its line feed.
QByteArray RequestLine(const QString &verb, const QString &argument);

// A request's answer: the exit status of the asking copy, and what it prints
// (on standard output for status 0 and 1, else standard error).
struct Answer {
    int status = 0;
    QByteArray output;
    bool operator==(const Answer &) const = default;
};

QByteArray FrameAnswer(const Answer &answer);
// The answer that the bytes of a whole connection hold, or none when they
// are not one whole answer (cut off, or not an answer at all).
std::optional<Answer> ReadAnswer(const QByteArray &bytes);

} // namespace platform
