#include "RingTexts.h"

#include "Wording.h"
#include "qzText.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace core {

using qz::toQ;

QString NoSoundText(const AudioFacts &facts, bool ownSound)
{
    switch (facts.Sink) {
    case AudioFacts::Output::NoServer:
        return QCoreApplication::translate("RingTexts", "No sound: no audio server is running.");
    case AudioFacts::Output::NoDevice:
        return QCoreApplication::translate("RingTexts", "No sound: there is no audio output device.");
    case AudioFacts::Output::Muted:
        return QCoreApplication::translate("RingTexts", "No sound: the sound output is muted.");
    case AudioFacts::Output::ZeroVolume:
        return QCoreApplication::translate("RingTexts", "No sound: the sound output is at zero volume.");
    case AudioFacts::Output::Audible:
        break;
    }
    if (!ownSound && !facts.ThemeSound)
        return QCoreApplication::translate("RingTexts",
                                           "No sound: no sound file, and the desktop's alarm sound is missing.");
    return QString();
}

QString ClockText(int choice, const std::optional<NextRing> &next)
{
    switch (choice) {
    case 0:
        return next ? toQ(zelk::Words().TimeOfDay(next->At))
                    : QCoreApplication::translate("RingTexts", "None Due", "no alarm is due");
    case 1: {
        if (!next)
            return QCoreApplication::translate("RingTexts", "None Due", "no alarm is due");
        if (next->Ringing)
            return QStringLiteral("0:00:00");
        // The time until the ring, whole days dropped, plus a second. A ring
        // just past (before the tick rings it) reads as the time until the
        // clock next reaches its time of day.
        const int64_t day = zelk::MSecsPerDay;
        const int64_t left = ((next->MsLeft % day) + day) % day + 1000;
        return toQ(zelk::FormatDateTime(left < 3600000 ? "n:ss" : "h:nn:ss", MsToDays(left)));
    }
    default:
        return QString();
    }
}

QString TipText(const std::optional<NextRing> &next)
{
    // Its time as "Time of next alarm" shows it.
    QString when = ClockText(0, next);
    if (next && next->Snoozed)
        when = QCoreApplication::translate("RingTexts", "Snoozed: %1 at %2").arg(toQ(next->Message), when);
    return QStringLiteral("Zelk Alarm\n") + when;
}

QString NextAlarmText(const Delivery &ring, TDateTime now)
{
    if (ring.IsAwayNotice() || ring.Snoozed || !ring.Alarm.Repeating)
        return QString();
    // The next ring counts from the close: true only when a close now would
    // put it one interval ahead, inside the window and on one of its days.
    const TAlarmSetting &alarm = ring.Alarm;
    TAlarmSetting after = alarm;
    after.Reset(now);
    const int64_t ahead = WallMs(after.NextTime) - WallMs(now);
    if (std::llabs(ahead - int64_t(alarm.Interval) * 60000) > 1)
        return QString();
    return alarm.Interval == 1
               ? QCoreApplication::translate("RingTexts", "Next alarm in 1 minute")
               : QCoreApplication::translate("RingTexts", "Next alarm in %n minutes", nullptr, int(alarm.Interval));
}

namespace {

// A countdown's time left as minutes and seconds: the span is rounded to
// whole milliseconds, whole hours are dropped, and so is the rest of the
// second.
QString countdownText(const QString &text, int64_t leftMs)
{
    const zelk::DateTimeParts parts = zelk::DecodeDateTime(MsToDays(leftMs));
    if (parts.Minute > 0)
        return text.arg(QStringLiteral("%1:%2").arg(parts.Minute).arg(parts.Second, 2, 10, QLatin1Char('0')));
    return text.arg(parts.Second);
}

// "7:00am   Wake up", with the day when it was not today.
QString missedTime(TDateTime at, TDateTime today)
{
    const bool sameDay = std::floor(at) == std::floor(today);
    const zelk::Wording &words = zelk::Words();
    if (sameDay)
        return toQ(words.TimeOfDay(at));
    //: A missed ring's time and, when it was not today, its day ("7:00am, 02 Jun").
    return QCoreApplication::translate("RingTexts", "%1, %2", "time and day")
        .arg(toQ(words.TimeOfDay(at)), toQ(words.DayAndMonth(at)));
}

QString missedLine(const Missed &missed, TDateTime today)
{
    QString line = missedTime(missed.DueAt, today) + QStringLiteral("   ") + toQ(missed.Message);
    if (missed.Snoozed)
        line += QCoreApplication::translate("RingTexts", " (snoozed)", "after a missed ring's message");
    // The line's time is the last ring's: many rings say how many, and since when.
    if (missed.Count > 1)
        line += QCoreApplication::translate("RingTexts", " (%n times since %1)", "after a missed ring's message",
                                            int(missed.Count))
                    .arg(missedTime(missed.FirstAt, today));
    return line;
}

} // namespace

QString WaitText(int64_t leftMs)
{
    //: A countdown on the alarm dialog's button: "Wait 12", "Wait 1:05".
    return countdownText(QCoreApplication::translate("RingTexts", "Wait %1"), leftMs);
}

QString AutoDismissText(int64_t leftMs)
{
    return countdownText(QCoreApplication::translate("RingTexts", "Auto Dismiss in %1"), leftMs);
}

QStringList MissedLines(const Delivery &notice, TDateTime today)
{
    QStringList lines;
    for (const Missed &missed : notice.Away)
        lines << missedLine(missed, today);
    return lines;
}

QString ShownText(const QString &message)
{
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message[i] == '&') {
            if (i + 1 < message.size() && message[i + 1] == '&')
                shown += message[++i];
            continue;
        }
        shown += message[i];
    }
    return shown;
}

} // namespace core
