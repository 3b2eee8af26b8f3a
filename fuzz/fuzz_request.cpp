// Feeds arbitrary bytes to what reads the running copy's socket: the request
// line (outside input: any program of the user's may connect) and the
// answer's frame (what a client takes from the running copy).
//
// A line read as a request must name a verb and carry only printable UTF-8,
// and the line a client would send for it must read back as the same
// request. Bytes read as an answer must be exactly the frame of that answer;
// and any status and text, framed, must read back as themselves, the text
// with its zero bytes made blanks.

#include "InstanceProtocol.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "protocol broken: %s\n", what);
    std::abort();
}

void checkRequest(const QByteArray &line)
{
    const Request request = ParseRequestLine(line);
    if (request.kind == Request::Kind::Activate && line != "activate")
        fail("activate from another line");
    if (request.kind != Request::Kind::Ask)
        return;
    if (request.verb.isEmpty() || request.verb.contains(u' ') || request.argument.contains(u' '))
        fail("the request's words");
    for (const QChar c : request.verb + request.argument)
        if (c < u' ')
            fail("a control character in a request");
    const QByteArray sent = RequestLine(request.verb, request.argument);
    if (!sent.endsWith('\n'))
        fail("the request line's end");
    const Request again = ParseRequestLine(sent.chopped(1));
    if (again.kind != Request::Kind::Ask || again.verb != request.verb || again.argument != request.argument)
        fail("a request read back");
}

void checkAnswer(const QByteArray &bytes)
{
    if (const std::optional<Answer> answer = ReadAnswer(bytes))
        if (FrameAnswer(*answer) != bytes)
            fail("an answer is not its own frame");
    // Any status a copy sends and any text, framed and read back.
    const int status = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4;
    const Answer sent{status, bytes};
    const std::optional<Answer> received = ReadAnswer(FrameAnswer(sent));
    QByteArray blanked = bytes;
    blanked.replace('\0', ' ');
    if (!received || received->status != status || received->output != blanked)
        fail("an answer read back");
    // Cut off anywhere, a frame is never taken for a whole answer.
    const QByteArray frame = FrameAnswer(sent);
    if (ReadAnswer(frame.left(bytes.size() % frame.size())))
        fail("a cut answer read as whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRequest(bytes);
    checkAnswer(bytes);
    return 0;
}
