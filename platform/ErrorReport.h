#pragma once
// The one place where an error that escaped an event handler is shown: an
// error message box captioned "Zelk Alarm", with an OK button, whose text is
// the error's message with a full stop added when its last character sorts
// after the full stop. The box is as wide as its text, so that no line breaks
// inside a phrase. The program then carries on at once: the box runs no loop
// of its own, and nothing waits for it to be closed.
//
// Handlers run their work through Guard(), which turns an escaping exception
// into that report instead of letting it cross Qt's event loop. Tests install
// a sink to see the reports instead of a message box.

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace platform {

class ErrorReport {
public:
    using Sink = std::function<void(const QString &text)>;

    // The text the report shows for an error message.
    static QString TextFor(const std::string &message);
    // Shows the report for a message (or hands it to the installed sink).
    static void Show(const std::string &message);
    static void Show(const std::exception &error);
    // Closes every box still open (the program is ending).
    static void CloseAll();
    // Replaces the message box; an empty sink restores it.
    static void SetSink(Sink sink);
};

// Runs a handler's body; an exception escaping it is reported, not thrown on.
template <typename Body>
void Guard(Body &&body)
{
    try {
        body();
    } catch (const std::exception &error) {
        ErrorReport::Show(error);
    } catch (...) {
        ErrorReport::Show(std::string("Unknown error"));
    }
}

} // namespace platform
