// The alarm clock without a window, at exact instants: what rings and when
// (several alarms at once, one due while a dialog is out, the clock set
// back, a suspend, summer time), snoozes, the status texts, and saving on
// change. Each delivery case is a row: the alarms, then a script of what
// happens (the clock moving, dialogs closing), then what the user saw and
// heard, in order.

#include "AlarmClock.h"
#include "ClockWatch.h"
#include "MemIniFile.h"
#include "Report.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

using core::AlarmClock;
using core::Delivery;
using namespace zelk;

namespace {

// Monday 2 June 2025 is day 0.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    // The day is added to the 2 of 2 June before the date is encoded, so a row can go no further
    // than day 28, the end of June. Day 4 is Friday 6 June, day 5 is Saturday 7 June and day 7 the
    // Monday after, which the weekend rows count on.
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second),
                                                          unsigned(ms)));
}

// One alarm of a row, on every day of the week. A sound alarm's sound file
// is its message with ".wav".
struct Alarm {
    // The message is also the alarm's name in a script: indexOf finds an alarm by it, and every
    // expected log line is built from it. Alarms of one row need different messages, with single
    // spaces only, since a script line is split at spaces and joined again with one.
    QString message;
    int hour;
    int minute;
    // The helpers below fill message, hour, minute, dialog and sound by position, as in {message,
    // hour, minute, false, true}. A field moved or put in before this point changes what they
    // build without a compiler error, because both flags are bool and the numbers convert.
    bool dialog = true;
    bool sound = false;
    int interval = 0; // minutes; 0 for a single alarm
    // The last hour of a repeating alarm's window, ring at the full hour included: from 7:40 every
    // 10 minutes until 8 means 7:40, 7:50 and 8:00. An hour before the start hour makes a window
    // over midnight, as 22 to 2 does. It reaches the settings only together with an interval.
    int endHour = 23;
    bool enabled = true;
    // Monday to Friday are on and the weekend is off when the settings say nothing of days, so
    // settingsFor writes no day key at all for this flag, and adds Saturday and Sunday for an
    // alarm without it.
    bool weekdaysOnly = false; // else every day
    bool noDays = false;
    // Its sound: again and again, at a volume, rising over seconds.
    bool repeat = false;
    int volume = 100;
    int fade = 0;
    // Zero is a real value here and is written as a dismissal after 0 seconds, so only a negative
    // number can stand for no dismissal.
    int autoDismiss = -1; // seconds; -1: it stays until closed
    bool wake = false; // wakes the computer
};

Alarm dialog(const QString &message, int hour, int minute)
{
    return {message, hour, minute};
}

Alarm sound(const QString &message, int hour, int minute)
{
    return {message, hour, minute, false, true};
}

Alarm both(const QString &message, int hour, int minute)
{
    return {message, hour, minute, true, true};
}

Alarm silent(const QString &message, int hour, int minute)
{
    return {message, hour, minute, false, false};
}

Alarm every(const QString &message, int hour, int minute, int interval)
{
    Alarm alarm{message, hour, minute};
    alarm.interval = interval;
    return alarm;
}

// The helpers from here on take an alarm by value and give back the changed copy, so a row can
// nest them, as in soundOnly(until(every("Chime", 7, 40, 5), 8)), and reuse one alarm without
// changing it.
Alarm off(Alarm alarm)
{
    alarm.enabled = false;
    return alarm;
}

Alarm until(Alarm alarm, int endHour)
{
    alarm.endHour = endHour;
    return alarm;
}

Alarm weekdays(Alarm alarm)
{
    alarm.weekdaysOnly = true;
    return alarm;
}

// Turns whatever alarm it is given into one that needs no close. It sets both flags, so it works
// on the result of dialog() and every(), which have no sound of their own.
Alarm soundOnly(Alarm alarm)
{
    alarm.dialog = false;
    alarm.sound = true;
    return alarm;
}

// Leaves the dialog flag alone: repeating(dialog(...)) has a dialog and a repeating sound, and
// soundOnly(repeating(dialog(...))) has the sound alone. The sound is switched on as well, because
// dialog() made the alarm without one.
Alarm repeating(Alarm alarm, int volume = 100, int fade = 0)
{
    alarm.sound = true;
    alarm.repeat = true;
    alarm.volume = volume;
    alarm.fade = fade;
    return alarm;
}

Alarm dismissedAfter(Alarm alarm, int seconds)
{
    alarm.autoDismiss = seconds;
    return alarm;
}

Alarm waking(Alarm alarm)
{
    alarm.wake = true;
    return alarm;
}

Alarm never(Alarm alarm)
{
    alarm.noDays = true;
    return alarm;
}

// Writes the alarms as the text of a settings file, so that a row goes through the clock's own
// reading of it. Keys that have their usual value are mostly left out, which means the rows also
// depend on the values the clock takes for absent keys. Lines end in CR LF, as in the file the
// clock writes itself.
QByteArray settingsFor(const QList<Alarm> &alarms)
{
    // Written with WaitTime=0 so that Close and Snooze work at once in the rows; withWait looks
    // for exactly this line to put a wait in its place, so the two have to be changed together.
    QByteArray text = "[Application]\r\nWindowCaption=0\r\nWaitTime=0\r\nAlarmCount=" + QByteArray::number(alarms.size()) + "\r\n";
    // The on and off switches belong to the Application section, not to the alarms' own, so they
    // need a loop of their own before the first "[Alarm.1]" header opens another section. Numbers
    // in the file count from 1, indexes in the list from 0.
    for (int i = 0; i < alarms.size(); ++i)
        text += "Alarm" + QByteArray::number(i + 1) + "On=" + (alarms[i].enabled ? "1" : "0") + "\r\n";
    for (int i = 0; i < alarms.size(); ++i) {
        const Alarm &a = alarms[i];
        text += "[Alarm." + QByteArray::number(i + 1) + "]\r\n";
        text += "StartHour=" + QByteArray::number(a.hour) + "\r\nStartMinute=" + QByteArray::number(a.minute) +
                "\r\n";
        text += "Repeating=" + QByteArray(a.interval ? "1" : "0") + "\r\n";
        // Without an interval there is no window either, so a single alarm built with until()
        // would lose its end hour here.
        if (a.interval)
            text += "Interval=" + QByteArray::number(a.interval) + "\r\nEndHour=" + QByteArray::number(a.endHour) +
                    "\r\n";
        text += "Message=" + a.message.toUtf8() + "\r\n";
        text += "ShowDialog=" + QByteArray(a.dialog ? "1" : "0") + "\r\n";
        text += "PlaySound=" + QByteArray(a.sound ? "1" : "0") + "\r\n";
        // The file is named for an alarm without sound too. What keeps such an alarm quiet is
        // PlaySound=0 alone, not an absent file name.
        text += "SoundFile=" + a.message.toUtf8() + ".wav\r\n";
        if (a.repeat)
            text += "RepeatSound=1\r\n";
        if (a.volume != 100)
            text += "SoundVolume=" + QByteArray::number(a.volume) + "\r\n";
        if (a.fade)
            text += "SoundFadeIn=" + QByteArray::number(a.fade) + "\r\n";
        if (a.autoDismiss >= 0)
            text += "AutoDismiss=1\r\nDismiss=" + QByteArray::number(a.autoDismiss) + "\r\n";
        // Only the five weekdays have to be switched off, since the weekend is off unless the
        // lines below switch it on. That is why the next condition has to leave out noDays as well
        // as weekdaysOnly.
        if (a.noDays)
            text += "OnMonday=0\r\nOnTuesday=0\r\nOnWednesday=0\r\nOnThursday=0\r\nOnFriday=0\r\n";
        if (!a.weekdaysOnly && !a.noDays)
            text += "OnSaturday=1\r\nOnSunday=1\r\n";
        if (a.wake)
            text += "WakeComputer=1\r\n";
    }
    return text;
}

QByteArray withWait(QByteArray settings, int seconds)
{
    // Gives the settings a wait of that many seconds; 0 is a wait switched on with no length,
    // which is a case of its own beside no wait. If the text to replace were not there, replace
    // would change nothing and the row would run without a wait.
    return settings.replace("WaitTime=0\r\n", "WaitTime=1\r\nWaitTimeSeconds=" + QByteArray::number(seconds) + "\r\n");
}

// The clock's watch as a script drives it: it keeps what the clock asked
// for, and the script's time passing delivers it, as the system's timers
// would: the tick every second, the one wake, and the clock's own events.
class ScriptedWatch final : public core::ClockWatch {
public:
    // The first tick comes a full second after the call and not at the next full second of the
    // clock, so a countdown begun at 06:59:58.600 ticks at .600 from then on. Asking again while
    // it is on starts the second anew.
    void SetEverySecond(bool on) override
    {
        everySecond = on;
        if (on)
            nextSecondUtc = Clock::ReadAll().UtcMs + 1000;
    }
    // There is one wake at most: a new moment replaces the one before, and an empty value
    // withdraws it.
    void WakeAt(std::optional<int64_t> utcMs) override { wakeUtc = utcMs; }

    // The first moment something wakes the clock, if any.
    std::optional<int64_t> due() const
    {
        // The earlier of the two wins. The tick counts only while it is on, because nextSecondUtc
        // keeps its old value after it is switched off.
        std::optional<int64_t> at = wakeUtc;
        if (everySecond && (!at || nextSecondUtc < *at))
            at = nextSecondUtc;
        return at;
    }
    // Wakes the clock for what is due by now.
    void deliver(int64_t utcMs)
    {
        // The next tick is counted from the moment delivered, so one delivery after a long gap,
        // such as a suspend, stands for all the ticks of that gap instead of handing them out one
        // by one.
        if (everySecond && nextSecondUtc <= utcMs)
            nextSecondUtc = utcMs + 1000;
        // The wake is used up before the signal goes out. The clock may ask for its next wake
        // while it handles the signal, and a reset after the emit would throw that new request
        // away.
        if (wakeUtc && *wakeUtc <= utcMs)
            wakeUtc.reset();
        emit wake();
    }
    void changed() { emit clockChanged(); }

    bool everySecond = false;
    int64_t nextSecondUtc = 0;
    std::optional<int64_t> wakeUtc;
};

// The computer's side, as a log: the wakes asked for (in UTC) and the
// staying awake while a ring is out.
class WakerDouble final : public core::ComputerWaker {
public:
    // Holds a reference to the harness's own log, so what is asked of the computer stands in one
    // list with the dialogs and sounds, in the order it happened. A row can then say that the
    // staying awake begins before the dialog shows.
    explicit WakerDouble(QStringList &log)
        : m_log(log)
    {}
    // An empty answer means that waking works; any text is the reason why it does not. The tests
    // switch `works` off to get the second case.
    std::string WhyNot() override { return works ? std::string() : "no route"; }
    void Arm(int64_t utcMs) override
    {
        // Logged in UTC, so that a new time zone shows as another instant: an alarm at 10:00 is
        // woken for at 09:59 with offset 0, and at 08:59 once the offset is 60 minutes.
        m_log << "wake at " + QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()).toString("ddd hh:mm:ss");
    }
    void Disarm() override { m_log << "no wake"; }
    void StayAwake(const std::string &reason) override { m_log << "awake for " + QString::fromStdString(reason); }
    void LetSleep() override { m_log << "may sleep"; }

    bool works = true;

private:
    QStringList &m_log;
};

// A clock over a settings file in a folder of its own, at a test clock, with
// a log of what it showed and played.
class Harness {
public:
    // Over a folder of its own, or over `folder` (a restart: its settings
    // file and kept snoozes are the ones there).
    Harness(TDateTime start, const QByteArray &settings, int utcOffset = 0, const QString &folder = QString())
        : watch(new ScriptedWatch)
        , clock(std::unique_ptr<core::ClockWatch>(watch))
        , m_path(folder.isEmpty() ? m_folder.path() : folder)
        , m_time(start, utcOffset)
    {
        // A check that fails in a constructor only leaves the constructor. The clock would then be
        // neither opened nor started, and the test is marked as failed although its script still
        // runs.
        QVERIFY(m_folder.isValid());
        // Null and empty differ: a null array writes no file, which is how a test starts on a
        // first run or over whatever already stands in the folder. The file object goes out of
        // scope, and so is written and closed, before the clock opens the settings further down.
        if (!settings.isNull()) {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        // The connections are made before the clock opens and starts, so nothing it says on the
        // way is lost to the log. A notice of missed alarms and an ordinary ring come by the same
        // signal and are told apart by IsAwayNotice.
        QObject::connect(&clock, &AlarmClock::deliveryReady, [this](const Delivery &delivery) {
            if (delivery.IsAwayNotice()) {
                log << "away: " + missedText(delivery) + when();
            } else {
                log << QString(delivery.Snoozed ? "snoozed dialog " : "dialog ") +
                           QString::fromStdString(delivery.Alarm.Message) + when();
            }
        });
        // A notice that takes the alarms of a later wake.
        QObject::connect(&clock, &AlarmClock::deliveryChanged, [this](const Delivery &delivery) {
            // The same signal also tells that a ring's wait is over, as theWaitsEndIsTold shows,
            // so a change of an ordinary ring is left out of the log here.
            if (delivery.IsAwayNotice())
                log << "notice now: " + missedText(delivery);
        });
        // "sound Bus.wav", and how it plays when not once at full volume at
        // once: "sound Bus.wav repeat for 5 min volume 40% fade 30 s".
        QObject::connect(&clock, &AlarmClock::soundRequested, [this](const core::SoundRequest &request) {
            // Only what differs from one play at full volume is added to the text, which keeps
            // most expected lines short. The stop time is shown in whole minutes: 300000 ms reads
            // "5 min", and any rest below a minute would be dropped.
            QString text = "sound " + QString::fromStdString(request.File);
            if (request.Repeat)
                text += QStringLiteral(" repeat for %1 min").arg(request.StopAfterMs / 60000);
            if (request.Volume != 100)
                text += QStringLiteral(" volume %1%").arg(request.Volume);
            if (request.FadeInSeconds)
                text += QStringLiteral(" fade %1 s").arg(request.FadeInSeconds);
            log << text + when();
        });
        // Logged when the clock asks for the sound to be stopped. The rows expect no such line
        // when a new ring's sound takes the place of the old one, nor when the player said that
        // the sound ended by itself.
        QObject::connect(&clock, &AlarmClock::soundStopped, [this] { log << "sound stops" + when(); });
        // Comes when Stop Sound ends a sound-only ring, and not when the ring's own notification
        // was closed: the rows expect "ring ends" in the first case only. It carries an id, which
        // is turned into a place in the list before the message can be read.
        QObject::connect(&clock, &AlarmClock::soundOnlyRingEnded, [this](uint64_t alarmId) {
            const int index = clock.Alarms().IndexOfId(alarmId);
            log << "ring ends: " + QString::fromStdString(clock.Alarms().Alarm(index)->Message);
        });
        QObject::connect(&clock, &AlarmClock::problemFound, [this](const QString &text) { problems << text; });
        // The clock is told where snoozes and the mark are kept before Open and Start, so that a
        // second harness over the same folder begins with what the first one left there. Both
        // files lie in folders of their own below the settings, which do not exist until something
        // is kept.
        clock.SetSnoozeFile(snoozePath().toStdString());
        clock.SetMarkFile(markPath().toStdString());
        clock.Open(m_path.toStdString());
        clock.Start();
    }

    // One entry for each missed alarm. With several rings of one alarm the first time is its
    // latest ring and "since" its earliest, and the count holds both: "Chime 7:20am x3 since
    // 7:00am" stands for 7:00, 7:10 and 7:20.
    static QString missedText(const Delivery &delivery)
    {
        QStringList missed;
        for (const core::Missed &m : delivery.Away)
            missed << QString::fromStdString(m.Message) + " " +
                          QString::fromStdString(FormatDateTime("h:nnam/pm", m.DueAt)) +
                          (m.Snoozed ? " (snoozed)" : "") +
                          (m.Count > 1 ? QString(" x%1 since %2")
                                             .arg(m.Count)
                                             .arg(QString::fromStdString(FormatDateTime("h:nnam/pm", m.FirstAt)))
                                       : QString());
        return missed.join(", ");
    }

    const QString &folder() const { return m_path; }
    QString settingsPath() const { return m_path + "/Settings.ini"; }
    QString snoozePath() const { return m_path + "/state/snoozes.ini"; }
    QString markPath() const { return m_path + "/marks/mark.ini"; }
    QByteArray settingsText() const
    {
        // A file that cannot be opened reads as empty text, so a test that looks for something in
        // it fails on its own check and not here.
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int indexOf(const QString &message) const
    {
        // Takes the first alarm with that message. A name that no alarm has ends the whole test
        // program through qFatal, since a script that names the wrong alarm has no meaning; that
        // call does not return, so none is needed after it.
        for (int i = 0; i < clock.Alarms().Count(); ++i)
            if (QString::fromStdString(clock.Alarms().Alarm(i)->Message) == message)
                return i;
        qFatal("no alarm %s", qPrintable(message));
    }

    // Runs one line of a script:
    //   [+D] HH:MM[:SS[.mmm]]   time passes to that moment (on day D), then a tick
    //   sleep [+D] HH:MM        the computer sleeps until then, then a tick
    //   setback [+D] HH:MM      the wall clock is set back to then, then a tick
    //   offset MINUTES          a new UTC offset (summer time), then a tick
    //   at [+D] HH:MM...        time passes to that moment, and no tick runs
    //   zone [+D] HH:MM MINUTES the offset becomes MINUTES when the wall clock
    //                           reaches that moment (time passing makes it);
    //                           the clock hears of it as of a new zone
    //   close                   the ring that is out is closed (Close)
    //   snooze MINUTES          it is closed with Snooze
    //   try close, try snooze   the same, logging a refusal
    //   remove NAME, disable NAME, enable NAME, test NAME, store NAME (its
    //   fields stored again, as the editor's Save does), reset, cancel snoozes
    //   stop sound              Stop Sound, logging a refusal
    //   notification closed: NAME  a sound-only ring's notification closed
    //   sound ended             the player says the sound ended by itself
    //   playing                 logs whether a sound plays
    //   ring for MINUTES        the Ring For option
    //   quit                    the program ends (Stop), as --quit ends it
    //   status                  logs the two status texts
    //   next                    logs what --next prints
    //   next alarm              logs the ring's "Next alarm in" text
    void run(const QString &line)
    {
        // The branches below depend on their order where two commands share a first word. Whole
        // lines and longer beginnings are compared before the bare verb: "next alarm" has to be
        // caught before "next", or it would log the command line's report instead of the dialog's
        // text.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (line.startsWith("notification closed:")) {
            clock.EndSoundOnlyRing(clock.Alarms().Id(indexOf(words.mid(2).join(' '))));
        } else if (verb == "close") {
            // This check and the ones below leave only run() when they fail. The test is marked as
            // failed, but the caller goes on with the next line of the script.
            QVERIFY2(clock.Showing(), qPrintable("nothing to close at: " + line));
            QCOMPARE(clock.Dismiss(clock.Showing()->Id), QString());
        } else if (verb == "snooze") {
            QVERIFY2(clock.Showing(), qPrintable("nothing to snooze at: " + line));
            QCOMPARE(clock.Snooze(clock.Showing()->Id, words.value(1).toInt()), QString());
        } else if (verb == "try") {
            // With nothing out the id is 0, which belongs to no ring, and the clock's own refusal
            // is what gets logged. The snooze here gives no length, so it also covers the length
            // the clock takes by itself, while the plain "snooze" line states one.
            const uint64_t id = clock.Showing() ? clock.Showing()->Id : 0;
            const QString refused = words.value(1) == "snooze" ? clock.Snooze(id) : clock.Dismiss(id);
            if (!refused.isEmpty())
                log << "refused: " + refused;
        } else if (line == "stop sound") {
            const QString refused = clock.StopSound();
            if (!refused.isEmpty())
                log << "refused: " + refused;
        } else if (line == "sound ended") {
            clock.SoundEnded();
        } else if (line == "playing") {
            log << (clock.SoundPlaying() ? "playing" : "silent");
        } else if (line.startsWith("ring for")) {
            ApplicationOptions options = clock.Options();
            options.RingMinutes = words.value(2).toInt();
            clock.SetOptions(options);
        } else if (verb == "at") {
            // Builds the state between two ticks: something is already due and the clock has not
            // seen it. The rows that close, snooze or change an alarm at such a moment need it,
            // because a tick would have rung the alarm first.
            m_time.Set(instant(words.mid(1)));
        } else if (verb == "hidden") {
            // Tells the clock that neither of the two texts is on screen. No countdown has to be
            // kept up then, and only the single wake is left, which the rows about a sleeping
            // clock begin with.
            clock.SetTextsShown(false, false);
        } else if (verb == "shown") {
            clock.SetTextsShown(true, true);
        } else if (verb == "timed") {
            // From here on each dialog, sound and notice line ends in its time of day to the
            // millisecond. The rows that do not care about the exact moment leave it out, so their
            // expected lines stay free of it.
            m_timed = true;
        } else if (verb == "wait") {
            // Unlike a bare time, no tick is made by the script here: the clock is woken only for
            // what it asked its watch for. A row with "wait" therefore also finds a wake that was
            // not asked for, or asked for too often.
            passTo(m_time.UtcMsOf(instant(words.mid(1))));
        } else if (verb == "pass") {
            // Goes by real minutes, where "wait" goes by the wall clock. When the clock goes back
            // an hour, one time of day names two instants; 20 minutes from 02:50 across the end of
            // summer time is 02:10, and only counting real time says which one is meant.
            passTo(m_time.Reading().UtcMs + words.value(1).toLongLong() * 60000);
        } else if (verb == "suspend") {
            // An absolute timer whose time passed meanwhile fires at the resume.
            m_time.Jump(instant(words.mid(1)));
            // The clock hears of the resume only when the moment it asked for went by during the
            // suspend. Without that nothing is delivered, in contrast to "sleep", which ends in a
            // tick whatever was due.
            if (const std::optional<int64_t> due = watch->due(); due && *due <= m_time.Reading().UtcMs) {
                log << "woke " + localTime();
                watch->deliver(m_time.Reading().UtcMs);
            }
        } else if (line.startsWith("set clock")) {
            // The jump is followed by the watch's own signal, as a system tells of a changed
            // clock. "setback" has no such signal and leaves it to the tick to notice that time
            // went back.
            m_time.Jump(instant(words.mid(2)));
            log << "clock set " + localTime();
            watch->changed();
        } else if (verb == "newzone") {
            // The instant stays and the wall clock moves: at 06:30 with offset 0, "newzone 60"
            // makes it 07:30, and an alarm at 07:00 has fallen due without any time passing.
            m_time.SetUtcOffset(words.value(1).toInt());
            log << "new zone " + localTime();
            watch->changed();
        } else if (verb == "zone") {
            // The zone's rules, told to the clock as a new zone would be.
            m_time.ChangeUtcOffsetAt(instant(words.mid(1, words.size() - 2)), words.last().toInt());
            // The moment is everything between the verb and the last word, so both "zone 03:00 60"
            // and "zone +1 03:00 60" are read rightly. The signal comes now, before the offset
            // changes, because the clock has to take a change that still lies ahead into its
            // countdowns and wakes.
            watch->changed();
        } else if (verb == "store") {
            // Stores the alarm's fields just as they are. Nothing differs afterwards, so what a
            // row sees is the effect of storing itself and not of an edit.
            const int index = indexOf(words.mid(1).join(' '));
            clock.StoreAlarm(index, *clock.Alarms().Alarm(index));
        } else if (line == "next alarm") {
            log << "next alarm: " + clock.NextAlarmText();
        } else if (verb == "next") {
            // The report's line break is trimmed away. With nothing due the report is empty, and
            // "next " with its space is what remains in the log.
            log << "next " + QString::fromUtf8(core::NextRingReport(clock, false).text).trimmed();
        } else if (verb == "remove") {
            clock.RemoveAlarm(indexOf(words.mid(1).join(' ')));
        } else if (verb == "disable" || verb == "enable") {
            clock.SetEnabled(indexOf(words.mid(1).join(' ')), verb == "enable");
        } else if (verb == "test") {
            clock.TestAlarm(indexOf(words.mid(1).join(' ')));
        } else if (verb == "reset") {
            clock.Reset();
        } else if (verb == "quit") {
            clock.Stop();
        } else if (verb == "cancel") {
            clock.CancelSnoozes();
        } else if (verb == "commands") {
            // The names are added in a fixed order, so a log line can be compared as one text.
            // With none usable it ends after "commands: ", space included, and the rows expect
            // exactly that while a ring is out.
            const AlarmClock::Commands available = clock.Available();
            QStringList usable;
            for (const auto &[on, name] : {std::pair{available.Reset, "reset"}, {available.Preferences, "preferences"},
                                           {available.Exit, "exit"}, {available.CancelSnooze, "cancel snooze"}})
                if (on)
                    usable << name;
            log << "commands: " + usable.join(", ");
        } else if (verb == "status") {
            log << "status " + clock.WindowText() + " | " + clock.TitleText();
        } else if (verb == "offset") {
            m_time.SetUtcOffset(words.value(1).toInt());
            clock.Tick();
        } else if (verb == "sleep") {
            // The clock jumps and then gets a tick, so that the tick finds more time gone by than
            // it can take for time passing. This is the way into the notice of missed alarms; the
            // bare times below go through Set, and even a long step between two of them counts as
            // time passing.
            m_time.Jump(instant(words.mid(1)));
            clock.Tick();
        } else if (verb == "setback") {
            m_time.Set(instant(words.mid(1)));
            clock.Tick();
        } else {
            // Whatever no branch above took is read as a time. A misspelt command ends up here
            // too, and instant() stops the program over it with "not a time".
            m_time.Set(instant(words));
            clock.Tick();
        }
    }

    TestClock &time() { return m_time; }

    // Kept beside the clock because the clock owns the watch and does not hand it out. The pointer
    // is for the scripts' use while the clock lives and must not be deleted. It has to stay
    // declared before the clock, whose constructor takes over what it points to.
    ScriptedWatch *watch; // the clock's
    AlarmClock clock;
    QStringList log;
    QStringList problems;

private:
    // Time passes to a UTC instant, and whatever the watch was asked for
    // wakes the clock on the way, each wake logged with the time it came.
    void passTo(int64_t utcMs)
    {
        // The next moment is asked for again on every round, because each delivery lets the clock
        // ask for something new. One line such as "wait 07:25" can so bring a wake at 07:00 and
        // another at 07:20, each at its own time.
        while (const std::optional<int64_t> due = watch->due()) {
            // What is due exactly at the end still counts: a wait until 06:59:53 includes the tick
            // of 06:59:53.000.
            if (*due > utcMs)
                break;
            // A wake asked for a moment already past would come at once,
            // and again, for as long as it is asked for.
            if (*due < m_time.Reading().UtcMs) {
                // Goes into the log and ends the loop, since time cannot pass backwards and the
                // request would stay due for good. No row expects this line, so such a request
                // shows as a log that differs.
                log << "asked to wake in the past at " + localTime();
                break;
            }
            // Time moves to the wake before it is logged and delivered, so the clock reads the
            // very moment it asked for.
            m_time.Pass(*due - m_time.Reading().UtcMs);
            log << "woke " + localTime();
            watch->deliver(*due);
        }
        // The rest of the way after the last wake. Without it the next line of the script would
        // begin at that wake and not at the moment this one named.
        m_time.Pass(utcMs - m_time.Reading().UtcMs);
    }

    QString localTime() const { return QString::fromStdString(FormatDateTime("hh:nn:ss.zzz", m_time.Local())); }
    // " at 07:00:00.001" once the script asked for the times of the rings.
    QString when() const { return m_timed ? " at " + localTime() : QString(); }

    // Takes its own copy of the words, because the day is removed from the front. Without a
    // leading "+D" the day is 0, the Monday, and not the day the script has got to, so every line
    // about a later day has to name it.
    TDateTime instant(QStringList words) const
    {
        int day = 0;
        if (words.value(0).startsWith('+'))
            day = words.takeFirst().mid(1).toInt();
        // Seconds and milliseconds may be left out, and a part that is not there reads as 0.
        // Milliseconds are possible only after seconds.
        static const QRegularExpression pattern(R"(^(\d+):(\d+)(?::(\d+)(?:\.(\d+))?)?$)");
        const QRegularExpressionMatch m = pattern.match(words.value(0));
        if (!m.hasMatch())
            qFatal("not a time: %s", qPrintable(words.join(' ')));
        // The digits after the point are a fraction and not a number, so they are filled up with
        // zeros on the right: ".5" becomes 500 ms and ".05" becomes 50, while ".001" stays 1. They
        // have to be three digits at most, since longer ones are not cut.
        return at(day, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                  m.captured(4).leftJustified(3, '0').toInt());
    }

    // Has to stand before m_path, which may be taken from it: members are made in the order of
    // their declaration. It is made even when a test gives a folder of its own, and is then just
    // not used.
    QTemporaryDir m_folder;
    QString m_path;
    // Made after the clock, so the test time begins between the clock's construction and its
    // opening. The settings are read in the constructor's body, when the start time of the row
    // already holds.
    TestClock m_time;
    bool m_timed = false;
};

} // namespace

// Both types travel from a data function to its test inside QVariants, through addColumn and
// QFETCH, and Qt can do that only with types it has been told of. It has to stand outside the
// unnamed namespace, as the macro specialises a Qt template.
Q_DECLARE_METATYPE(QList<Alarm>)
Q_DECLARE_METATYPE(std::function<void(AlarmClock &)>)

class tst_AlarmClock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The reports' UTC offsets are those of the zone the program runs in.
        qputenv("TZ", "UTC");
        ::tzset();
    }

    // -----------------------------------------------------------------
    // The status texts

    void clockText_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<TDateTime>("next"); // 0: nothing due
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<QString>("text");

        // The moment most rows are looked at from. Times are counted in days, so the lambda below
        // turns seconds into the fraction of a day that is added to it.
        const TDateTime mon7 = at(0, 7, 0);
        auto seconds = [](double s) { return s / 86400; };
        QTest::newRow("nothing due, next time") << 0 << 0.0 << mon7 << "None Due";
        QTest::newRow("nothing due, time left") << 1 << 0.0 << mon7 << "None Due";
        QTest::newRow("no choice") << -1 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("choice 7") << 7 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("7:05am") << 0 << at(0, 7, 5) << mon7 << "7:05am";
        QTest::newRow("12:00pm") << 0 << at(0, 12, 0) << mon7 << "12:00pm";
        QTest::newRow("12:30am on a later day shows the time only") << 0 << at(1, 0, 30) << mon7 << "12:30am";
        QTest::newRow("11:59pm") << 0 << at(0, 23, 59) << mon7 << "11:59pm";
        // The text shows the whole seconds left plus one: 30.2 s gives 31 and 0.4 s gives 1, so a
        // countdown does not stand at zero while time is left. A distance that is exact gets the
        // extra second too, which is why ten minutes appear as "10:01" in the snooze rows.
        QTest::newRow("30.2 s left") << 1 << AddX(mon7, seconds(30.2)) << mon7 << "0:31";
        QTest::newRow("0.4 s left") << 1 << AddX(mon7, seconds(0.4)) << mon7 << "0:01";
        QTest::newRow("59:58.5 left") << 1 << AddX(mon7, seconds(3598.5)) << mon7 << "59:59";
        QTest::newRow("59:59.5 left") << 1 << AddX(mon7, seconds(3599.5)) << mon7 << "1:00:00";
        QTest::newRow("two days ahead, whole days dropped") << 1 << at(2, 9, 10) << at(0, 6, 0) << "3:10:01";
        // The count is 0 from the due moment until a second after it, and then written with hours.
        // Beyond that it goes on below zero and wraps round a day: 1.5 s late is -1, shown as
        // 23:59:59.
        QTest::newRow("due less than a second ago") << 1 << at(0, 7, 0) << AddX(mon7, seconds(0.5)) << "0:00:00";
        QTest::newRow("overdue by 1.5 s") << 1 << at(0, 7, 0) << AddX(mon7, seconds(1.5)) << "23:59:59";
    }

    void clockText()
    {
        QFETCH(int, choice);
        QFETCH(TDateTime, next);
        QFETCH(TDateTime, now);
        QFETCH(QString, text);
        std::optional<core::NextRing> ring;
        // The distance is worked out as a fraction of a day and then rounded to whole
        // milliseconds. Without the rounding the small error of such fractions could put a
        // distance just below a full second, and the text would be one second off.
        if (next != 0)
            ring = core::NextRing{next, std::llround((static_cast<long double>(next) - now) * MSecsPerDay), 0, {},
                                  false, false};
        QCOMPARE(core::ClockText(choice, ring), text);
        // While its dialog is out the ring shows as due now.
        if (ring && choice == 1) {
            // The rows that reach this are the ones with a time left, overdue ones among them:
            // once the ring is out, the distance is no longer looked at.
            ring->Ringing = true;
            QCOMPARE(core::ClockText(choice, ring), QString("0:00:00"));
        }
    }

    // -----------------------------------------------------------------
    // What rings, and when

    void rings_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // Ten seconds before the hour most rows ring at, so the alarm is still ahead when the
        // clock starts and the first tick of the script is the one that finds it due.
        const TDateTime early = at(0, 6, 59, 50);
        // At the same time of day the order in the list decides. The tick at 07:00:30 brings
        // nothing new, because the second dialog waits for the first to be closed.
        QTest::newRow("two alarms at the same time both ring, the higher first")
            << QList<Alarm>{dialog("Pills", 7, 0), dialog("Wake up", 7, 0)} << early
            << QStringList{"07:00:00.500", "07:00:30", "close", "07:01", "close", "07:02"}
            << QStringList{"dialog Pills", "dialog Wake up"};
        QTest::newRow("an alarm due while another's dialog is out rings when it closes")
            << QList<Alarm>{dialog("Breakfast", 7, 0), dialog("Bus", 7, 5)} << early
            << QStringList{"07:00:00.500", "07:05:00.500", "07:06", "close", "07:06:01"}
            << QStringList{"dialog Breakfast", "dialog Bus"};
        QTest::newRow("its sound plays when its dialog shows")
            << QList<Alarm>{dialog("Breakfast", 7, 0), both("Bus", 7, 5)} << early
            << QStringList{"07:00:00.500", "07:05:00.500", "07:06", "close", "07:06:01"}
            << QStringList{"dialog Breakfast", "sound Bus.wav", "dialog Bus"};
        QTest::newRow("a sound alone plays at once, also while a dialog is out")
            << QList<Alarm>{dialog("Breakfast", 7, 0), sound("Kettle", 7, 2)} << early
            << QStringList{"07:00:00.500", "07:02:00.500", "07:03", "close", "07:04"}
            << QStringList{"dialog Breakfast", "sound Kettle.wav"};
        // One tick finds three alarms due. The sound waits for no dialog and comes first. A stands
        // behind B in the list but was due a minute earlier, and for dialogs the due time goes
        // before the place in the list.
        QTest::newRow("three at once: sound at once, dialogs one after the other in time order")
            << QList<Alarm>{dialog("B", 7, 1), sound("Kettle", 7, 0), dialog("A", 7, 0)} << early
            << QStringList{"07:01:30", "close", "07:01:31", "close", "07:01:32"}
            << QStringList{"sound Kettle.wav", "dialog A", "dialog B"};
        // The alarm lies between the start and the first tick, half a second after the one and 100
        // ms before the other. It rings only if the next ring is counted from the start; counted
        // from the first tick, it would be tomorrow's.
        QTest::newRow("an alarm due in the first second after the start rings")
            << QList<Alarm>{dialog("Early", 7, 0)} << at(0, 6, 59, 59, 500) << QStringList{"07:00:00.100"}
            << QStringList{"dialog Early"};
        // With neither dialog nor sound there is nothing to log, so the row checks that such an
        // alarm holds nothing up and reports no problem on two days running.
        QTest::newRow("a silent alarm moves on unseen")
            << QList<Alarm>{silent("Quiet", 7, 0)} << early << QStringList{"07:00:01", "+1 07:00:01"}
            << QStringList{};
        QTest::newRow("a disabled alarm does not ring")
            << QList<Alarm>{off(dialog("Off", 7, 0))} << early << QStringList{"07:00:01"} << QStringList{};
        QTest::newRow("an alarm disabled before its time does not ring")
            << QList<Alarm>{dialog("Off", 7, 0)} << early << QStringList{"disable Off", "07:00:01"}
            << QStringList{};
        // Closed at 07:03:30, the next ring is due at 07:04:30: nothing at 07:04:29, the dialog at
        // 07:04:31. The minutes 07:01 to 07:03 passed while its own dialog was out and leave no
        // rings behind.
        QTest::newRow("a repeating alarm counts from the close of its dialog, and does not queue itself")
            << QList<Alarm>{every("Stretch", 7, 0, 1)} << early
            << QStringList{"07:00:00.500", "07:03", "07:03:30", "close", "07:04:29", "07:04:31"}
            << QStringList{"dialog Stretch", "dialog Stretch"};
        QTest::newRow("a single alarm rings again the next day")
            << QList<Alarm>{dialog("Daily", 7, 0)} << early << QStringList{"07:00:01", "close", "+1 07:00:01"}
            << QStringList{"dialog Daily", "dialog Daily"};
        // Reset counts the interval from the moment it is given: 07:14 plus 15 minutes is 07:29,
        // so the tick at 07:28:59 is still quiet and the one at 07:29:01 rings.
        QTest::newRow("reset re-arms the current alarm, and nothing rings")
            << QList<Alarm>{every("Stretch", 7, 0, 15)} << at(0, 7, 10)
            << QStringList{"07:14", "reset", "07:15:01", "07:28:59", "07:29:01"} << QStringList{"dialog Stretch"};

        // Nothing but the tick moves an alarm on: an alarm due in the very
        // moment another's dialog closes (or is snoozed, or an alarm is
        // stored) rings at the next tick.
        QTest::newRow("an alarm due in the second another's dialog closes rings")
            << QList<Alarm>{dialog("A", 7, 4), dialog("B", 7, 5)} << at(0, 7, 3, 50)
            << QStringList{"07:04:00.500", "at 07:05:00.050", "close", "07:05:00.500", "close", "status"}
            << QStringList{"dialog A", "dialog B", "status 7:04am | 23:59:00"};
        // The snooze is made 50 ms after B fell due and before a tick has seen it. If snoozing
        // moved the other alarms on, B would go to the next day unheard.
        QTest::newRow("an alarm due in the second another's dialog is snoozed rings")
            << QList<Alarm>{dialog("A", 7, 4), dialog("B", 7, 5)} << at(0, 7, 3, 50)
            << QStringList{"07:04:00.500", "at 07:05:00.050", "snooze 10", "07:05:00.500"}
            << QStringList{"dialog A", "dialog B"};
        // Disabling an alarm stops it.
        QTest::newRow("a ring queued behind a dialog goes when its alarm is disabled")
            << QList<Alarm>{dialog("A", 7, 0), dialog("B", 7, 1)} << early
            << QStringList{"07:00:00.500", "07:01:00.500", "disable B", "close", "07:01:02", "07:02"}
            << QStringList{"dialog A"};
        // The disabled alarm's dialog stays out and can still be snoozed without a refusal, but
        // nothing comes of it: both ticks after the five minutes are quiet.
        QTest::newRow("snoozing a ring whose alarm was disabled meanwhile makes no snooze")
            << QList<Alarm>{dialog("A", 7, 0)} << early
            << QStringList{"07:00:00.500", "disable A", "snooze 5", "07:05:01", "07:06"} << QStringList{"dialog A"};
        QTest::newRow("an enabled alarm with no weekday never rings")
            << QList<Alarm>{never(dialog("Never", 7, 0))} << early
            << QStringList{"07:00:01", "+7 06:59:59", "+7 07:00:01", "next", "status"}
            << QStringList{"next ", "status None Due | None Due"};
        // While a ring is out the texts name it, with no time left.
        QTest::newRow("a ring that is out is what the texts and --next name")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << early
            << QStringList{"07:00:00.500", "status", "07:00:40", "status", "next", "close", "status"}
            << QStringList{"dialog Wake up", "status 7:00am | 0:00:00", "status 7:00am | 0:00:00",
                           "next 2025-06-02T07:00:00\t0\tWake up", "status 7:00am | 23:59:21"};
        // The sound is requested and the alarm goes straight on to the next day. At 07:00:30 that
        // is 23:59:30 away, shown with the extra second as 23:59:31.
        QTest::newRow("a sound alone is not out: the texts go on to its next ring")
            << QList<Alarm>{sound("Kettle", 7, 0)} << early << QStringList{"07:00:00.500", "07:00:30", "status"}
            << QStringList{"sound Kettle.wav", "status 7:00am | 23:59:31"};

        // The computer asleep, and the clock moving.
        QTest::newRow("after a sleep the alarms missed are listed together, with one sound")
            << QList<Alarm>{dialog("Wake up", 7, 0), both("Pills", 8, 0), sound("Radio", 8, 30),
                            dialog("Meeting", 10, 0)}
            << at(0, 6, 50) << QStringList{"06:50:01", "sleep 09:00", "close", "10:00:01"}
            << QStringList{"sound Pills.wav", "away: Wake up 7:00am, Pills 8:00am, Radio 8:30am",
                           "dialog Meeting"};
        // The first sleep misses 07:00 and the second 08:00. The open notice is added to and told
        // by deliveryChanged, so the log has "notice now" and no second "away". The notice closes
        // once for both, and 09:00 stays quiet.
        QTest::newRow("a second wake while the notice is open adds to it, with its sound at once")
            << QList<Alarm>{dialog("Wake up", 7, 0), both("Pills", 8, 0), dialog("Meeting", 10, 0)}
            << at(0, 6, 50) << QStringList{"06:50:01", "sleep 07:30", "sleep 08:30", "close", "09:00"}
            << QStringList{"away: Wake up 7:00am", "sound Pills.wav", "notice now: Wake up 7:00am, Pills 8:00am"};
        // Whatever its kind, what fell due within the last minute before the
        // wake rings, and each ring before it is in the notice at its time.
        QTest::newRow("a sound alone every 5 minutes: its ring 30 s before the wake rings, on its step")
            << QList<Alarm>{soundOnly(every("Chime", 7, 40, 5))} << at(0, 7, 39, 50)
            << QStringList{"07:40:00.500", "07:40:10", "sleep 07:50:30", "next"}
            << QStringList{"sound Chime.wav", "sound Chime.wav", "sound Chime.wav", "away: Chime 7:45am",
                           "next 2025-06-02T07:55:00\t270\tChime"};
        // Closed at 07:40:05, the alarm is next due at 07:45:05 and 07:50:05. At the wake,
        // 07:50:30, the second is 25 s old and rings as a dialog, while the first is listed. The
        // notice waits behind that dialog until it is closed.
        QTest::newRow("a repeating dialog due 25 s before the wake rings, and its earlier ring is in the notice")
            << QList<Alarm>{every("Stretch", 7, 40, 5)} << at(0, 7, 39, 50)
            << QStringList{"07:40:00.500", "at 07:40:05", "close", "07:40:10", "sleep 07:50:30", "close",
                           "07:50:32"}
            << QStringList{"dialog Stretch", "dialog Stretch", "away: Stretch 7:45am"};
        // Chime rings at 7:50 and 8:00 on Monday and at 7:40 and 7:50 on Tuesday, which makes 4;
        // the times shown are the last and the first of them. At 07:59:40 the 7:50 ring is over a
        // minute old and is listed too. Both alarms are due again at 08:00, and the higher in the
        // list is named.
        QTest::newRow("a long sleep lists a repeating alarm's rings, and a single alarm's days, one line each")
            << QList<Alarm>{sound("Pills", 8, 0), soundOnly(until(every("Chime", 7, 40, 10), 8))} << at(0, 7, 39, 50)
            << QStringList{"07:40:00.500", "07:40:10", "sleep +1 07:59:40", "next"}
            << QStringList{"sound Chime.wav", "sound Pills.wav", "away: Pills 8:00am, Chime 7:50am x4 since 7:50am",
                           "next 2025-06-03T08:00:00\t20\tPills"};
        // From 9:00 to 17:00 every 15 minutes is 33 rings a day, the one at 17:00 included.
        // Saturday and Sunday make 66; Friday's were over at 18:00 and Monday's begin after the
        // wake.
        QTest::newRow("a 15-minute alarm over a weekend's sleep is one line")
            << QList<Alarm>{until(every("Stretch", 9, 0, 15), 17)} << at(4, 18, 0)
            << QStringList{"+4 18:00:01", "sleep +7 08:00", "close", "+7 09:00:01"}
            << QStringList{"away: Stretch 5:00pm x66 since 9:00am", "dialog Stretch"};
        // The first wake counts 7:00, 7:10 and 7:20. The second adds 7:30 and 7:40 to the same
        // line: the count grows to 5, the last time moves on and "since" stays at the first.
        QTest::newRow("a second wake adds to the alarm's line in the open notice")
            << QList<Alarm>{soundOnly(every("Chime", 7, 0, 10))} << at(0, 6, 59)
            << QStringList{"06:59:01", "sleep 07:25", "sleep 07:45", "close"}
            << QStringList{"sound Chime.wav", "away: Chime 7:20am x3 since 7:00am", "sound Chime.wav",
                           "notice now: Chime 7:40am x5 since 7:00am"};
        // From 06:59:55 to 07:00:40 is 45 seconds, too little for a sleep, so the ring comes as an
        // ordinary dialog and not in a notice.
        QTest::newRow("a jump of less than a minute is time passing")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << early << QStringList{"06:59:55", "sleep 07:00:40"}
            << QStringList{"dialog Wake up"};
        QTest::newRow("a sleep with nothing missed shows nothing")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << at(0, 3, 0) << QStringList{"03:00:01", "sleep 05:00"}
            << QStringList{};
        QTest::newRow("the clock set back computes the alarms afresh: the hour is rung again")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << early
            << QStringList{"07:00:01", "close", "07:30", "setback 06:30", "07:00:01"}
            << QStringList{"dialog Wake up", "dialog Wake up"};
        // Set back to just before a repeating alarm's window opens, it rings
        // at the opening and keeps its step, as a start then would have it.
        QTest::newRow("the clock set back before a window opens: the repeating alarm rings at the opening")
            << QList<Alarm>{dialog("Wake up", 7, 0), soundOnly(until(every("Chime", 7, 0, 5), 8))} << early
            << QStringList{"timed", "07:00:00.500", "close", "07:00:30", "setback 06:59:40", "07:00:00.500", "close",
                           "07:04:41", "07:05:00.500"}
            << QStringList{"sound Chime.wav at 07:00:00.500", "dialog Wake up at 07:00:00.500",
                           "sound Chime.wav at 07:00:00.500", "dialog Wake up at 07:00:00.500",
                           "sound Chime.wav at 07:05:00.500"};
        // Counting half an hour from the moment the clock was set back would give 22:00:00 less 30
        // s plus nothing at the opening, and a ring at 22:29:30. The tick at 22:29:31 is there to
        // show that none comes, and that 22:30 follows the opening at 22:00. The window itself
        // runs over midnight, from 22 to 2.
        QTest::newRow("the clock set back before a night's window opens: it rings at the opening")
            << QList<Alarm>{soundOnly(until(every("Night", 22, 0, 30), 2))} << at(0, 21, 59, 50)
            << QStringList{"timed", "22:00:00.500", "22:00:30", "setback 21:59:30", "22:00:00.500", "22:29:31",
                           "22:30:00.500"}
            << QStringList{"sound Night.wav at 22:00:00.500", "sound Night.wav at 22:00:00.500",
                           "sound Night.wav at 22:30:00.500"};
    }

    // A ring's sound: a sound that repeats is its ring's and ends with it; a
    // sound that plays once is left to end by itself; a new ring's sound
    // replaces the one playing, and the old ring's end leaves the new sound.
    void ringSounds_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // The five minutes are the clock's own Ring For, as the settings do not name any. The log
        // has "sound stops" because a repeating sound belongs to its ring and goes with it.
        QTest::newRow("a repeating sound ends when its dialog is closed")
            << QList<Alarm>{repeating(dialog("Bus", 7, 0))}
            << QStringList{"07:00:00.500", "playing", "07:02", "close", "playing"}
            << QStringList{"sound Bus.wav repeat for 5 min", "dialog Bus", "playing", "sound stops", "silent"};
        QTest::newRow("a sound played once goes on after the close")
            << QList<Alarm>{both("Bus", 7, 0)} << QStringList{"07:00:00.500", "close", "playing"}
            << QStringList{"sound Bus.wav", "dialog Bus", "playing"};
        QTest::newRow("snoozed: the sound ends, and comes again with the snooze")
            << QList<Alarm>{repeating(dialog("Bus", 7, 0))}
            << QStringList{"07:00:00.500", "snooze 5", "07:05:01", "close"}
            << QStringList{"sound Bus.wav repeat for 5 min", "dialog Bus", "sound stops",
                           "sound Bus.wav repeat for 5 min", "snoozed dialog Bus", "sound stops"};
        // Shown at 07:00:00.500, the dialog ends by itself 30 seconds later, at 07:00:30.500. The
        // tick at 07:00:20 comes too early and the one at 07:00:31 finds it over. The end of the
        // dialog has no line of its own; the stopped sound is what tells of it.
        QTest::newRow("the auto-dismissal ends it")
            << QList<Alarm>{dismissedAfter(repeating(dialog("Bus", 7, 0)), 30)}
            << QStringList{"07:00:00.500", "07:00:20", "07:00:31", "playing"}
            << QStringList{"sound Bus.wav repeat for 5 min", "dialog Bus", "sound stops", "silent"};
        // Kettle's sound takes over from Bus's while Bus's dialog is still out. The player is
        // given a new request and no stop in between, so no "sound stops" is expected.
        QTest::newRow("the volume, the fade-in and Ring For go with the request")
            << QList<Alarm>{repeating(dialog("Bus", 7, 0), 40, 30), soundOnly(repeating(dialog("Kettle", 7, 5)))}
            << QStringList{"ring for 12", "07:00:00.500", "07:05:00.500"}
            << QStringList{"sound Bus.wav repeat for 12 min volume 40% fade 30 s", "dialog Bus",
                           "sound Kettle.wav repeat for 12 min"};
        QTest::newRow("a sound-only ring goes on until Stop Sound, which ends the ring")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 7, 0)))}
            << QStringList{"07:00:00.500", "07:04", "stop sound", "playing", "stop sound"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "sound stops", "ring ends: Kettle", "silent",
                           "refused: No sound is playing."};
        // The ring ends as with Stop Sound, but without the "ring ends" line: here it is the
        // notification's own closing that ended it, and nobody has to be told to take it away.
        QTest::newRow("a sound-only ring ends by its notification's Close")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 7, 0)))}
            << QStringList{"07:00:00.500", "notification closed: Kettle", "playing"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "sound stops", "silent"};
        QTest::newRow("Stop Sound stops a sound played once too, and leaves the dialog")
            << QList<Alarm>{both("Bus", 7, 0)} << QStringList{"07:00:00.500", "stop sound", "next"}
            << QStringList{"sound Bus.wav", "dialog Bus", "sound stops", "next 2025-06-02T07:00:00	0	Bus"};
        QTest::newRow("closing a dialog leaves a sound-only ring's sound")
            << QList<Alarm>{dialog("Breakfast", 7, 0), soundOnly(repeating(dialog("Kettle", 7, 1)))}
            << QStringList{"07:00:00.500", "07:01:00.500", "close", "playing"}
            << QStringList{"dialog Breakfast", "sound Kettle.wav repeat for 5 min", "playing"};
        // Bus's dialog is closed and then its notification as well, and both have to leave the
        // sound alone, since it is Kettle's by then. Only the closing of Kettle's notification
        // stops it.
        QTest::newRow("a new ring's sound replaces the one playing: the old ring's close leaves it")
            << QList<Alarm>{repeating(dialog("Bus", 7, 0)), soundOnly(repeating(dialog("Kettle", 7, 1)))}
            << QStringList{"07:00:00.500", "07:01:00.500", "close", "notification closed: Bus", "playing",
                           "notification closed: Kettle", "playing"}
            << QStringList{"sound Bus.wav repeat for 5 min", "dialog Bus", "sound Kettle.wav repeat for 5 min",
                           "playing", "sound stops", "silent"};
        // After the player's word that the sound is over, the clock counts it as gone: closing the
        // dialog asks for no stop, and Stop Sound is refused.
        QTest::newRow("a sound that ended by itself is not stopped again")
            << QList<Alarm>{repeating(dialog("Bus", 7, 0))}
            << QStringList{"07:00:00.500", "sound ended", "playing", "close", "stop sound"}
            << QStringList{"sound Bus.wav repeat for 5 min", "dialog Bus", "silent",
                           "refused: No sound is playing."};
        // The alarm repeats its sound when it rings, but the request made for the notice has no
        // "repeat" in it. Such a sound is not tied to the notice and goes on after the close.
        QTest::newRow("the wake's sound for what was missed plays once")
            << QList<Alarm>{repeating(dialog("Pills", 8, 0))}
            << QStringList{"07:50:01", "sleep 09:00", "close", "playing"}
            << QStringList{"sound Pills.wav", "away: Pills 8:00am", "playing"};
    }

    void ringSounds()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(at(0, 6, 59, 50), settingsFor(alarms));
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
        QCOMPARE(h.problems, QStringList());
    }

    // An alarm added in the editor repeats its sound and fades it in.
    void aNewAlarmRepeatsAndFadesItsSound()
    {
        // An empty list gives settings with AlarmCount=0, so the draft is the only alarm, and its
        // values come from the clock and not from a file.
        Harness h(at(0, 6, 59, 50), settingsFor({}));
        const TAlarmSetting &draft = *h.clock.Alarms().Alarm(h.clock.AddDraft());
        QVERIFY(draft.RepeatSound);
        QCOMPARE(draft.SoundFadeIn, 30);
        QCOMPARE(draft.SoundVolume, 100);
    }

    void rings()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(TDateTime, start);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(start, settingsFor(alarms));
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
        QCOMPARE(h.problems, QStringList());
    }

    // Summer time ends and begins (central Europe: the clock goes back from
    // 03:00 to 02:00 at the end of October, on from 02:00 to 03:00 at the
    // end of March): a new UTC offset is not the clock set back.
    void summerTime_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // The first pass rings at 02:10 with offset 120. "offset 60" puts the wall clock back from
        // 02:59:59 to 01:59:59, and 02:10 comes a second time without a ring. The last line shows
        // that the alarm is still alive the next day.
        QTest::newRow("autumn: a single alarm in the repeated hour rings once")
            << QList<Alarm>{dialog("Night", 2, 10)} << 120
            << QStringList{"02:10:01", "close", "02:59:59", "offset 60", "02:10:01", "02:30", "+1 02:10:01"}
            << QStringList{"dialog Night", "dialog Night"};
        // The new offset takes the wall clock from 01:59:59 to 02:59:59 in one step, past 02:30.
        // The row has no "timed", so it checks that there is one ring and not its exact moment.
        QTest::newRow("spring: an alarm in the missing hour rings once, at 03:00")
            << QList<Alarm>{dialog("Night", 2, 30)} << 60
            << QStringList{"01:59:59", "offset 120", "03:00:01", "close", "03:30"} << QStringList{"dialog Night"};
        // A repeating alarm's next ring, counted from its last, keeps its
        // real distance: the hour the wall clock goes back does not silence
        // it, and the hour it skips does not ring it early.
        QTest::newRow("autumn: a sound alone every 15 minutes goes on through the repeated hour")
            << QList<Alarm>{soundOnly(until(every("Radio", 1, 0, 15), 4))} << 120
            << QStringList{"02:05:00.500", "02:20:00.500", "02:35:00.500", "02:50:00.500", "02:59:59", "offset 60",
                           "02:05:00.500", "02:20:00.500"}
            << QStringList{"sound Radio.wav", "sound Radio.wav", "sound Radio.wav", "sound Radio.wav",
                           "sound Radio.wav", "sound Radio.wav"};
        // 15 minutes after 02:58:45 is 03:13:45 by the old offset and 02:13:45 by the new one,
        // found by the tick a second later. The close at 02:13:46 then leads to 02:28:46 in the
        // usual way.
        QTest::newRow("autumn: a ring counted from a close at 02:58:45 comes 15 minutes later")
            << QList<Alarm>{until(every("Stretch", 1, 0, 15), 4)} << 120
            << QStringList{"02:05:00.500", "at 02:58:45", "close", "02:59:59", "offset 60", "02:13:46", "close",
                           "02:28:47"}
            << QStringList{"dialog Stretch", "dialog Stretch", "dialog Stretch"};
        // The harness starts at 01:50, inside the window, so the first ring is counted from there:
        // 02:05 by the old offset, which is 03:05 by the new. At 02:59:59 that is 5:01 away, shown
        // as 5:02.
        QTest::newRow("spring: a ring counted before the skipped hour comes 15 minutes after its last")
            << QList<Alarm>{until(every("Stretch", 1, 0, 15), 4)} << 60
            << QStringList{"01:59:59", "offset 120", "status", "03:05:00.500"}
            << QStringList{"status 3:05am | 5:02", "dialog Stretch"};
        // This ring is the window's opening and not counted from an earlier ring, so it follows
        // the time of day: the new offset puts the wall clock back to 01:29:59, and the alarm
        // waits the extra hour for 02:30.
        QTest::newRow("a ring at its window's start keeps its time on the wall clock")
            << QList<Alarm>{until(every("Late", 2, 30, 15), 4)} << 120
            << QStringList{"02:29:59", "offset 60", "02:30:00.500"} << QStringList{"dialog Late"};
    }

    void summerTime()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(int, offset);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(at(0, 1, 50), settingsFor(alarms), offset);
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // The clock sleeps while no countdown is on screen: it wakes for the
    // next ring or snooze, for a change of the UTC offset, and at once when
    // the clock itself changes; each wake is in the log, with its time.
    void asleep_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // The wake asked for lies one millisecond after the due time, so the alarm is past and not
        // just reached when the clock looks. The log shows no other wake in the whole half hour,
        // as the texts are hidden.
        QTest::newRow("one wake for a ring, at its time")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 30) << 0 << QStringList{"hidden", "timed", "wait 07:29"}
            << QStringList{"woke 07:00:00.001", "dialog A at 07:00:00.001"};
        QTest::newRow("a sound alone, at its second, and nothing in between")
            << QList<Alarm>{sound("Kettle", 7, 0), sound("Tea", 7, 20)} << at(0, 6, 30) << 0
            << QStringList{"hidden", "timed", "wait 07:25"}
            << QStringList{"woke 07:00:00.001", "sound Kettle.wav at 07:00:00.001", "woke 07:20:00.001",
                           "sound Tea.wav at 07:20:00.001"};
        // The ring is more than five hours off, and still the clock does not sleep until then: it
        // asks to be woken after an hour at most, from 06:30 to 07:30 and on to 08:30.
        QTest::newRow("nothing due: an hour's sleep at a time")
            << QList<Alarm>{dialog("A", 12, 0)} << at(0, 6, 30) << 0 << QStringList{"hidden", "wait 09:00"}
            << QStringList{"woke 07:30:00.000", "woke 08:30:00.000"};
        // The texts are on screen from the start, so the ticks run without a "shown" line. Hidden,
        // they stop, and the five seconds until 06:59:58 pass without a wake. Shown again at .000,
        // the first tick comes a full second later.
        QTest::newRow("a countdown on screen ticks every second, and stops when hidden")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 59, 50) << 0
            << QStringList{"wait 06:59:53", "hidden", "wait 06:59:58", "shown", "wait 06:59:59.500"}
            << QStringList{"woke 06:59:51.000", "woke 06:59:52.000", "woke 06:59:53.000", "woke 06:59:59.000"};
        // The ticks fall wherever in the second the countdown began; a ring
        // comes at its own instant, not at the tick after it.
        QTest::newRow("a countdown on screen: a dialog rings at its time, between two ticks")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 59, 58, 600) << 0 << QStringList{"timed", "wait 07:00:01"}
            << QStringList{"woke 06:59:59.600", "woke 07:00:00.001", "dialog A at 07:00:00.001"};
        // After the dialog of the row above no tick follows, as the countdown stands still while a
        // ring is out. A sound alone leaves the countdown running towards its next alarm, so the
        // tick at 07:00:00.600 still comes.
        QTest::newRow("a countdown on screen: a sound alone rings at its time, and the ticks go on")
            << QList<Alarm>{sound("Kettle", 7, 0), sound("Tea", 7, 20)} << at(0, 6, 59, 58, 600) << 0
            << QStringList{"timed", "wait 07:00:01"}
            << QStringList{"woke 06:59:59.600", "woke 07:00:00.001", "sound Kettle.wav at 07:00:00.001",
                           "woke 07:00:00.600"};
        // The snooze is made at 07:00:05 and wakes the clock exactly ten minutes later. It has no
        // extra millisecond as an alarm's own time has.
        QTest::newRow("a snooze wakes it at its time")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 59, 59) << 0
            << QStringList{"hidden", "timed", "wait 07:00:05", "snooze 10", "wait 07:10:30"}
            << QStringList{"woke 07:00:00.001", "dialog A at 07:00:00.001", "woke 07:10:05.000",
                           "snoozed dialog A at 07:10:05.000"};
        QTest::newRow("the clock set back: woken at once, computed afresh and rung again")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 59, 59) << 0
            << QStringList{"hidden", "timed", "wait 07:00:05", "close", "set clock 06:30", "wait 07:00:10"}
            << QStringList{"woke 07:00:00.001", "dialog A at 07:00:00.001", "clock set 06:30:00.000",
                           "woke 07:00:00.001", "dialog A at 07:00:00.001"};
        // The wake for 07:00 was asked for and went by during the suspend, so it comes at the
        // resume. Two hours late, the alarm is listed and not rung.
        QTest::newRow("a suspend past a ring: woken at the resume, with the notice")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 59) << 0
            << QStringList{"hidden", "timed", "suspend 09:00"}
            << QStringList{"woke 09:00:00.000", "away: A 7:00am at 09:00:00.000"};
        // The resume at 06:40 lies before the moment asked for, and nothing is delivered. The
        // request still stands, and the ring comes on time.
        QTest::newRow("a short suspend with nothing due: nothing until the ring")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 30) << 0
            << QStringList{"hidden", "timed", "suspend 06:40", "wait 07:00:10"}
            << QStringList{"woke 07:00:00.001", "dialog A at 07:00:00.001"};
        // Half an hour past its time on the new wall clock, the alarm rings as a dialog and is not
        // listed: the clock moved by a zone and no time was slept through.
        QTest::newRow("a new time zone: woken at once, and what fell due rings")
            << QList<Alarm>{dialog("A", 7, 0)} << at(0, 6, 30) << 0 << QStringList{"hidden", "timed", "newzone 60"}
            << QStringList{"new zone 07:30:00.000", "dialog A at 07:30:00.000"};
        // Summer time ends at 03:00 CEST: the wake at that instant moves the
        // counted ring to its real distance, and it rings then.
        QTest::newRow("summer time's end is foreseen, and a counted ring keeps its instant")
            << QList<Alarm>{soundOnly(until(every("Radio", 1, 0, 15), 4))} << at(0, 2, 50) << 120
            << QStringList{"zone 03:00 60", "hidden", "timed", "pass 20"}
            << QStringList{"woke 02:00:00.000", "woke 02:05:00.001", "sound Radio.wav at 02:05:00.001"};
        // Summer time begins at 02:00 CET: 02:30 is never on the wall clock.
        // The alarm rings when the wall clock passes it, at 03:00 CEST.
        QTest::newRow("a time summer time skips rings as the wall clock passes it")
            << QList<Alarm>{dialog("A", 2, 30)} << at(0, 1, 40) << 60
            << QStringList{"zone 02:00 120", "status", "hidden", "timed", "wait 03:10"}
            << QStringList{"status 2:30am | 20:01", "woke 03:00:00.000", "dialog A at 03:00:00.000"};
    }

    void asleep()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(TDateTime, start);
        QFETCH(int, offset);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(start, settingsFor(alarms), offset);
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
        QCOMPARE(h.problems, QStringList());
    }

    // A sound alone needs no close: each of its rings counts from the time
    // the last was due, not from the tick that found it (up to a second
    // late), so a day's rings keep their step and the last, at the window's
    // end, is not lost.
    void aSoundAloneKeepsItsStepAllDay()
    {
        // Starts 100 ms before the first ring and ticks at .900 of each second, so every ring is
        // found 0.9 s after it was due. Counted from the tick, that lateness would add up ring by
        // ring and push the last one over the window's end.
        Harness h(at(0, 7, 59, 59, 900), settingsFor({soundOnly(until(every("Chime", 8, 0, 15), 17))}));
        QStringList times;
        QObject::connect(&h.clock, &AlarmClock::soundRequested,
                         [&] { times << QString::fromStdString(FormatDateTime("hh:nn:ss", Now())); });
        // Nine hours and two minutes of ticks, from just before 08:00 to just before 17:02, so
        // that a ring after the window's end would be counted too.
        for (int second = 1; second <= 9 * 3600 + 120; ++second) {
            h.time().Pass(1000);
            h.clock.Tick();
        }
        // Four rings an hour for nine hours make 36, and the one at 17:00 is the 37th. The times
        // are compared without their fraction of a second, which hides the 0.9 s.
        QCOMPARE(times.size(), 37);
        QCOMPARE(times.first(), QString("08:00:00"));
        QCOMPARE(times.last(), QString("17:00:00"));
    }

    // Countdowns count real time: when summer time begins or ends before
    // the ring, the hour is in them (the wall clock's difference is not).
    void countdownsCountRealTime_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("newOffset");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("next");

        // At 20:00, the alarm at 07:00 the next morning, the offset changing at 03:00.
        QTest::newRow("summer time ends tonight: 12 hours") << 120 << 60 << "status 7:00am | 12:00:01"
                                                            << "next 2025-06-03T07:00:00\t43200\tWake up";
        // By the wall clock it is 11 hours from 20:00 to 07:00. The hour that summer time skips at
        // 03:00 leaves 10 real hours, 36000 seconds; the status has its extra second on top. In
        // the autumn row the repeated hour makes 12.
        QTest::newRow("summer time begins tonight: 10 hours") << 60 << 120 << "status 7:00am | 10:00:01"
                                                              << "next 2025-06-03T07:00:00\t36000\tWake up";
        QTest::newRow("no change: 11 hours") << 60 << 60 << "status 7:00am | 11:00:01"
                                             << "next 2025-06-03T07:00:00\t39600\tWake up";
    }

    void countdownsCountRealTime()
    {
        QFETCH(int, offset);
        QFETCH(int, newOffset);
        QFETCH(QString, status);
        QFETCH(QString, next);
        Harness h(at(0, 20, 0), settingsFor({dialog("Wake up", 7, 0)}), offset);
        // The change is announced before the first tick and lies seven hours ahead, so both texts
        // have to reckon with an offset that does not hold yet.
        h.run(QStringLiteral("zone +1 03:00 %1").arg(newOffset));
        h.run("20:00:00");
        h.run("status");
        h.run("next");
        QCOMPARE(h.log, QStringList({status, next}));
    }

    // The "Next alarm in" line of a repeating alarm's dialog is said only
    // when a close then brings the next ring that far ahead.
    void nextAlarmText_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("rung");
        QTest::addColumn<QString>("text");

        // Office hours on working days only: the window is short enough, and the week has gaps
        // enough, for the next ring after a close to be the next interval or another day.
        const Alarm office = weekdays(until(every("Stretch", 8, 0, 15), 17));
        QTest::newRow("inside the window") << QList<Alarm>{office} << at(0, 10, 0) << "Next alarm in 15 minutes";
        QTest::newRow("tested at 19:01, the next is tomorrow's 08:00") << QList<Alarm>{office} << at(0, 19, 1) << "";
        // 15 minutes after 16:50 is 17:05, outside the window that ends at 17:00. The next ring is
        // then tomorrow's 08:00, and saying "in 15 minutes" would be wrong.
        QTest::newRow("at 16:50 the next is tomorrow's") << QList<Alarm>{office} << at(0, 16, 50) << "";
        QTest::newRow("on a Saturday the next is Monday's") << QList<Alarm>{office} << at(5, 10, 0) << "";
        QTest::newRow("every minute") << QList<Alarm>{until(every("Stretch", 8, 0, 1), 17)} << at(0, 10, 0)
                                      << "Next alarm in 1 minute";
        QTest::newRow("a single alarm says nothing") << QList<Alarm>{dialog("Stretch", 10, 0)} << at(0, 10, 0) << "";
    }

    void nextAlarmText()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(TDateTime, rung);
        QFETCH(QString, text);
        // Starts one second before the moment the row is about. The test ring is ordered there,
        // and the tick a second later brings it out exactly at `rung`, from which the next ring is
        // counted.
        Harness h(AddX(rung, -1.0 / 86400), settingsFor(alarms));
        h.run("test Stretch");
        h.time().Pass(1000);
        h.clock.Tick();
        QVERIFY(h.clock.Showing());
        QCOMPARE(h.clock.NextAlarmText(), text);
    }

    // The wait holds Close and Snooze for every client alike; without one
    // they work at once.
    void theWaitHoldsEveryClient_data()
    {
        // Three cases in one number: -1 leaves the settings without a wait, 0 has a wait of no
        // length, and 10 holds the ring. The first two are expected to behave alike.
        QTest::addColumn<int>("wait"); // seconds, -1: no wait
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        const QString closeWait = "refused: The alarm dialog cannot be closed yet: its wait time is still running.";
        const QString snoozeWait = "refused: The alarm cannot be snoozed yet: its wait time is still running.";
        QTest::newRow("no wait: Close at once") << -1 << QStringList{"07:00:00.001", "try close", "07:00:01"}
                                                << QStringList{"dialog A"};
        QTest::newRow("no wait: Snooze at once") << -1 << QStringList{"07:00:00.001", "try snooze", "07:10:01"}
                                                 << QStringList{"dialog A", "snoozed dialog A"};
        QTest::newRow("a wait of 0 s: Close at once") << 0 << QStringList{"07:00:00.001", "try close"}
                                                      << QStringList{"dialog A"};
        // Shown at .001, the dialog is held for the full ten seconds and still at 07:00:10.001,
        // the last moment; one millisecond later Close works. The second Close after it has no
        // ring left, so the harness hands over id 0 and gets the other refusal.
        QTest::newRow("10 s: refused until it is over, then done")
            << 10 << QStringList{"07:00:00.001", "try close", "try snooze", "07:00:10.001", "try close",
                                 "07:00:10.002", "try close", "try close"}
            << QStringList{"dialog A", closeWait, snoozeWait, closeWait, "refused: No alarm dialog is open."};
        // The wait is set here too, but it holds only rings: the notice goes at the first Close. A
        // snooze of it is refused for good and not for the time being.
        QTest::newRow("the notice is closed at once, and not snoozed")
            << 10 << QStringList{"06:50:01", "sleep 07:30", "try snooze", "try close", "try close"}
            << QStringList{"away: A 7:00am", "refused: The notice of missed alarms cannot be snoozed.",
                           "refused: No alarm dialog is open."};
    }

    void theWaitHoldsEveryClient()
    {
        QFETCH(int, wait);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        const QByteArray settings = settingsFor({dialog("A", 7, 0)});
        Harness h(at(0, 6, 50), wait < 0 ? settings : withWait(settings, wait));
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // The wait's end is told (a notification replaces its own then), and an
    // auto-dismissal closes the ring by itself, the wait or not.
    void theRingsDeadlines()
    {
        QByteArray settings = withWait(settingsFor({dialog("A", 7, 0)}), 10);
        // Put in directly after ShowDialog, the two lines fall into the alarm's own section. The 5
        // seconds are chosen to end before the wait of 10, so the dismissal has to come while
        // Close is still held.
        settings.replace("ShowDialog=1\r\n", "ShowDialog=1\r\nAutoDismiss=1\r\nDismiss=5\r\n");
        Harness h(at(0, 6, 59, 59), settings);
        QStringList events;
        QObject::connect(&h.clock, &AlarmClock::deliveryChanged, [&] { events << "changed"; });
        QObject::connect(&h.clock, &AlarmClock::deliveryEnded, [&] { events << "ended"; });
        h.run("07:00:00.500");
        QCOMPARE(h.clock.WaitLeftMs(), 10000);
        QCOMPARE(h.clock.DismissLeftMs(), std::optional<int64_t>(5000));
        QVERIFY(!h.clock.CanClose());
        h.run("07:00:04");
        // Half past the second, plus five, is 07:00:05.500, so 1500 ms are left at 07:00:04. By
        // then nothing has been told: the signals come at the deadlines and not as the time runs
        // down.
        QCOMPARE(h.clock.DismissLeftMs(), std::optional<int64_t>(1500));
        QCOMPARE(events, QStringList());
        // The clock's own timer closes it on time, with no tick to help.
        h.run("at 07:00:05.500");
        // The script has only moved the test time to the deadline. The clock's timer runs in real
        // time, so the test waits for it in the event loop. "changed" must not appear, as the wait
        // was not over when the ring ended.
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList{"ended"}, 5000);
        QVERIFY(!h.clock.Showing());
    }

    void theWaitsEndIsTold()
    {
        Harness h(at(0, 6, 59, 59), withWait(settingsFor({dialog("A", 7, 0)}), 1));
        QStringList events;
        QObject::connect(&h.clock, &AlarmClock::deliveryChanged, [&] { events << "changed"; });
        h.run("07:00:00.500");
        // Exactly one second after the dialog showed, the wait is still on. Its end is told by the
        // first tick that lies beyond it, one millisecond later, and CanClose agrees with the
        // signal.
        h.run("07:00:01.500");
        QCOMPARE(events, QStringList());
        h.run("07:00:01.501");
        QCOMPARE(events, QStringList{"changed"});
        QVERIFY(h.clock.CanClose());
    }

    // Which commands a menu offers is the clock's answer: Reset,
    // Preferences and Exit wait while a ring's window is out, the notice's
    // too, and come back when it ends; Cancel Snooze follows the snoozes.
    void commandsWaitForTheRing_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        const QString all = "commands: reset, preferences, exit";
        QTest::newRow("nothing out: all but Cancel Snooze") << QStringList{"06:59", "commands"} << QStringList{all};
        QTest::newRow("a dialog out holds them, its close gives them back")
            << QStringList{"07:00:00.001", "commands", "close", "commands"}
            << QStringList{"dialog A", "commands: ", all};
        // Once the dialog is snoozed nothing is out any more, so the three commands are back at
        // the same time as Cancel Snooze appears. Cancelling takes just that one away again.
        QTest::newRow("a snooze pending offers Cancel Snooze")
            << QStringList{"07:00:00.001", "snooze 5", "commands", "cancel snoozes", "commands"}
            << QStringList{"dialog A", all + ", cancel snooze", all};
        QTest::newRow("the snooze's own ring holds them too")
            << QStringList{"07:00:00.001", "snooze 5", "07:05:01", "commands", "close", "commands"}
            << QStringList{"dialog A", "snoozed dialog A", "commands: ", all};
        QTest::newRow("the notice holds them")
            << QStringList{"06:50:01", "sleep 07:30", "commands", "close", "commands"}
            << QStringList{"away: A 7:00am", "commands: ", all};
    }

    void commandsWaitForTheRing()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(at(0, 6, 50), settingsFor({dialog("A", 7, 0)}));
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // A report is queued: its box never opens inside the tick or a save.
    void reportsAreQueued()
    {
        Harness h(at(0, 6, 59, 59), settingsFor({dialog("A", 7, 0)}));
        // Empties the event queue of what the start left there, so that the report waited for
        // below can only come from the snooze.
        QCoreApplication::processEvents();
        // Snoozes cannot be kept: a file stands where their folder should be.
        QFile blocker(h.folder() + "/state");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        h.run("07:00:00.500");
        h.run("snooze 5");
        // Directly after the snooze failed to be kept there is no report yet; it shows up only
        // once the event loop runs, in the line below. Both checks are needed to tell a queued
        // report from one that never comes.
        QCOMPARE(h.problems, QStringList());
        QTRY_COMPARE(h.problems.size(), 1);
        QVERIFY2(h.problems.first().startsWith("The snoozed alarms cannot be kept over a restart"),
                 qPrintable(h.problems.first()));
    }

    // -----------------------------------------------------------------
    // Snooze

    void snooze_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // Snoozed at 07:00:20, it is due at 07:10:20, between the two ticks. The sound plays again
        // with it, and the next morning's ring is an ordinary one, so nothing of the snooze is
        // left on the alarm.
        QTest::newRow("snoozed for 10 minutes, it rings again once, the same way")
            << QList<Alarm>{both("Wake up", 7, 0)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "07:00:20", "snooze 10", "status", "07:10:19", "07:10:21", "close",
                           "+1 07:00:01"}
            << QStringList{"sound Wake up.wav", "dialog Wake up", "status 7:10am | 10:01",
                           "sound Wake up.wav", "snoozed dialog Wake up", "sound Wake up.wav", "dialog Wake up"};
        QTest::newRow("snoozing the snoozed ring snoozes again")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "snooze 5", "07:05:02", "snooze 5", "07:10:03"}
            << QStringList{"dialog Wake up", "snoozed dialog Wake up", "snoozed dialog Wake up"};
        // Snoozing closes the dialog at 07:00:01, so the alarm's own next ring is at 07:15:01 and
        // the snooze at 07:20:01. Both come, each marked for what it is.
        QTest::newRow("a snooze does not move the alarm's own schedule")
            << QList<Alarm>{every("Stretch", 7, 0, 15)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "snooze 20", "07:15:02", "close", "07:20:02", "close"}
            << QStringList{"dialog Stretch", "dialog Stretch", "snoozed dialog Stretch"};
        QTest::newRow("across midnight")
            << QList<Alarm>{dialog("Late", 23, 55)} << at(0, 23, 54)
            << QStringList{"23:55:01", "snooze 10", "status", "+1 00:04:59", "+1 00:05:02"}
            << QStringList{"dialog Late", "status 12:05am | 10:01", "snoozed dialog Late"};
        // Ten minutes were left when the clock went back to 15:30, so the snooze moves to 15:40.
        // Kept at 16:10 by the wall clock it would take forty.
        QTest::newRow("the clock set back: the snooze keeps its length")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "setback 15:30", "15:39:59", "15:40:02"}
            << QStringList{"dialog Tea", "snoozed dialog Tea"};
        // The snooze was due at 16:10:01, fifty minutes before the wake, so it is listed like a
        // missed alarm, at its own time and with the word "(snoozed)".
        QTest::newRow("asleep past the snooze: it is listed as missed")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "sleep 17:00", "close", "17:30"}
            << QStringList{"dialog Tea", "away: Tea 4:10pm (snoozed)"};
        QTest::newRow("an alarm removed takes its snooze with it")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "remove Tea", "16:11"} << QStringList{"dialog Tea"};
        QTest::newRow("an alarm disabled takes its snooze with it")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "disable Tea", "16:11"} << QStringList{"dialog Tea"};
        // The reset leaves the snooze as the next ring, still ten minutes away. Once it is
        // cancelled the texts go on to the 18:00 alarm, 1:59:59 ahead and shown as 2:00:00.
        QTest::newRow("cancel: the snooze rings no more, and Reset leaves it alone before")
            << QList<Alarm>{dialog("Tea", 16, 0), dialog("Later", 18, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "reset", "status", "cancel", "status", "16:11"}
            << QStringList{"dialog Tea", "status 4:10pm | 10:01", "status 6:00pm | 2:00:00"};
        // The first snooze would ring at 16:30:01. The test ring is snoozed for 5 minutes at
        // 16:01:01 and rings at 16:06; the last tick at 16:31 is quiet because the earlier snooze
        // is gone.
        QTest::newRow("one snooze per alarm: snoozing again replaces it")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 30", "16:01", "test Tea", "16:01:01", "snooze 5", "16:06:02",
                           "close", "16:31"}
            << QStringList{"dialog Tea", "dialog Tea", "snoozed dialog Tea"};
    }

    // A snooze outlives the program: it is kept as it is made, so an end or
    // a crash loses nothing; at the next start one still ahead rings at its
    // time, and one whose time passed is listed in the notice.
    void snoozesOutliveARestart_data()
    {
        QTest::addColumn<TDateTime>("restart");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        QTest::newRow("still ahead: it rings at its time")
            << at(0, 7, 5) << QStringList{"07:10:00", "07:10:02"} << QStringList{"snoozed dialog Wake up"};
        QTest::newRow("passed while the program was not running: in the notice")
            << at(0, 7, 30) << QStringList{"07:30:01", "close", "07:31"}
            << QStringList{"away: Wake up 7:10am (snoozed)"};
        // This row and the next end with the same new message in the file, but here it changes
        // behind the clock's back, between the runs. The kept snooze then no longer fits any alarm
        // and is dropped without a problem being told.
        QTest::newRow("its alarm changed meanwhile: gone, as with a removal")
            << at(0, 7, 5) << QStringList{"07:10:02"} << QStringList{};
        QTest::newRow("its alarm edited while the program ran: it rings at its time")
            << at(0, 7, 5) << QStringList{"07:10:00", "07:10:02"} << QStringList{"snoozed dialog Get up"};
    }

    void snoozesOutliveARestart()
    {
        QFETCH(TDateTime, restart);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        // Made before both harnesses and so outlives them. A harness with a folder of its own
        // would take the kept snoozes with it when it ends.
        QTemporaryDir folder;
        QByteArray settings = settingsFor({dialog("Wake up", 7, 0)});
        {
            Harness first(at(0, 6, 59, 59), settings, 0, folder.path());
            first.run("07:00:01");
            first.run("snooze 10");
            // Kept at once: a crash now would lose nothing.
            QVERIFY(QFile::exists(first.snoozePath()));
            // The edit goes through the running clock, which keeps the snooze in step with it. The
            // saved text is fetched back because the second harness writes `settings` over the
            // file, and the old text would undo the edit.
            if (QByteArray(QTest::currentDataTag()).startsWith("its alarm edited")) {
                TAlarmSetting edited = *first.clock.Alarms().Alarm(0);
                edited.Message = "Get up";
                first.clock.StoreAlarm(0, edited);
                first.clock.Save();
                settings = first.settingsText();
            }
        }
        if (QByteArray(QTest::currentDataTag()).startsWith("its alarm changed"))
            settings.replace("Message=Wake up", "Message=Get up");
        Harness second(restart, settings, 0, folder.path());
        for (const QString &line : script)
            second.run(line);
        QCOMPARE(second.log, seen);
        QCOMPARE(second.problems, QStringList());
        // Rung or listed, it is kept no more.
        if (!seen.isEmpty())
            QVERIFY(!QFile::exists(second.snoozePath()));
    }

    // What fell due while the program did not run is listed at the next
    // start, from the mark the last run kept (at its end, or a tick's, for a
    // crash), one line for each alarm; and a repeating alarm keeps the next
    // ring it had.
    void whatFellDueWhileNobodyRan_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<TDateTime>("restart");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("seen");

        // The first line of the second run lists the ring of 08:00. The rest of the script, up to
        // the next morning, is there to show that it is not listed again after the close.
        QTest::newRow("quit at 07:59, started at 08:30: the 08:00 ring is listed once")
            << QList<Alarm>{dialog("Wake up", 8, 0)} << at(0, 7, 0) << QStringList{"07:00:01", "07:59", "quit"}
            << at(0, 8, 30) << QStringList{"08:30:01", "close", "08:31", "+1 07:00"}
            << QStringList{"away: Wake up 8:00am"};
        // A crash is played by leaving out "quit": the clock is never told to stop, so only what
        // the ticks kept is there. The mark of 08:01 lies after the ring, and nothing is listed.
        QTest::newRow("a crash a minute after a ring does not list it again")
            << QList<Alarm>{dialog("Wake up", 8, 0)} << at(0, 7, 59) << QStringList{"08:00:01", "close", "08:01"}
            << at(0, 8, 30) << QStringList{"08:30:01", "08:31"} << QStringList{};
        // At 08:00:30 the ring is due, but no tick has seen it. What is kept at that moment must
        // not count the ring as done, or it would be lost between the two runs.
        QTest::newRow("a crash while a ring was due and not yet rung lists it")
            << QList<Alarm>{dialog("Wake up", 8, 0)} << at(0, 7, 0) << QStringList{"07:00:01", "at 08:00:30", "quit"}
            << at(0, 8, 30) << QStringList{"08:30:01"} << QStringList{"away: Wake up 8:00am"};
        // The first run ended at 09:00 and the second starts at 07:30, as after a clock set back
        // in between. There is no time between the mark and now, so nothing can have been missed.
        QTest::newRow("a mark ahead of now lists nothing")
            << QList<Alarm>{dialog("Wake up", 8, 0)} << at(0, 7, 0) << QStringList{"07:00:01", "09:00", "quit"}
            << at(0, 7, 30) << QStringList{"07:30:01"} << QStringList{};
        QTest::newRow("a 15-minute alarm over a weekend is one line")
            << QList<Alarm>{until(every("Stretch", 9, 0, 15), 17)} << at(4, 17, 30)
            << QStringList{"+4 17:30:01", "+4 18:00", "quit"} << at(7, 8, 0) << QStringList{"+7 08:00:01"}
            << QStringList{"away: Stretch 5:00pm x66 since 9:00am"};
        // The rings of 8:00 and 8:15 are listed, while 8:30 is 31 s old at the first tick and
        // rings. At a start the notice comes first and the dialog after its close.
        QTest::newRow("the last ring within a minute of the start rings")
            << QList<Alarm>{every("Stretch", 8, 0, 15)} << at(0, 7, 0) << QStringList{"07:00:01", "quit"}
            << at(0, 8, 30, 30) << QStringList{"08:30:31", "close", "08:30:33"}
            << QStringList{"away: Stretch 8:15am x2 since 8:00am", "dialog Stretch"};
        // From 7:58 the next ring is 8:13, and it stays so for the second run. Counted anew from
        // the start at 08:08 it would be 8:23, so a tick stands there as well and is expected to
        // be quiet.
        QTest::newRow("a restart keeps a repeating alarm's next ring")
            << QList<Alarm>{soundOnly(until(every("Chime", 7, 58, 15), 17))} << at(0, 7, 57)
            << QStringList{"07:58:00.500", "08:05", "quit"} << at(0, 8, 8)
            << QStringList{"timed", "08:08:01", "08:13:00.500", "08:23:00.500"}
            << QStringList{"sound Chime.wav at 08:13:00.500"};
        QTest::newRow("a crash keeps a repeating alarm's next ring too")
            << QList<Alarm>{soundOnly(until(every("Chime", 7, 58, 15), 17))} << at(0, 7, 57)
            << QStringList{"07:58:00.500"} << at(0, 8, 8)
            << QStringList{"timed", "08:08:01", "08:13:00.500", "08:23:00.500"}
            << QStringList{"sound Chime.wav at 08:13:00.500"};
    }

    void whatFellDueWhileNobodyRan()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(TDateTime, start);
        QFETCH(QStringList, first);
        QFETCH(TDateTime, restart);
        QFETCH(QStringList, second);
        QFETCH(QStringList, seen);
        QTemporaryDir folder;
        const QByteArray settings = settingsFor(alarms);
        {
            Harness before(start, settings, 0, folder.path());
            for (const QString &line : first)
                before.run(line);
            // Checked while the first clock still lives, so the mark is known to be kept during
            // the run or at its Stop, and not by the clock's destruction.
            QVERIFY(QFile::exists(before.markPath()));
        }
        Harness after(restart, settings, 0, folder.path());
        for (const QString &line : second)
            after.run(line);
        QCOMPARE(after.log, seen);
        QCOMPARE(after.problems, QStringList());
    }

    // A start over a settings file that cannot be read finds none of the
    // snoozed alarms: the snoozes stay kept, and ring once the file can be
    // read again.
    // The computer is asked to wake a minute before the first ring that
    // asks for it, after every change that moves it, and no more when none
    // is left; while a ring is out (its dialog, or a sound that is its own), it stays awake.
    void computerWakeFollowsTheRings_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        QTest::newRow("no alarm asks: nothing is asked")
            << QList<Alarm>{dialog("A", 8, 0)} << QStringList{"07:00:01", "08:00:01", "close"}
            << QStringList{"awake for A", "dialog A", "may sleep"};
        // B does not ask for a wake, so from the start the request is for A, a minute before
        // 08:00. While A is out its own wake is withdrawn, and the next day's is asked for only
        // after the close, when that ring is known.
        QTest::newRow("a minute before the ring; awake while it rings; then its next")
            << QList<Alarm>{waking(dialog("A", 8, 0)), dialog("B", 7, 30)}
            << QStringList{"07:00:01", "07:30:01", "close", "08:00:01", "close"}
            << QStringList{"wake at Mon 07:59:00", "awake for B", "dialog B", "may sleep", "awake for A", "dialog A",
                           "no wake", "may sleep", "wake at Tue 07:59:00"};
        QTest::newRow("disabled, it asks for nothing; enabled, again")
            << QList<Alarm>{waking(dialog("A", 8, 0))} << QStringList{"07:00:01", "disable A", "enable A"}
            << QStringList{"wake at Mon 07:59:00", "no wake", "wake at Mon 07:59:00"};
        QTest::newRow("removed: none is left")
            << QList<Alarm>{waking(dialog("A", 8, 0)), waking(dialog("C", 9, 0))}
            << QStringList{"07:00:01", "remove A", "remove C"}
            << QStringList{"wake at Mon 07:59:00", "wake at Mon 08:59:00", "no wake"};
        // The close of the dialog first leads to the next day's wake. The snooze, due at 08:10:01,
        // then comes earlier and moves the request to 08:09:01 on the same day.
        QTest::newRow("a snooze is woken for")
            << QList<Alarm>{waking(dialog("A", 8, 0))} << QStringList{"08:00:01", "snooze 10"}
            << QStringList{"awake for A", "dialog A", "may sleep", "wake at Tue 07:59:00", "wake at Mon 08:09:01"};
        // The alarm stays at 10:00 on the wall clock, which is now an hour ahead of UTC. In UTC
        // the wake moves from 09:59 to 08:59.
        QTest::newRow("a new zone moves the instant")
            << QList<Alarm>{waking(dialog("A", 10, 0))} << QStringList{"07:00:01", "newzone 60"}
            << QStringList{"wake at Mon 09:59:00", "new zone 08:00:01.000", "wake at Mon 08:59:00"};
        QTest::newRow("the end withdraws it")
            << QList<Alarm>{waking(dialog("A", 8, 0))} << QStringList{"07:00:01", "quit"}
            << QStringList{"wake at Mon 07:59:00", "no wake"};
        QTest::newRow("a sound-only ring: awake until Stop Sound")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 8, 0)))} << QStringList{"08:00:00.500", "stop sound"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "awake for Kettle", "sound stops", "may sleep",
                           "ring ends: Kettle"};
        QTest::newRow("a sound-only ring: awake until its notification's Close")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 8, 0)))}
            << QStringList{"08:00:00.500", "notification closed: Kettle"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "awake for Kettle", "sound stops", "may sleep"};
        QTest::newRow("a sound-only ring played once: awake until the player's end")
            << QList<Alarm>{soundOnly(dialog("Kettle", 8, 0))} << QStringList{"08:00:00.500", "08:00:03", "sound ended"}
            << QStringList{"sound Kettle.wav", "awake for Kettle", "may sleep"};
        // The tick after the five minutes stops nothing by itself: the player was given the stop
        // time with the request and says when it is done. Only that word lets the computer sleep.
        QTest::newRow("Ring For passed: the player ends the sound, and the computer may sleep")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 8, 0)))}
            << QStringList{"08:00:00.500", "08:04:59", "08:05:00.500", "sound ended", "playing"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "awake for Kettle", "may sleep", "silent"};
        QTest::newRow("a repeating sound ends with its dialog, and so does the hold")
            << QList<Alarm>{repeating(dialog("Bus", 8, 0))} << QStringList{"08:00:00.500", "close"}
            << QStringList{"sound Bus.wav repeat for 5 min", "awake for Bus", "dialog Bus", "sound stops",
                           "may sleep"};
        QTest::newRow("a repeating sound that ended by itself leaves the dialog's hold")
            << QList<Alarm>{repeating(dialog("Bus", 8, 0))} << QStringList{"08:00:00.500", "sound ended", "close"}
            << QStringList{"sound Bus.wav repeat for 5 min", "awake for Bus", "dialog Bus", "may sleep"};
        // The sound is still playing when the dialog is closed. As a sound played once belongs to
        // no ring after that, it does not keep the computer awake.
        QTest::newRow("a sound played once is nobody's after the close: the computer may sleep")
            << QList<Alarm>{both("Bus", 8, 0)} << QStringList{"08:00:00.500", "close", "playing"}
            << QStringList{"sound Bus.wav", "awake for Bus", "dialog Bus", "may sleep", "playing"};
        // The hold passes from one ring to the other: at the close the reason changes to Kettle,
        // without a "may sleep" in between.
        QTest::newRow("a dialog closed while a sound-only ring plays: awake for that ring")
            << QList<Alarm>{dialog("Breakfast", 8, 0), soundOnly(repeating(dialog("Kettle", 8, 1)))}
            << QStringList{"08:00:00.500", "08:01:00.500", "close", "notification closed: Kettle"}
            << QStringList{"awake for Breakfast", "dialog Breakfast", "sound Kettle.wav repeat for 5 min",
                           "awake for Kettle", "sound stops", "may sleep"};
        // Bus's sound ends Kettle's ring, so the reason changes to Bus at once. Closing Kettle's
        // notification afterwards does nothing, and the hold ends with Bus's dialog although its
        // sound may still play.
        QTest::newRow("replaced by a sound played once: the new ring's dialog holds, then none")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 8, 0))), both("Bus", 8, 1)}
            << QStringList{"08:00:00.500", "08:01:00.500", "notification closed: Kettle", "close"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "awake for Kettle", "sound Bus.wav", "awake for Bus",
                           "dialog Bus", "may sleep"};
        QTest::newRow("replaced by another sound-only ring: awake for it, until its end")
            << QList<Alarm>{soundOnly(repeating(dialog("Kettle", 8, 0))), soundOnly(repeating(dialog("Chime", 8, 1)))}
            << QStringList{"08:00:00.500", "08:01:00.500", "notification closed: Kettle", "stop sound"}
            << QStringList{"sound Kettle.wav repeat for 5 min", "awake for Kettle", "sound Chime.wav repeat for 5 min",
                           "awake for Chime", "sound stops", "may sleep", "ring ends: Chime"};
    }

    void computerWakeFollowsTheRings()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(at(0, 7, 0), settingsFor(alarms));
        // Writes into the harness's log and is handed over after the clock has started. The rows
        // see the first request for a wake at the first tick of the script.
        WakerDouble waker(h.log);
        h.clock.SetComputerWaker(&waker);
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // --list --json says whether the computer will really be woken: the
    // alarm asks, and the program can wake it here.
    void listSaysWhetherTheComputerWakes_data()
    {
        // The expected value is true only when both others are: an alarm that asks is still listed
        // as not waking the computer if no way to wake it works.
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("works");
        QTest::addColumn<bool>("wake");
        QTest::newRow("asks, and it works") << true << true << true;
        QTest::newRow("asks, and no route works") << true << false << false;
        QTest::newRow("does not ask") << false << true << false;
    }

    void listSaysWhetherTheComputerWakes()
    {
        QFETCH(bool, asks);
        QFETCH(bool, works);
        QFETCH(bool, wake);
        Harness h(at(0, 7, 0), settingsFor({asks ? waking(dialog("A", 8, 0)) : dialog("A", 8, 0)}));
        WakerDouble waker(h.log);
        waker.works = works;
        h.clock.SetComputerWaker(&waker);
        const QJsonArray list = QJsonDocument::fromJson(core::AlarmListReport(h.clock, true).text).array();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].toObject().value("wake"), QJsonValue(wake));
    }

    void snoozesWaitForASettingsFileThatCanBeRead()
    {
        QTemporaryDir folder;
        const QByteArray settings = settingsFor({dialog("Wake up", 7, 0)});
        {
            Harness first(at(0, 6, 59, 59), settings, 0, folder.path());
            first.run("07:00:01");
            first.run("snooze 10");
        }
        const QString path = folder.path() + "/Settings.ini";
        QVERIFY(QFile::remove(path));
        // A folder in the file's place exists but cannot be read as a file, which is another case
        // than no file at all: that would be a first run.
        QVERIFY(QDir().mkdir(path)); // read as a file, it fails
        {
            // The null settings keep the harness from writing a file where the folder stands. The
            // clock finds no alarms in this run, and the check below makes sure that it does not
            // clear the kept snooze for that reason.
            Harness unreadable(at(0, 7, 2), QByteArray(), 0, folder.path());
            QVERIFY(unreadable.clock.SettingsUnreadable());
            QVERIFY(QFile::exists(unreadable.snoozePath()));
        }
        QVERIFY(QDir().rmdir(path));
        Harness fixed(at(0, 7, 5), settings, 0, folder.path());
        fixed.run("07:10:02");
        QCOMPARE(fixed.log, QStringList{"snoozed dialog Wake up"});
    }

    // Problems are not compared here, in contrast to rings(): this test looks at the order of what
    // was shown and played.
    void snooze()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(TDateTime, start);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        Harness h(start, settingsFor(alarms));
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // -----------------------------------------------------------------
    // What the command line prints

    void reports_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<QByteArray>("nextJson");
        QTest::addColumn<QByteArray>("list");

        // Each row is reported at 06:00, so 07:00 is 3600 seconds away. The plain line is time,
        // seconds and message, parted by tabs. In the list a single alarm is told by its date, and
        // a repeating one by its window, days, message and interval.
        QTest::newRow("the next alarm, and every alarm in the file's order")
            << QList<Alarm>{dialog("Wake up", 7, 0), off(every("Stretch", 9, 0, 30))} << 0 << QStringList{}
            << QByteArray("2025-06-02T07:00:00\t3600\tWake up\n")
            << QByteArray(R"({"message":"Wake up","ringing":false,"seconds":3600,"snoozed":false,"time":"2025-06-02T07:00:00+00:00"})"
                          "\n")
            << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                          "2 off\tFrom 9:00am to 11:00pm on SMTWTFS, \"Stretch\" every 30 minutes\n");
        // Snoozed at 05:50:01 for 20 minutes, it is due at 06:10:01, 601 seconds after 06:00, and
        // comes before the other alarm. The list goes on showing Tea's own next time, on the
        // following day.
        QTest::newRow("a snooze due first is the next ring")
            << QList<Alarm>{dialog("Tea", 5, 50), dialog("Wake up", 7, 0)} << 0 << QStringList{"05:50:01", "snooze 20"}
            << QByteArray("2025-06-02T06:10:01\t601\tTea\n")
            << QByteArray(R"({"message":"Tea","ringing":false,"seconds":601,"snoozed":true,"time":"2025-06-02T06:10:01+00:00"})"
                          "\n")
            << QByteArray("1 on\tAt 5:50am on 03 Jun 2025\n2 on\tAt 7:00am on 02 Jun 2025\n");
        QTest::newRow("nothing due prints nothing")
            << QList<Alarm>{off(dialog("Wake up", 7, 0))} << 0 << QStringList{} << QByteArray() << QByteArray()
            << QByteArray("1 off\tAt 7:00am on 02 Jun 2025\n");
        // Summer time ends at 06:30, and 05:30 to 06:30 comes twice: at 06:00 in
        // the first pass, 06:20 is 20 minutes away, still in summer time.
        QTest::newRow("in the hour that repeats, the offset of the ring's own instant")
            << QList<Alarm>{dialog("Night", 6, 20)} << 120 << QStringList{"zone 06:30 60"}
            << QByteArray("2025-06-02T06:20:00\t1200\tNight\n")
            << QByteArray(R"({"message":"Night","ringing":false,"seconds":1200,"snoozed":false,"time":"2025-06-02T06:20:00+02:00"})"
                          "\n")
            << QByteArray("1 on\tAt 6:20am on 02 Jun 2025\n");
    }

    void reports()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(int, offset);
        QFETCH(QStringList, script);
        QFETCH(QByteArray, next);
        QFETCH(QByteArray, nextJson);
        QFETCH(QByteArray, list);
        Harness h(at(0, 5, 0), settingsFor(alarms), offset);
        for (const QString &line : script)
            h.run(line);
        // The time is set without a tick, so the reports work from the clock's state as it is and
        // have to count the seconds from now and not from the last tick.
        h.time().Set(at(0, 6, 0));
        h.clock.AddDraft(); // not in the file yet: not listed
        const core::Report text = core::NextRingReport(h.clock, false);
        // The status is 1 when there is nothing to report and 0 otherwise, so a caller can tell
        // the two apart without reading the text.
        QCOMPARE(text.status, next.isEmpty() ? 1 : 0);
        QCOMPARE(text.text, next);
        QCOMPARE(core::NextRingReport(h.clock, true).text, nextJson);
        QCOMPARE(core::AlarmListReport(h.clock, false).text, list);
        const QJsonDocument json = QJsonDocument::fromJson(core::AlarmListReport(h.clock, true).text);
        QCOMPARE(json.array().size(), alarms.size());
    }

    // A command changes state and asks for a tick; what fell due meanwhile
    // rings at that tick, from the event loop, never inside the command
    // (a check box's click must not open a dialog from inside the list).
    void aCommandRingsNothingInsideItself_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("another alarm disabled") << "disable Tea";
        QTest::newRow("another alarm enabled") << "enable Later";
        QTest::newRow("another alarm removed") << "remove Tea";
        QTest::newRow("another alarm stored") << "store Tea";
        QTest::newRow("another alarm tested") << "test Tea";
    }

    void aCommandRingsNothingInsideItself()
    {
        QFETCH(QString, command);
        // Wake up is the alarm that falls due, and the commands are aimed at the others. Later
        // starts disabled, so that there is one to enable.
        Harness h(at(0, 6, 59), settingsFor({dialog("Wake up", 7, 0), dialog("Tea", 9, 0), off(dialog("Later", 10, 0))}));
        h.run("06:59:30");
        h.run("at 07:00:00.500"); // due, and no tick yet
        h.run(command);
        QCOMPARE(h.log, QStringList());
        QVERIFY(!h.clock.Showing());
        // Delivers the tick that the command asked for, without letting timers run. That the
        // dialog shows here proves that the command queued a tick and did not leave the ring to
        // the next regular one. A tested Tea has to wait behind it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(h.log, QStringList{"dialog Wake up"});
    }

    // -----------------------------------------------------------------
    // Saving

    void nothingIsWrittenWhileNothingChanges()
    {
        const QByteArray settings = settingsFor({dialog("Wake up", 7, 0)});
        Harness h(at(0, 6, 0), settings);
        // The time of writing is compared besides the text, as a save of unchanged settings would
        // leave the text as it was.
        const QDateTime written = QFileInfo(h.settingsPath()).lastModified();
        for (int i = 0; i < 5; ++i)
            h.run(QStringLiteral("06:0%1").arg(i + 1));
        // Longer than the clock waits before it saves, so a save that one of the ticks had set off
        // would have happened by now.
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QCOMPARE(h.settingsText(), settings);
        QCOMPARE(QFileInfo(h.settingsPath()).lastModified(), written);
        QVERIFY(!h.clock.Unsaved());
    }

    void firstRunWritesNothingUntilAChange()
    {
        // The null settings write no file, so the clock starts as on its first run and makes its
        // own alarm. That alarm alone is no reason to save.
        Harness h(at(0, 6, 0), QByteArray());
        QCOMPARE(h.clock.Alarms().Count(), 1); // the first-run alarm
        h.run("06:01");
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QVERIFY(!QFile::exists(h.settingsPath()));
    }

    void everyChangeIsWrittenSoon_data()
    {
        QTest::addColumn<std::function<void(AlarmClock &)>>("change");
        using Change = std::function<void(AlarmClock &)>;
        QTest::newRow("an alarm stored") << Change([](AlarmClock &c) {
            TAlarmSetting edited = *c.Alarms().Alarm(0);
            edited.Message = "Changed";
            c.StoreAlarm(0, edited);
        });
        QTest::newRow("an alarm added") << Change([](AlarmClock &c) {
            auto alarm = std::make_unique<TAlarmSetting>();
            alarm->Message = "Added";
            c.AddAlarm(std::move(alarm), true);
        });
        QTest::newRow("an alarm removed") << Change([](AlarmClock &c) { c.RemoveAlarm(0); });
        QTest::newRow("an alarm disabled") << Change([](AlarmClock &c) { c.SetEnabled(0, false); });
        QTest::newRow("an option changed") << Change([](AlarmClock &c) {
            ApplicationOptions options = c.Options();
            options.WaitTimeSeconds = 42;
            c.SetOptions(options);
        });
        QTest::newRow("the window moved") << Change([](AlarmClock &c) { c.SetWindowPosition(10, 20); });
    }

    void everyChangeIsWrittenSoon()
    {
        QFETCH(std::function<void(AlarmClock &)>, change);
        Harness h(at(0, 6, 0), settingsFor({dialog("Wake up", 7, 0)}));
        change(h.clock);
        // The change counts as unsaved at once, and the file follows after the delay, which the
        // next line waits for in the event loop. A change that were not noted here would never be
        // written.
        QVERIFY(h.clock.Unsaved());
        QTRY_VERIFY_WITH_TIMEOUT(!h.clock.Unsaved(), 5000);
        // Exactly what the exit save writes.
        const QByteArray written = h.settingsText();
        // A second save over the same state must give the same bytes. This finds a delayed save
        // that leaves out something the full one writes.
        h.clock.Save();
        QCOMPARE(h.settingsText(), written);
        QCOMPARE(h.problems, QStringList());
    }

    void aDraftIsNeitherSavedNorRung()
    {
        const QByteArray settings = settingsFor({dialog("Wake up", 7, 0)});
        Harness h(at(0, 6, 0), settings);
        const int draft = h.clock.AddDraft();
        QVERIFY(h.clock.IsDraft(draft));
        QVERIFY(h.clock.Alarms().Alarm(draft)->ShowDialog); // a new alarm shows its dialog
        // A draft is in the list and has an index like the others, but it does not count as a
        // change, and the count in the file leaves it out.
        QVERIFY(!h.clock.Unsaved());
        h.clock.Save();
        QVERIFY(h.settingsText().contains("AlarmCount=1\r\n"));
        QVERIFY(!h.settingsText().contains("Alarm.2"));
        h.clock.DiscardDraft(draft);
        QCOMPARE(h.clock.Alarms().Count(), 1);

        // Stored, it is an alarm like any other.
        const int stored = h.clock.AddDraft();
        TAlarmSetting edited = *h.clock.Alarms().Alarm(stored);
        edited.Message = "New";
        edited.SetStartTime(EncodeTime(6, 30, 0, 0));
        // Storing is what turns the draft into an alarm: from here it is rung, at the 6:30 set
        // above, and saved as the second one.
        h.clock.StoreAlarm(stored, edited);
        QVERIFY(!h.clock.IsDraft(stored));
        h.run("06:30:01");
        QCOMPARE(h.log, QStringList{"dialog New"});
        h.clock.Save();
        QVERIFY(h.settingsText().contains("AlarmCount=2\r\n"));
    }

    // A zero byte in the first alarm's message (a power cut's block of
    // zeros, say) leaves the alarms after it as they were: all four are read,
    // the line is told once, and a save writes all four back.
    void aZeroByteCostsNoAlarmAfterIt()
    {
        QByteArray settings = settingsFor(
            {dialog("Wake up", 7, 0), dialog("Tea", 8, 0), dialog("Lunch", 12, 0), dialog("Home", 17, 0)});
        // The length is given because the text has a zero byte inside: 8 bytes of "Message=", 4 of
        // "Wake", the zero and 2 of "up" make 15. Without it the array would end at the zero. The
        // sound file's line has the same words but another key, and stays as it is.
        settings.replace("Message=Wake up", QByteArray("Message=Wake\0up", 15));
        Harness h(at(0, 6, 0), settings);
        QCOMPARE(h.clock.Alarms().Count(), 4);
        QTRY_COMPARE(h.problems.size(), 1);
        QVERIFY2(h.problems[0].startsWith("Line ") && h.problems[0].contains("holds a zero byte (section "
                                                                              "\"Alarm.1\", key \"Message\")"),
                 qPrintable(h.problems[0]));
        // Makes a change, so that the save below has something to write. The alarms themselves are
        // untouched, and whatever the file then says of them is what was read.
        h.clock.SetWindowPosition(10, 20);
        h.clock.Save();
        const QByteArray written = h.settingsText();
        QVERIFY(written.contains("AlarmCount=4\r\n"));
        // The first message is cut at the zero byte and the other three are whole. The line break
        // in each text makes sure that nothing follows "Wake" in the file.
        for (const char *message : {"Message=Wake\r\n", "Message=Tea\r\n", "Message=Lunch\r\n", "Message=Home\r\n"})
            QVERIFY2(written.contains(message), message);
        QVERIFY(!written.contains('\0'));
        QCOMPARE(h.problems.size(), 1);
    }

    void anUnreadableFileIsNeverWritten()
    {
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath("Settings.ini"))); // a folder where the file should be
        // No harness here, since its own settings could not be written over the folder. The test
        // time has to live for as long as the clock that reads it, so it is declared first.
        TestClock time(at(0, 6, 0));
        AlarmClock clock;
        QStringList problems;
        QObject::connect(&clock, &AlarmClock::problemFound, [&](const QString &text) { problems << text; });
        clock.Open(folder.path().toStdString());
        QVERIFY(clock.SettingsUnreadable());
        clock.SetWindowPosition(1, 2);
        // Does not throw, unlike the Save of aFailedSaveIsReportedOnceAndTriedAgain: leaving an
        // unreadable file alone is intended and counts as no failed save. One report tells of it.
        clock.Save();
        QTRY_COMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains("leaves that file as it is"), qPrintable(problems.first()));
        QVERIFY(QFileInfo(folder.filePath("Settings.ini")).isDir());
    }

    void aFailedSaveIsReportedOnceAndTriedAgain()
    {
        Harness h(at(0, 6, 0), settingsFor({dialog("Wake up", 7, 0)}));
        // The folder is gone, and a file stands in its way.
        const QString folder = QFileInfo(h.settingsPath()).path();
        QVERIFY(QDir(folder).removeRecursively());
        // With a file in the folder's place the folder cannot be made again by the save, so each
        // try fails until the file is removed.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        h.clock.SetWindowPosition(1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(h.problems.size(), 1, 5000);
        h.clock.SetWindowPosition(3, 4);
        // Time enough for the second change to be tried and to fail as well. The count of reports
        // stays at one, and the change is still marked as unsaved.
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QCOMPARE(h.problems.size(), 1);
        QVERIFY(h.clock.Unsaved());
        // A save that is asked for directly tells its caller of the failure by an exception, while
        // the delayed one reports by the signal.
        QVERIFY_THROWS_EXCEPTION(std::exception, h.clock.Save());
    }

    // Nothing else happens after the failure but the folder coming back:
    // the change is written all the same, by a try of its own, and no second
    // report is shown. Once a save succeeded, a new failure is told again.
    void aFailedSaveIsRetriedByItself()
    {
        Harness h(at(0, 6, 0), settingsFor({dialog("Wake up", 7, 0)}));
        const QString folder = QFileInfo(h.settingsPath()).path();
        // Used twice, before the first failure and after the recovery. The file is closed when the
        // lambda ends and stays behind as the obstacle. A check that fails in here leaves only the
        // lambda.
        const auto block = [&folder] {
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        };
        block();
        QElapsedTimer since;
        since.start();
        h.clock.SetWindowPosition(1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(h.problems.size(), 1, 5000);
        // The first try again fails too, silently.
        QTest::qWait(AlarmClock::FirstSaveRetryMs + 500);
        QVERIFY(h.clock.Unsaved());
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        // After two failures the third try comes after twice the first delay, so three times that
        // delay and some slack is enough to wait. No change is made here that could start a save
        // in another way.
        QTRY_VERIFY_WITH_TIMEOUT(!h.clock.Unsaved(), 3 * AlarmClock::FirstSaveRetryMs + 2000);
        // Without this a try that came only after the longest pause could pass as well, if the
        // timeout above were ever made longer.
        QVERIFY2(since.elapsed() < AlarmClock::MaxSaveRetryMs, "the second try came late");
        QVERIFY(h.settingsText().contains("Left=1\r\nTop=2\r\n"));
        QCOMPARE(h.problems.size(), 1);

        // The save in between succeeded, so the next failure is a new one and is told again, which
        // makes the second report.
        block();
        h.clock.SetWindowPosition(3, 4);
        QTRY_COMPARE_WITH_TIMEOUT(h.problems.size(), 2, 5000);
    }

    void saveRetriesBackOffToAMinute_data()
    {
        // The pause doubles with each failure in a row. 32 s after the fifth is sixteen times the
        // first, 2 s; the sixth would give 64 s and is held at 60.
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("delay");
        QTest::newRow("soon after the first failure") << 1 << AlarmClock::FirstSaveRetryMs;
        QTest::newRow("twice as long after the second") << 2 << 2 * AlarmClock::FirstSaveRetryMs;
        QTest::newRow("32 s after the fifth") << 5 << 32000;
        QTest::newRow("a minute after the sixth") << 6 << 60000;
        // Doubling on and on would go beyond the range of an int long before a thousand failures,
        // so this row asks that the limit still holds for a count that large.
        QTest::newRow("never more than a minute") << 1000 << AlarmClock::MaxSaveRetryMs;
    }

    void saveRetriesBackOffToAMinute()
    {
        QFETCH(int, failures);
        QFETCH(int, delay);
        QCOMPARE(AlarmClock::SaveRetryDelayMs(failures), delay);
    }
};

QTEST_GUILESS_MAIN(tst_AlarmClock)
#include "tst_alarmclock.moc"
