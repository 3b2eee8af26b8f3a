#include "Report.h"

#include "Wording.h"

#include "AlarmClock.h"
#include "qzText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace core {

using qz::toQ;

namespace {

QDateTime localDateTime(TDateTime value)
{
    const zelk::DateTimeParts p = zelk::DecodeDateTime(value);
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second));
}

int64_t wallMsOf(TDateTime local)
{
    return std::llround(static_cast<long double>(local) * zelk::MSecsPerDay);
}

// 1 January 1970, where UTC milliseconds count from, in days of the local
// date-time scale.
constexpr int64_t UnixEpochDays = 25569;

// "2025-06-02T08:00:00", with "+02:00" when the instant it stands for (UTC
// milliseconds) is given. The offset comes from that instant: in the hour
// that repeats when summer time ends, the local time alone names two.
QString isoTime(TDateTime value, std::optional<int64_t> utcMs)
{
    const QDateTime local = localDateTime(value);
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (utcMs) {
        const int64_t offsetMs = wallMsOf(value) - (*utcMs + UnixEpochDays * zelk::MSecsPerDay);
        const int64_t minutes = std::llabs(std::llround(static_cast<double>(offsetMs) / 60000.0));
        text += QStringLiteral("%1%2:%3")
                    .arg(offsetMs < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

// The instant of the next ring: as far ahead as the real time left says. A
// ring that is out was due under the offset in force now.
int64_t ringUtcMs(const NextRing &next)
{
    const zelk::ClockReading now = zelk::Clock::ReadAll();
    if (next.Ringing)
        return now.UtcMs - (wallMsOf(zelk::EncodeDateTime(now.Local)) - wallMsOf(next.At));
    return now.UtcMs + next.MsLeft;
}

} // namespace

Report NextRingReport(const AlarmClock &clock, bool json)
{
    return NextRingReport(clock.Next(), json);
}

Report NextRingReport(const std::optional<NextRing> &next, bool json)
{
    if (!next)
        return {1, {}};
    // Whole seconds of the real time left (0 while it rings).
    const qint64 seconds = next->MsLeft > 0 ? next->MsLeft / 1000 : 0;
    if (json) {
        const QJsonObject ring{{"time", isoTime(next->At, ringUtcMs(*next))},
                               {"seconds", seconds},
                               {"message", toQ(next->Message)},
                               {"snoozed", next->Snoozed},
                               {"ringing", next->Ringing}};
        return {0, QJsonDocument(ring).toJson(QJsonDocument::Compact) + '\n'};
    }
    return {0, (isoTime(next->At, std::nullopt) + u'\t' + QString::number(seconds) + u'\t' + toQ(next->Message) + u'\n')
                   .toUtf8()};
}

Report AlarmListReport(const AlarmClock &clock, bool json)
{
    return AlarmListReport(clock.Alarms(), json, clock.CanWakeComputer());
}

Report AlarmListReport(const zelk::TAlarmList &alarms, bool json, bool computerWakes)
{
    QByteArray text;
    QJsonArray list;
    for (int i = 0; i < alarms.Count(); ++i) {
        if (alarms.Draft(i))
            continue; // an alarm still being made
        // The number of its section in the file as it stands, so that the
        // user who edits "[Alarm.N]" edits this alarm; none for an alarm the
        // file does not hold yet.
        const int64_t number = alarms.FileNumber(i);
        const zelk::TAlarmSetting &alarm = *alarms.Alarm(i);
        const bool on = alarms.Checked(i);
        // What programs read stays in English.
        const QString summary = toQ(alarm.Summary(json ? zelk::EnglishWording() : zelk::Words()));
        if (json) {
            // The offset of the instant the alarm rings at, as --next gives it.
            const QJsonValue nextTime = on && alarm.HasDays()
                                            ? QJsonValue(isoTime(alarm.NextTime, zelk::Clock::UtcMsOf(alarm.NextTime)))
                                            : QJsonValue();
            list.append(QJsonObject{{"number", number > 0 ? QJsonValue(qint64(number)) : QJsonValue()},
                                    {"on", on},
                                    {"summary", summary},
                                    {"message", toQ(alarm.Message)},
                                    {"next", nextTime},
                                    {"wake", alarm.WakeComputer && computerWakes}});
        } else {
            text += ((number > 0 ? QString::number(number) : QStringLiteral("-")) +
                     (on ? QStringLiteral(" on\t") : QStringLiteral(" off\t")) + summary + u'\n')
                        .toUtf8();
        }
    }
    if (json)
        return {0, QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n'};
    return {0, text};
}

} // namespace core
