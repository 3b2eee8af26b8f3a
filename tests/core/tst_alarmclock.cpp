// The alarm clock without a window, at exact instants: what rings and when
// (several alarms at once, one due while a dialog is out, the clock set
// back, a suspend, summer time), snoozes, the status texts, and saving on
// change. Each delivery case is a row: the alarms, then a script of what
// happens (the clock moving, dialogs closing), then what the user saw and
// heard, in order.

#include "AlarmClock.h"
#include "MemIniFile.h"
#include "Report.h"

#include <QFile>
#include <QFileInfo>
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
    // The day is added to the day of the month with no carry into July, so it must stay at 28 or
    // below. For example, at(1, 0, 30) is 3 June at 00:30.
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second),
                                                          unsigned(ms)));
}

// One alarm of a row, on every day of the week. A sound alarm's sound file
// is its message with ".wav".
struct Alarm {
    // Also the alarm's name in scripts and in the log, so the alarms of one row need different
    // messages.
    QString message;
    int hour;
    int minute;
    bool dialog = true;
    bool sound = false;
    int interval = 0; // minutes; 0 for a single alarm
    // Written to the settings only for a repeating alarm. The default of 23 is what the list
    // report prints as "to 11:00pm".
    int endHour = 23;
    bool enabled = true;
};

Alarm dialog(const QString &message, int hour, int minute)
{
    // The fields left out keep their defaults, which makes this a single, enabled alarm that shows
    // a dialog and plays nothing.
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

// Neither shows nor plays anything, so a row can check that such an alarm comes due and leaves no
// trace in the log.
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

// Takes a copy, so it can wrap the result of another builder, as in off(every("Stretch", 9, 0,
// 30)).
Alarm off(Alarm alarm)
{
    alarm.enabled = false;
    return alarm;
}

// Builds the settings text the clock opens: the application's section with the alarm count and the
// on flags, then one section per alarm. Numbers in the file start at 1 while the list starts at 0,
// so alarms[0] becomes "Alarm1On" and "[Alarm.1]". Messages go in unescaped and must stay on one
// line.
QByteArray settingsFor(const QList<Alarm> &alarms)
{
    QByteArray text = "[Application]\r\nWindowCaption=0\r\nWaitTime=0\r\nAlarmCount=" + QByteArray::number(alarms.size()) + "\r\n";
    for (int i = 0; i < alarms.size(); ++i)
        text += "Alarm" + QByteArray::number(i + 1) + "On=" + (alarms[i].enabled ? "1" : "0") + "\r\n";
    for (int i = 0; i < alarms.size(); ++i) {
        const Alarm &a = alarms[i];
        text += "[Alarm." + QByteArray::number(i + 1) + "]\r\n";
        text += "StartHour=" + QByteArray::number(a.hour) + "\r\nStartMinute=" + QByteArray::number(a.minute) +
                "\r\n";
        text += "Repeating=" + QByteArray(a.interval ? "1" : "0") + "\r\n";
        // A single alarm gets neither key, so its endHour has no effect.
        if (a.interval)
            text += "Interval=" + QByteArray::number(a.interval) + "\r\nEndHour=" + QByteArray::number(a.endHour) +
                    "\r\n";
        text += "Message=" + a.message.toUtf8() + "\r\n";
        text += "ShowDialog=" + QByteArray(a.dialog ? "1" : "0") + "\r\n";
        text += "PlaySound=" + QByteArray(a.sound ? "1" : "0") + "\r\n";
        text += "SoundFile=" + a.message.toUtf8() + ".wav\r\n";
        // Only the weekend days are written out. The list report's "SMTWTFS" shows that the other
        // five are on without a key of their own.
        text += "OnSaturday=1\r\nOnSunday=1\r\n";
    }
    return text;
}

// A clock over a settings file in a folder of its own, at a test clock, with
// a log of what it showed and played.
class Harness {
public:
    // A null settings array means that no file exists, which is the first run; an empty but
    // non-null array would create an empty file. The signals are connected before Open, so
    // whatever the clock reports while opening is caught as well. The test clock already stands at
    // the start time by then, because members are built before the constructor's body runs.
    Harness(TDateTime start, const QByteArray &settings, int utcOffset = 0)
        : m_time(start, utcOffset)
    {
        QVERIFY(m_folder.isValid());
        if (!settings.isNull()) {
            QFile file(m_folder.filePath("Settings.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        // One signal carries two kinds of delivery. A notice after an absence becomes a single
        // entry that lists what was missed, such as "away: Tea 4:10pm (snoozed)"; an ordinary ring
        // becomes one "dialog" entry. Sounds go into the same list, so the log also proves the
        // order: the sound of an alarm that has both comes before its dialog.
        QObject::connect(&clock, &AlarmClock::deliveryReady, [this](const Delivery &delivery) {
            if (delivery.IsAwayNotice()) {
                QStringList missed;
                for (const core::Missed &m : delivery.Away)
                    missed << QString::fromStdString(m.Message) + " " +
                                  QString::fromStdString(FormatDateTime("h:nnam/pm", m.DueAt)) +
                                  (m.Snoozed ? " (snoozed)" : "");
                log << "away: " + missed.join(", ");
            } else {
                log << QString(delivery.Snoozed ? "snoozed dialog " : "dialog ") +
                           QString::fromStdString(delivery.Alarm.Message);
            }
        });
        QObject::connect(&clock, &AlarmClock::soundRequested,
                         [this](const std::string &path) { log << "sound " + QString::fromStdString(path); });
        // Kept apart from the log so that a test can demand that there were no problems without
        // mixing them into what the user saw.
        QObject::connect(&clock, &AlarmClock::problemFound, [this](const QString &text) { problems << text; });
        clock.Open(m_folder.path().toStdString());
    }

    QString settingsPath() const { return m_folder.filePath("Settings.ini"); }
    // Gives an empty array when the file can't be opened, so a comparison with expected text fails
    // instead of stopping the run.
    QByteArray settingsText() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks the alarm up at the moment of the call, since removing one can shift the positions of
    // the others. The first match wins. A name that isn't there ends the whole test program,
    // because the script itself is then wrong.
    int indexOf(const QString &message) const
    {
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
    //   close                   the dialog that is out is closed
    //   snooze MINUTES          it is closed with Snooze
    //   remove NAME, disable NAME, enable NAME, test NAME, reset, cancel snoozes
    //   status                  logs the two status texts
    void run(const QString &line)
    {
        // Only the lines that change the time or the offset call Tick. Closing, snoozing, editing,
        // testing and resetting leave the time where it stands, so a snooze counts from the last
        // time line: after "07:00:20", "snooze 10" is due at 07:10:20.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (verb == "close") {
            // A script that closes a dialog which never came fails here with the line in the
            // message, rather than reading through an empty Showing().
            QVERIFY2(clock.Showing(), qPrintable("nothing to close at: " + line));
            clock.Closed(clock.Showing()->Id);
        } else if (verb == "snooze") {
            QVERIFY2(clock.Showing(), qPrintable("nothing to snooze at: " + line));
            clock.SnoozeDelivery(clock.Showing()->Id, words.value(1).toInt());
        } else if (verb == "remove") {
            // The rest of the line is joined again because names may contain spaces, as "Wake up"
            // does.
            clock.RemoveAlarm(indexOf(words.mid(1).join(' ')));
        } else if (verb == "disable" || verb == "enable") {
            clock.SetEnabled(indexOf(words.mid(1).join(' ')), verb == "enable");
        } else if (verb == "test") {
            clock.TestAlarm(indexOf(words.mid(1).join(' ')));
        } else if (verb == "reset") {
            clock.Reset();
        } else if (verb == "cancel") {
            clock.CancelSnoozes();
        } else if (verb == "status") {
            log << "status " + clock.WindowText() + " | " + clock.TitleText();
        } else if (verb == "offset") {
            m_time.SetUtcOffset(words.value(1).toInt());
            clock.Tick();
        } else if (verb == "sleep") {
            // Jump stands for the computer being asleep, Set for a clock that kept running. The
            // rows rely on the difference: a Set of 100 seconds rings its alarms one by one, while
            // a Jump of two hours gathers them into one notice.
            m_time.Jump(instant(words.mid(1)));
            clock.Tick();
        } else if (verb == "setback") {
            // The same calls as for a plain time line; the verb only makes the step backwards
            // visible in the script.
            m_time.Set(instant(words.mid(1)));
            clock.Tick();
        } else {
            // Anything that is no known verb is read as a time, so a misspelt verb ends in the
            // "not a time" message of instant().
            m_time.Set(instant(words));
            clock.Tick();
        }
    }

    TestClock &time() { return m_time; }

    AlarmClock clock;
    QStringList log;
    QStringList problems;

private:
    // Takes the words by value because a leading "+D" is removed from them. The day doesn't carry
    // over from one line to the next: a line without "+D" means day 0 again, which is why both
    // lines after midnight in the snooze rows repeat "+1".
    TDateTime instant(QStringList words) const
    {
        int day = 0;
        if (words.value(0).startsWith('+'))
            day = words.takeFirst().mid(1).toInt();
        static const QRegularExpression pattern(R"(^(\d+):(\d+)(?::(\d+)(?:\.(\d+))?)?$)");
        const QRegularExpressionMatch m = pattern.match(words.value(0));
        if (!m.hasMatch())
            qFatal("not a time: %s", qPrintable(words.join(' ')));
        // Parts that were left out are empty strings and count as 0. The fraction is padded on the
        // right, so ".5" becomes "500" and means 500 ms, not 5.
        return at(day, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                  m.captured(4).leftJustified(3, '0').toInt());
    }

    QTemporaryDir m_folder;
    TestClock m_time;
};

} // namespace

// Both types are used as test columns, which needs them to be known to QVariant.
Q_DECLARE_METATYPE(QList<Alarm>)
Q_DECLARE_METATYPE(std::function<void(AlarmClock &)>)

class tst_AlarmClock : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once before the first test. The expected report times end in "+00:00",
    // which would fail on a machine in another zone; tzset makes the C library read the changed
    // variable.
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
        // Choice 0 shows the time of the next ring and choice 1 the time left until it. Other
        // numbers must give an empty text even though an alarm is due.
        QTest::addColumn<int>("choice");
        QTest::addColumn<TDateTime>("next"); // 0: nothing due
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<QString>("text");

        const TDateTime mon7 = at(0, 7, 0);
        // A TDateTime counts in days, so seconds are divided by the 86400 in a day.
        auto seconds = [](double s) { return s / 86400; };
        QTest::newRow("nothing due, next time") << 0 << 0.0 << mon7 << "None Due";
        QTest::newRow("nothing due, time left") << 1 << 0.0 << mon7 << "None Due";
        QTest::newRow("no choice") << -1 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("choice 7") << 7 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("7:05am") << 0 << at(0, 7, 5) << mon7 << "7:05am";
        QTest::newRow("12:00pm") << 0 << at(0, 12, 0) << mon7 << "12:00pm";
        QTest::newRow("12:30am on a later day shows the time only") << 0 << at(1, 0, 30) << mon7 << "12:30am";
        QTest::newRow("11:59pm") << 0 << at(0, 23, 59) << mon7 << "11:59pm";
        // The time left goes up to the next whole second: 30.2 becomes 31 and 0.4 becomes 1, so
        // the display doesn't reach zero before the alarm is due.
        QTest::newRow("30.2 s left") << 1 << AddX(mon7, seconds(30.2)) << mon7 << "0:31";
        QTest::newRow("0.4 s left") << 1 << AddX(mon7, seconds(0.4)) << mon7 << "0:01";
        QTest::newRow("59:58.5 left") << 1 << AddX(mon7, seconds(3598.5)) << mon7 << "59:59";
        // 3599.5 seconds go up to 3600, which is the point where the hours appear.
        QTest::newRow("59:59.5 left") << 1 << AddX(mon7, seconds(3599.5)) << mon7 << "1:00:00";
        // The gap is 2 days, 3 hours and 10 minutes. The days fall away, and since an exact number
        // of seconds also moves on to the next one, 3:10:00 shows as 3:10:01.
        QTest::newRow("two days ahead, whole days dropped") << 1 << at(2, 9, 10) << at(0, 6, 0) << "3:10:01";
        QTest::newRow("due less than a second ago") << 1 << at(0, 7, 0) << AddX(mon7, seconds(0.5)) << "0:00:00";
        // Minus 1.5 goes up to minus 1, which wraps round the day to one second before midnight.
        // The row above has minus 0.5, which goes up to 0.
        QTest::newRow("overdue by 1.5 s") << 1 << at(0, 7, 0) << AddX(mon7, seconds(1.5)) << "23:59:59";
    }

    void clockText()
    {
        QFETCH(int, choice);
        QFETCH(TDateTime, next);
        QFETCH(TDateTime, now);
        QFETCH(QString, text);
        // The column can't hold "no ring", so 0 stands for it and is turned into an empty optional
        // here.
        const std::optional<TDateTime> ring = next != 0 ? std::optional<TDateTime>(next) : std::nullopt;
        // The clock text gets the time of day alone as its present moment, hence the whole days
        // are taken off now but left on the ring.
        QCOMPARE(core::ClockText(choice, ring, now - std::floor(now)), text);
    }

    // -----------------------------------------------------------------
    // What rings, and when

    void rings_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // Ten seconds before seven, so an alarm at 7:00 is still ahead when the clock opens and
        // comes due with the first time line of most scripts.
        const TDateTime early = at(0, 6, 59, 50);
        // Only one dialog is out at a time. Both alarms are due at the first tick, the one higher
        // in the list goes first, and the other waits for the first "close".
        QTest::newRow("two alarms at the same time both ring, the higher first")
            << QList<Alarm>{dialog("Pills", 7, 0), dialog("Wake up", 7, 0)} << early
            << QStringList{"07:00:00.500", "07:00:30", "close", "07:01", "close", "07:02"}
            << QStringList{"dialog Pills", "dialog Wake up"};
        QTest::newRow("an alarm due while another's dialog is out rings when it closes")
            << QList<Alarm>{dialog("Breakfast", 7, 0), dialog("Bus", 7, 5)} << early
            << QStringList{"07:00:00.500", "07:05:00.500", "07:06", "close", "07:06:01"}
            << QStringList{"dialog Breakfast", "dialog Bus"};
        // The sound is held back together with the dialog. Bus is due at 07:05 but Breakfast
        // closes only at 07:06, so Bus.wav must not appear before that.
        QTest::newRow("its sound plays when its dialog shows")
            << QList<Alarm>{dialog("Breakfast", 7, 0), both("Bus", 7, 5)} << early
            << QStringList{"07:00:00.500", "07:05:00.500", "07:06", "close", "07:06:01"}
            << QStringList{"dialog Breakfast", "sound Bus.wav", "dialog Bus"};
        // An alarm with no dialog has nothing to wait for, unlike the one in the row above.
        QTest::newRow("a sound alone plays at once, also while a dialog is out")
            << QList<Alarm>{dialog("Breakfast", 7, 0), sound("Kettle", 7, 2)} << early
            << QStringList{"07:00:00.500", "07:02:00.500", "07:03", "close", "07:04"}
            << QStringList{"dialog Breakfast", "sound Kettle.wav"};
        // One tick at 07:01:30 finds all three due. A comes before B because it was due a minute
        // earlier, although B stands higher in the list; list order decides only between equal
        // times.
        QTest::newRow("three at once: sound at once, dialogs one after the other in time order")
            << QList<Alarm>{dialog("B", 7, 1), sound("Kettle", 7, 0), dialog("A", 7, 0)} << early
            << QStringList{"07:01:30", "close", "07:01:31", "close", "07:01:32"}
            << QStringList{"sound Kettle.wav", "dialog A", "dialog B"};
        QTest::newRow("an alarm due in the first second after the start rings")
            << QList<Alarm>{dialog("Early", 7, 0)} << at(0, 6, 59, 59, 500) << QStringList{"07:00:00.100"}
            << QStringList{"dialog Early"};
        QTest::newRow("a silent alarm moves on unseen")
            << QList<Alarm>{silent("Quiet", 7, 0)} << early << QStringList{"07:00:01", "+1 07:00:01"}
            << QStringList{};
        QTest::newRow("a disabled alarm does not ring")
            << QList<Alarm>{off(dialog("Off", 7, 0))} << early << QStringList{"07:00:01"} << QStringList{};
        QTest::newRow("an alarm disabled before its time does not ring")
            << QList<Alarm>{dialog("Off", 7, 0)} << early << QStringList{"disable Off", "07:00:01"}
            << QStringList{};
        // The ticks at 07:03 and 07:03:30 find the first dialog still out and add nothing. It
        // closes at 07:03:30, so the next ring is due at 07:04:30: quiet at 07:04:29, ringing at
        // 07:04:31. Counted from the start time instead, it would have been due on the full
        // minute.
        QTest::newRow("a repeating alarm counts from the close of its dialog, and does not queue itself")
            << QList<Alarm>{every("Stretch", 7, 0, 1)} << early
            << QStringList{"07:00:00.500", "07:03", "07:03:30", "close", "07:04:29", "07:04:31"}
            << QStringList{"dialog Stretch", "dialog Stretch"};
        QTest::newRow("a single alarm rings again the next day")
            << QList<Alarm>{dialog("Daily", 7, 0)} << early << QStringList{"07:00:01", "close", "+1 07:00:01"}
            << QStringList{"dialog Daily", "dialog Daily"};
        // Started at 07:10, the alarm is due at 07:15. The reset at 07:14 counts a fresh 15
        // minutes and moves it to 07:29, so 07:15:01 and 07:28:59 must stay quiet.
        QTest::newRow("reset re-arms the current alarm, and nothing rings")
            << QList<Alarm>{every("Stretch", 7, 0, 15)} << at(0, 7, 10)
            << QStringList{"07:14", "reset", "07:15:01", "07:28:59", "07:29:01"} << QStringList{"dialog Stretch"};

        // The computer asleep, and the clock moving.
        QTest::newRow("after a sleep the alarms missed are listed together, with one sound")
            << QList<Alarm>{dialog("Wake up", 7, 0), both("Pills", 8, 0), sound("Radio", 8, 30),
                            dialog("Meeting", 10, 0)}
            << at(0, 6, 50) << QStringList{"06:50:01", "sleep 09:00", "close", "10:00:01"}
            << QStringList{"sound Pills.wav", "away: Wake up 7:00am, Pills 8:00am, Radio 8:30am",
                           "dialog Meeting"};
        // From 06:59:55 to 07:00:40 is 45 seconds, so the alarm rings in the normal way and no
        // notice of missed alarms appears.
        QTest::newRow("a jump of less than a minute is time passing")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << early << QStringList{"06:59:55", "sleep 07:00:40"}
            << QStringList{"dialog Wake up"};
        QTest::newRow("a sleep with nothing missed shows nothing")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << at(0, 3, 0) << QStringList{"03:00:01", "sleep 05:00"}
            << QStringList{};
        // After ringing at 07:00 the alarm is set for the next day. Moving the clock back to 06:30
        // has to bring it back to 07:00 today, or the second ring would not come.
        QTest::newRow("the clock set back computes the alarms afresh: the hour is rung again")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << early
            << QStringList{"07:00:01", "close", "07:30", "setback 06:30", "07:00:01"}
            << QStringList{"dialog Wake up", "dialog Wake up"};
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
        // The whole log is compared, so an extra ring fails a row just as an absent one does. An
        // empty expected list means that silence is required.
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

        // The wall clock reads earlier after the change, but time has gone forward: 02:59:59 at
        // +120 minutes is 00:59:59 UTC, and 02:10:01 at +60 is 01:10:01 UTC. The alarm already
        // rang in the first pass through the hour, so its second entry comes only from the next
        // day.
        QTest::newRow("autumn: a single alarm in the repeated hour rings once")
            << QList<Alarm>{dialog("Night", 2, 10)} << 120
            << QStringList{"02:10:01", "close", "02:59:59", "offset 60", "02:10:01", "02:30", "+1 02:10:01"}
            << QStringList{"dialog Night", "dialog Night"};
        // 01:59:59 at +60 minutes and 03:00:01 at +120 are two seconds apart in UTC, and 02:30
        // never shows on the clock. The alarm rings as soon as the gap is behind, and 03:30 must
        // not bring it again.
        QTest::newRow("spring: an alarm in the missing hour rings once, at 03:00")
            << QList<Alarm>{dialog("Night", 2, 30)} << 60
            << QStringList{"01:59:59", "offset 120", "03:00:01", "close", "03:30"} << QStringList{"dialog Night"};
    }

    void summerTime()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(int, offset);
        QFETCH(QStringList, script);
        QFETCH(QStringList, seen);
        // The dates remain in June; what makes these rows a change to or from summer time is the
        // offset alone, which starts at the row's value and is changed by the script.
        Harness h(at(0, 1, 50), settingsFor(alarms), offset);
        for (const QString &line : script)
            h.run(line);
        QCOMPARE(h.log, seen);
    }

    // -----------------------------------------------------------------
    // Snooze

    void snooze_data()
    {
        QTest::addColumn<QList<Alarm>>("alarms");
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("seen");

        // Snoozed at 07:00:20, it is due at 07:10:20, so the ticks a second before and after
        // enclose that moment. The status reads 10:01 because exactly 600 seconds are left and the
        // display moves on to the next second. The ring of the next day is an ordinary one,
        // without "snoozed".
        QTest::newRow("snoozed for 10 minutes, it rings again once, the same way")
            << QList<Alarm>{both("Wake up", 7, 0)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "07:00:20", "snooze 10", "status", "07:10:19", "07:10:21", "close",
                           "+1 07:00:01"}
            << QStringList{"sound Wake up.wav", "dialog Wake up", "status 7:10am | 10:01",
                           "sound Wake up.wav", "snoozed dialog Wake up", "sound Wake up.wav", "dialog Wake up"};
        // Each snooze counts from its own closing: 07:00:01 gives 07:05:01, and 07:05:02 gives
        // 07:10:02.
        QTest::newRow("snoozing the snoozed ring snoozes again")
            << QList<Alarm>{dialog("Wake up", 7, 0)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "snooze 5", "07:05:02", "snooze 5", "07:10:03"}
            << QStringList{"dialog Wake up", "snoozed dialog Wake up", "snoozed dialog Wake up"};
        // The snooze is due at 07:20:01, while the alarm's own next ring stays 15 minutes after
        // the close, at 07:15:01. Both must come, and only the later one is marked as snoozed.
        QTest::newRow("a snooze does not move the alarm's own schedule")
            << QList<Alarm>{every("Stretch", 7, 0, 15)} << at(0, 6, 59, 50)
            << QStringList{"07:00:01", "snooze 20", "07:15:02", "close", "07:20:02", "close"}
            << QStringList{"dialog Stretch", "dialog Stretch", "snoozed dialog Stretch"};
        QTest::newRow("across midnight")
            << QList<Alarm>{dialog("Late", 23, 55)} << at(0, 23, 54)
            << QStringList{"23:55:01", "snooze 10", "status", "+1 00:04:59", "+1 00:05:02"}
            << QStringList{"dialog Late", "status 12:05am | 10:01", "snoozed dialog Late"};
        // Due at 16:10:01 before the clock moves. Back at 15:30 with the full 10 minutes still to
        // run, it has to ring at 15:40; left at its old time it would take 40 minutes.
        QTest::newRow("the clock set back: the snooze keeps its length")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "setback 15:30", "15:39:59", "15:40:02"}
            << QStringList{"dialog Tea", "snoozed dialog Tea"};
        // The sleep runs past 16:10:01, so the snooze goes into the notice with the time it was
        // due. Once listed it is spent, and 17:30 stays quiet.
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
        // After the reset the status still names the snooze at 4:10pm. Once it is cancelled, the
        // next ring is Later at 18:00, with 1:59:59 left and shown as 2:00:00.
        QTest::newRow("cancel: the snooze rings no more, and Reset leaves it alone before")
            << QList<Alarm>{dialog("Tea", 16, 0), dialog("Later", 18, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 10", "reset", "status", "cancel", "status", "16:11"}
            << QStringList{"dialog Tea", "status 4:10pm | 10:01", "status 6:00pm | 2:00:00"};
        // The first snooze is due at 16:30:01. The test ring brings the dialog out again, and
        // snoozing that at 16:01:01 sets 16:06:01 in its place, so nothing may ring at 16:31.
        QTest::newRow("one snooze per alarm: snoozing again replaces it")
            << QList<Alarm>{dialog("Tea", 16, 0)} << at(0, 15, 59, 50)
            << QStringList{"16:00:01", "snooze 30", "16:01", "test Tea", "16:01:01", "snooze 5", "16:06:02",
                           "close", "16:31"}
            << QStringList{"dialog Tea", "dialog Tea", "snoozed dialog Tea"};
    }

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
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<QByteArray>("nextJson");
        QTest::addColumn<QByteArray>("list");

        // The text form separates time, seconds left and message with tabs: from 06:00 to 07:00 is
        // 3600 seconds. Stretch is off, so it can't be the next ring, yet it still appears in the
        // list.
        QTest::newRow("the next alarm, and every alarm in the file's order")
            << QList<Alarm>{dialog("Wake up", 7, 0), off(every("Stretch", 9, 0, 30))} << QStringList{}
            << QByteArray("2025-06-02T07:00:00\t3600\tWake up\n")
            << QByteArray(R"({"message":"Wake up","seconds":3600,"snoozed":false,"time":"2025-06-02T07:00:00+00:00"})"
                          "\n")
            << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                          "2 off\tFrom 9:00am to 11:00pm on SMTWTFS, \"Stretch\" every 30 minutes\n");
        // Snoozed at 05:50:01 for 20 minutes, Tea is due at 06:10:01, which is 601 seconds after
        // 06:00 and ahead of Wake up. The list shows the alarm's own schedule instead, already
        // moved to 3 June.
        QTest::newRow("a snooze due first is the next ring")
            << QList<Alarm>{dialog("Tea", 5, 50), dialog("Wake up", 7, 0)} << QStringList{"05:50:01", "snooze 20"}
            << QByteArray("2025-06-02T06:10:01\t601\tTea\n")
            << QByteArray(R"({"message":"Tea","seconds":601,"snoozed":true,"time":"2025-06-02T06:10:01+00:00"})"
                          "\n")
            << QByteArray("1 on\tAt 5:50am on 03 Jun 2025\n2 on\tAt 7:00am on 02 Jun 2025\n");
        QTest::newRow("nothing due prints nothing")
            << QList<Alarm>{off(dialog("Wake up", 7, 0))} << QStringList{} << QByteArray() << QByteArray()
            << QByteArray("1 off\tAt 7:00am on 02 Jun 2025\n");
    }

    void reports()
    {
        QFETCH(QList<Alarm>, alarms);
        QFETCH(QStringList, script);
        QFETCH(QByteArray, next);
        QFETCH(QByteArray, nextJson);
        QFETCH(QByteArray, list);
        Harness h(at(0, 5, 0), settingsFor(alarms));
        for (const QString &line : script)
            h.run(line);
        // Moves the clock without a tick, so the reports are taken at exactly 06:00 and nothing
        // rings on the way there.
        h.time().Set(at(0, 6, 0));
        h.clock.AddDraft(); // not in the file yet: not listed
        const core::Report text = core::NextRingReport(h.clock, false);
        // The status doubles as the answer to "is anything due": 1 goes with the empty text, 0
        // with a ring.
        QCOMPARE(text.status, next.isEmpty() ? 1 : 0);
        QCOMPARE(text.text, next);
        QCOMPARE(core::NextRingReport(h.clock, true).text, nextJson);
        QCOMPARE(core::AlarmListReport(h.clock, false).text, list);
        const QJsonDocument json = QJsonDocument::fromJson(core::AlarmListReport(h.clock, true).text);
        // The JSON list is checked by its length only: disabled alarms count, the draft does not.
        QCOMPARE(json.array().size(), alarms.size());
    }

    // -----------------------------------------------------------------
    // Saving

    void nothingIsWrittenWhileNothingChanges()
    {
        const QByteArray settings = settingsFor({dialog("Wake up", 7, 0)});
        Harness h(at(0, 6, 0), settings);
        // The time stamp catches a file rewritten with the same bytes, which comparing the text
        // would let through.
        const QDateTime written = QFileInfo(h.settingsPath()).lastModified();
        for (int i = 0; i < 5; ++i)
            h.run(QStringLiteral("06:0%1").arg(i + 1));
        // Waits longer than the delay before a save, so one started by mistake would have reached
        // the disk by now.
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QCOMPARE(h.settingsText(), settings);
        QCOMPARE(QFileInfo(h.settingsPath()).lastModified(), written);
        QVERIFY(!h.clock.Unsaved());
    }

    void firstRunWritesNothingUntilAChange()
    {
        // A null array, so the harness creates no file. The alarm counted below exists in memory
        // only and must not cause a save by itself.
        Harness h(at(0, 6, 0), QByteArray());
        QCOMPARE(h.clock.Alarms().Count(), 1); // the first-run alarm
        h.run("06:01");
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QVERIFY(!QFile::exists(h.settingsPath()));
    }

    void everyChangeIsWrittenSoon_data()
    {
        // The column holds a function, so one test body can run a different edit per row. The
        // lambdas are wrapped in Change because the value streamed into a row must have exactly
        // the column's type.
        QTest::addColumn<std::function<void(AlarmClock &)>>("change");
        using Change = std::function<void(AlarmClock &)>;
        QTest::newRow("an alarm stored") << Change([](AlarmClock &c) {
            // Works on a copy and hands it back through StoreAlarm, which is the call that has to
            // notice the change.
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
        // The change is marked at once, while the write follows after a delay; the next line polls
        // until the mark is gone.
        QVERIFY(h.clock.Unsaved());
        QTRY_VERIFY_WITH_TIMEOUT(!h.clock.Unsaved(), 5000);
        // Exactly what the exit save writes.
        const QByteArray written = h.settingsText();
        // A second save with nothing changed in between must leave the same bytes, so the delayed
        // save and the explicit one agree.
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
        // Adding a draft doesn't count as a change, so no delayed save is started for it.
        QVERIFY(!h.clock.Unsaved());
        h.clock.Save();
        // An explicit save has to leave the draft out in both places: the count stays at 1 and no
        // section is written for a second alarm.
        QVERIFY(h.settingsText().contains("AlarmCount=1\r\n"));
        QVERIFY(!h.settingsText().contains("Alarm.2"));
        h.clock.DiscardDraft(draft);
        QCOMPARE(h.clock.Alarms().Count(), 1);

        // Stored, it is an alarm like any other.
        const int stored = h.clock.AddDraft();
        // StoreAlarm is what turns the draft into a real alarm. From then on it rings at its start
        // time, half an hour after the harness's 06:00, and is counted in the file.
        TAlarmSetting edited = *h.clock.Alarms().Alarm(stored);
        edited.Message = "New";
        edited.SetStartTime(EncodeTime(6, 30, 0, 0));
        h.clock.StoreAlarm(stored, edited);
        QVERIFY(!h.clock.IsDraft(stored));
        h.run("06:30:01");
        QCOMPARE(h.log, QStringList{"dialog New"});
        h.clock.Save();
        QVERIFY(h.settingsText().contains("AlarmCount=2\r\n"));
    }

    void anUnreadableFileIsNeverWritten()
    {
        QTemporaryDir folder;
        // The path exists but can't be read as a file, which is a different case from a first run
        // where nothing is there. Harness isn't used because it only writes an ordinary file or
        // none.
        QVERIFY(QDir().mkpath(folder.filePath("Settings.ini"))); // a folder where the file should be
        TestClock time(at(0, 6, 0));
        AlarmClock clock;
        QStringList problems;
        QObject::connect(&clock, &AlarmClock::problemFound, [&](const QString &text) { problems << text; });
        clock.Open(folder.path().toStdString());
        QVERIFY(clock.SettingsUnreadable());
        clock.SetWindowPosition(1, 2);
        clock.Save();
        // The change and the explicit save both come up against the unreadable file, yet the user
        // is to be told once.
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
        // An ordinary file under the folder's name keeps the folder from being created again, so
        // saving fails for as long as the file is there.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        h.clock.SetWindowPosition(1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(h.problems.size(), 1, 5000);
        // A second change gives the clock reason to save again. The wait lets that attempt run
        // out, and the count must still be 1.
        h.clock.SetWindowPosition(3, 4);
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QCOMPARE(h.problems.size(), 1);
        // The change stays marked as unsaved, so a failed write doesn't pass for a finished one.
        // An explicit Save reports its failure to the caller as an exception.
        QVERIFY(h.clock.Unsaved());
        QVERIFY_THROWS_EXCEPTION(std::exception, h.clock.Save());
    }
};

// Runs on a QCoreApplication, so no display is needed, while the event loop behind the delayed
// saves is still there.
QTEST_GUILESS_MAIN(tst_AlarmClock)
#include "tst_alarmclock.moc"
