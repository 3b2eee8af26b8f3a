#include "Requests.h"

#include "AlarmClock.h"
#include "Environment.h"
#include "Report.h"
#include "SingleInstance.h"
#include "TMain_Form.h"
#include "Text.h"

#include <QCoreApplication>
#include <QTimer>

namespace app {

namespace {

Answer refused(const QString &why)
{
    return {1, ("zelk-alarm: " + why + '\n').toUtf8()};
}

const Answer NotUnderstood{2, "zelk-alarm: the request was not understood\n"};

// "json" or nothing, for --next and --list.
bool jsonArgument(const QString &argument, bool &json)
{
    json = argument == QLatin1String("json");
    return json || argument.isEmpty();
}

Answer report(const core::AlarmClock &clock, const QString &verb, const QString &argument)
{
    bool json = false;
    if (!jsonArgument(argument, json))
        return NotUnderstood;
    const core::Report r =
        verb == QLatin1String("next") ? core::NextRingReport(clock, json) : core::AlarmListReport(clock, json);
    return {r.status, r.text};
}

} // namespace

QString RequestArgument(const QString &request, bool json, int snoozeMinutes)
{
    if (request == QLatin1String("next") || request == QLatin1String("list"))
        return json ? QStringLiteral("json") : QString();
    if (request == QLatin1String("snooze") && snoozeMinutes > 0)
        return QString::number(snoozeMinutes);
    return QString();
}

Answer Serve(const QString &verb, const QString &argument, core::AlarmClock &clock, forms::TMain_Form &window)
{
    try {
        if (verb == QLatin1String("next") || verb == QLatin1String("list"))
            return report(clock, verb, argument);
        if (verb == QLatin1String("snooze")) {
            bool number = argument.isEmpty();
            const int minutes = number ? 0 : argument.toInt(&number);
            if (!number || (!argument.isEmpty() && (minutes < 1 || minutes > 120)))
                return NotUnderstood;
            const core::Delivery *out = clock.Showing();
            const QString why = out ? clock.Snooze(out->Id, minutes) : QStringLiteral("No alarm dialog is open.");
            return why.isEmpty() ? Answer{} : refused(why);
        }
        if (!argument.isEmpty())
            return NotUnderstood;
        if (verb == QLatin1String("dismiss")) {
            // The alarm dialog, or the notice of missed alarms.
            const core::Delivery *out = clock.Showing();
            const QString why = out ? clock.Dismiss(out->Id) : QStringLiteral("No alarm dialog is open.");
            return why.isEmpty() ? Answer{} : refused(why);
        }
        if (verb == QLatin1String("preferences")) {
            window.ShowPreferencesWhenFree();
            return {};
        }
        if (verb == QLatin1String("reset")) {
            clock.Reset();
            return {};
        }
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

Answer ServeFromFile(const std::string &folder, const QString &verb, const QString &argument)
{
    if (verb != QLatin1String("next") && verb != QLatin1String("list"))
        return {3, "zelk-alarm: Zelk Alarm is not running.\n"};
    try {
        core::AlarmClock clock;
        // A pending snooze is the next ring for --next too.
        clock.SetSnoozeFile(platform::SnoozeFile(platform::SingleInstance::KeyOf(platform::toQ(folder))));
        clock.OpenReadOnly(folder);
        return report(clock, verb, argument);
    } catch (const std::exception &error) {
        return {1, QByteArray("zelk-alarm: ") + error.what() + ".\n"};
    }
}

} // namespace app
