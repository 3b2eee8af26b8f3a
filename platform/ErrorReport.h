#pragma once
// The one place where an error that escaped an event handler is shown: an
// error message box captioned "Zelk Alarm", with an OK button, whose text is
// the error's message with a full stop added when its last character sorts
// after the full stop. The box is as wide as its text, so that no line breaks
// inside a phrase. The program then carries on at once: the box runs no loop
// of its own, and nothing waits for it to be closed.
//
// Handlers run their work through Guard(), which turns an escaping exception
// into that report instead of letting it cross Qt's event loop. Tests put a
// sink in the message box's place through Use<ErrorSink> to see the reports.

#include "Use.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class ErrorReport {
public:
    // The text the report shows for an error message.
    static QString TextFor(const std::string &message);
    // Shows the report for a message (or hands it to the sink in force).
    static void Show(const std::string &message);
    static void Show(const std::exception &error);
    // Closes every box still open (the program is ending).
    static void CloseAll();
};

// Where a report's text goes.
class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void report(const QString &text) = 0;
};

// The message box.
template <>
ErrorSink &System<ErrorSink>();

// Hands each report to a function (a test's record of them).
class ReportSink : public ErrorSink {
public:
    explicit ReportSink(std::function<void(const QString &text)> take)
        : m_take(std::move(take))
    {}
    void report(const QString &text) override { m_take(text); }

private:
    std::function<void(const QString &text)> m_take;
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
