/*
 * Carries one request from the command line to its answer and exit status. Ask turns the parsed
 * options into a verb and an argument, puts them to the running copy, and falls back to
 * ServeFromFile when no answer comes back; for quit it also waits until the other copy has ended.
 */
#include "RequestClient.h"

#include "Environment.h"
#include "Report.h"
#include "SettingsSnapshot.h"
#include "SingleInstance.h"
#include "Text.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace app {

namespace {

// How long --quit waits for the running copy to save and end.
constexpr int QuitWaitMs = 30000;

} // namespace

QString RequestArgument(const QString &request, bool json, int snoozeMinutes)
{
    if (request == QLatin1String("next") || request == QLatin1String("list"))
        return json ? QStringLiteral("json") : QString();
    // 0 stands for no length given and becomes an empty argument, which Serve in Requests.cpp
    // hands to the clock as 0 minutes; 15 becomes "15".
    if (request == QLatin1String("snooze") && snoozeMinutes > 0)
        return QString::number(snoozeMinutes);
    return QString();
}

platform::Answer ServeFromFile(const std::string &folder, const QString &verb, const QString &argument)
{
    // Only these two can be answered from saved settings; the other requests need a live clock and
    // end with status 3.
    if (verb != QLatin1String("next") && verb != QLatin1String("list"))
        return {ExitNotRunning,
                QCoreApplication::translate("RequestClient", "zelk-alarm: Zelk Alarm is not running.\n").toUtf8()};
    try {
        // A pending snooze is the next ring for --next too.
        const core::SettingsSnapshot snapshot(
            folder, platform::SnoozeFile(platform::SingleInstance::KeyOf(platform::toQ(folder))));
        const bool json = argument == QLatin1String("json");
        if (!json && !argument.isEmpty())
            return {
                ExitUsage,
                QCoreApplication::translate("RequestClient", "zelk-alarm: the request was not understood\n").toUtf8()};
        const core::Report r = verb == QLatin1String("next") ? core::NextRingReport(snapshot.Next(), json)
                                                             : core::AlarmListReport(snapshot.Alarms(), json);
        return {r.status, r.text};
    } catch (const std::exception &error) {
        return {1, QByteArray("zelk-alarm: ") + error.what() + ".\n"};
    }
}

int Ask(int argc, char *argv[], const CommandLine &commandLine, const std::string &folder)
{
    QCoreApplication core(argc, argv);
    const QString argument = RequestArgument(commandLine.request, commandLine.json, commandLine.snoozeMinutes);
    const std::optional<platform::Answer> answer =
        platform::SingleInstance::Ask(platform::toQ(folder), commandLine.request, argument);
    const platform::Answer result = answer ? *answer : ServeFromFile(folder, commandLine.request, argument);
    // Only a quit that the running copy itself accepted is waited for, since its answer goes out
    // before the save. Giving up after QuitWaitMs, 30 seconds, returns 1, and the copy's answer is
    // not printed.
    if (answer && result.status == 0 && commandLine.request == QLatin1String("quit") &&
        !platform::SingleInstance::AwaitEnd(platform::toQ(folder), QuitWaitMs)) {
        const QByteArray text =
            QCoreApplication::translate(
                "RequestClient", "zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.\n")
                .arg(QuitWaitMs / 1000)
                .toLocal8Bit();
        std::fwrite(text.data(), 1, std::size_t(text.size()), stderr);
        return 1;
    }
    // Text that comes with a nonzero status goes to standard error, so a script reading standard
    // output gets results only.
    std::FILE *stream =
        result.status == 0 || (result.status == ExitNothingDue && result.output.isEmpty()) ? stdout : stderr;
    std::fwrite(result.output.data(), 1, std::size_t(result.output.size()), stream);
    return result.status;
}

} // namespace app
