/*
 * Answers, inside the running copy, the requests that come over its socket: Serve maps each verb
 * to a call on the clock or the window and turns the outcome into a status and a text.
 * Program::assemble installs it as the request handler, so it works on the live clock where
 * ServeFromFile reads saved settings.
 */
#include "Requests.h"

#include "AlarmClock.h"
#include "Report.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QTimer>

namespace app {

namespace {

Answer refused(const QString &why)
{
    return {1, ("zelk-alarm: " + why + '\n').toUtf8()};
}

const Answer NotUnderstood{2, "zelk-alarm: the request was not understood\n"};

Answer report(const core::AlarmClock &clock, const QString &verb, const QString &argument)
{
    const bool json = argument == QLatin1String("json");
    if (!json && !argument.isEmpty())
        return NotUnderstood;
    const core::Report r =
        verb == QLatin1String("next") ? core::NextRingReport(clock, json) : core::AlarmListReport(clock, json);
    return {r.status, r.text};
}

} // namespace

Answer Serve(const QString &verb, const QString &argument, core::AlarmClock &clock,
             const std::function<void()> &showPreferences)
{
    try {
        if (verb == QLatin1String("next") || verb == QLatin1String("list"))
            return report(clock, verb, argument);
        if (verb == QLatin1String("snooze")) {
            // An empty argument counts as a number and passes as 0 minutes. A given one has to
            // parse and lie in range, which is checked here again because it arrives as plain
            // text.
            bool number = argument.isEmpty();
            const int minutes = number ? 0 : argument.toInt(&number);
            if (!number || (!argument.isEmpty() && !zelk::SnoozeInRange(minutes)))
                return NotUnderstood;
            const core::Delivery *out = clock.Showing();
            // With none out the clock says why (no ring is numbered 0).
            const QString why = clock.Snooze(out ? out->Id : 0, minutes);
            // An empty text from the clock means success; otherwise it is the reason and goes back
            // with status 1.
            return why.isEmpty() ? Answer{} : refused(why);
        }
        if (!argument.isEmpty())
            return NotUnderstood;
        if (verb == QLatin1String("dismiss")) {
            // The alarm dialog, or the notice of missed alarms; with neither
            // out, a sound-only ring whose sound plays.
            const core::Delivery *out = clock.Showing();
            const QString why = !out && clock.SoundOnlyRinging() ? clock.StopSound() : clock.Dismiss(out ? out->Id : 0);
            return why.isEmpty() ? Answer{} : refused(why);
        }
        if (verb == QLatin1String("preferences")) {
            // Calling an empty std::function would throw, so it is tested first.
            if (showPreferences)
                showPreferences();
            return {};
        }
        if (verb == QLatin1String("reset")) {
            clock.Reset();
            return {};
        }
        // Leaving the event loop lets Program::Run go on to shutdown, which saves.
        if (verb == QLatin1String("quit")) {
            // After the answer has gone out.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return {};
        }
        return NotUnderstood;
    } catch (const std::exception &error) {
        return refused(QString::fromUtf8(error.what()));
    }
}

} // namespace app
