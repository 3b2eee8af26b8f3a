// The texts about a ring, as every client shows them: the tip, the dialog's
// "Next alarm in" line and countdowns, the notice's lines, a message as
// shown.

#include "RingTexts.h"

#include <QtTest>

using core::Delivery;
using core::NextRing;
using namespace zelk;

namespace {

// Monday 2 June 2025 at a time of day, local.
TDateTime monday(int hour, int minute, int second = 0)
{
    // The unsigned parts make a fraction of a day, added to the date. Rows that need an earlier
    // day add whole negative days to the result.
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), 0));
}

} // namespace

// Needed for the column of missed rings below, which QtTest stores in a QVariant.
Q_DECLARE_METATYPE(core::Missed)

class tst_RingTexts : public QObject {
    Q_OBJECT

private slots:
    // Why a ring will not be heard: the output first, then the sound itself.
    void noSound_data()
    {
        using Output = core::AudioFacts::Output;
        // Held as an int, so the enumeration needs no metatype; noSound() casts it back.
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("themeSound");
        QTest::addColumn<bool>("ownSound");
        QTest::addColumn<QString>("text");
        // An empty text means that the ring will be heard. With an audible output one of the two
        // sounds is enough, and only when both are missing is there something to tell.
        QTest::newRow("heard") << int(Output::Audible) << true << true << QString();
        QTest::newRow("heard: its own file, no theme sound") << int(Output::Audible) << false << true << QString();
        QTest::newRow("heard: the theme sound stands in") << int(Output::Audible) << true << false << QString();
        QTest::newRow("no file and no theme sound") << int(Output::Audible) << false << false
                                                     << "No sound: no sound file, and the desktop's alarm sound is "
                                                        "missing.";
        QTest::newRow("no server") << int(Output::NoServer) << true << true << "No sound: no audio server is running.";
        QTest::newRow("no device") << int(Output::NoDevice) << true << true
                                   << "No sound: there is no audio output device.";
        // Two reasons hold at once here, and only the output's is given: a sound file would not
        // help while the output is muted.
        QTest::newRow("muted, and no theme sound either: the output is told")
            << int(Output::Muted) << false << false << "No sound: the sound output is muted.";
        QTest::newRow("zero volume") << int(Output::ZeroVolume) << true << true
                                     << "No sound: the sound output is at zero volume.";
    }

    void noSound()
    {
        QFETCH(int, output);
        QFETCH(bool, themeSound);
        QFETCH(bool, ownSound);
        QFETCH(QString, text);
        QCOMPARE(core::NoSoundText({core::AudioFacts::Output(output), themeSound}, ownSound), text);
    }

    void tip_data()
    {
        // When this is false no ring is built at all, and TipText gets an empty optional.
        QTest::addColumn<bool>("any");
        QTest::addColumn<bool>("snoozed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("nothing due") << false << false << "Zelk Alarm\nNone Due";
        QTest::newRow("an alarm") << true << false << "Zelk Alarm\n7:40am";
        QTest::newRow("a snooze names its alarm") << true << true << "Zelk Alarm\nSnoozed: Wake up at 7:40am";
    }

    void tip()
    {
        QFETCH(bool, any);
        QFETCH(bool, snoozed);
        QFETCH(QString, tip);
        std::optional<NextRing> next;
        // The two rows with a ring differ only in snoozed. The alarm's message is set in both, but
        // the tip shows it only for the snooze.
        if (any)
            next = NextRing{monday(7, 40), 60000, 1, "Wake up", snoozed, false};
        QCOMPARE(core::TipText(next), tip);
    }

    void nextAlarm_data()
    {
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("endHour");
        QTest::addColumn<bool>("snoozed");
        QTest::addColumn<TDateTime>("closedAt");
        QTest::addColumn<QString>("text");

        // Closed at 9:00, the next ring is at 9:15, well before the end at 17:00.
        QTest::newRow("every 15 minutes, inside the window") << true << 15 << 17 << false << monday(9, 0) << "Next alarm in 15 minutes";
        QTest::newRow("every minute") << true << 1 << 17 << false << monday(9, 0) << "Next alarm in 1 minute";
        // 16:50 plus 15 minutes is 17:05, past the end at 17:00, so the next ring is not today's
        // and the line stays empty.
        QTest::newRow("at the end of its window: another day's") << true << 15 << 17 << false << monday(16, 50) << "";
        QTest::newRow("a snooze's ring says nothing") << true << 15 << 17 << true << monday(9, 0) << "";
        // The interval and the end hour of this row are not used, since the test sets them only on
        // a repeating alarm.
        QTest::newRow("a single alarm says nothing") << false << 0 << 17 << false << monday(9, 0) << "";
    }

    void nextAlarm()
    {
        QFETCH(bool, repeating);
        QFETCH(int, interval);
        QFETCH(int, endHour);
        QFETCH(bool, snoozed);
        QFETCH(TDateTime, closedAt);
        QFETCH(QString, text);

        Delivery ring;
        // All seven days, so that the day of the week cannot be what keeps a line empty.
        ring.Alarm.Days = 0x7F;
        ring.Alarm.SetStartTime(EncodeTime(8, 0, 0, 0));
        ring.Alarm.Repeating = repeating;
        if (repeating) {
            ring.Alarm.SetInterval(interval);
            ring.Alarm.SetEndTime(EncodeTime(unsigned(endHour), 0, 0, 0));
        }
        ring.Snoozed = snoozed;
        QCOMPARE(core::NextAlarmText(ring, closedAt), text);
    }

    void countdowns_data()
    {
        QTest::addColumn<qint64>("leftMs");
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("dismiss");
        // Whole seconds, cut off and not rounded: 12500 ms shows 12, and the last 400 ms show 0.
        QTest::newRow("12.5 s") << 12500LL << "Wait 12" << "Auto Dismiss in 12";
        QTest::newRow("0.4 s") << 400LL << "Wait 0" << "Auto Dismiss in 0";
        // From a minute on, the seconds take two digits, 1:05; below it they stand alone without a
        // minute.
        QTest::newRow("65 s") << 65000LL << "Wait 1:05" << "Auto Dismiss in 1:05";
        // 3602 s is one hour, no minutes and 2 s. Only minutes and seconds are shown, so the text
        // is the same as for 2 s.
        QTest::newRow("an hour and 2 s: the hour dropped") << 3602000LL << "Wait 2" << "Auto Dismiss in 2";
    }

    void countdowns()
    {
        QFETCH(qint64, leftMs);
        QFETCH(QString, wait);
        QFETCH(QString, dismiss);
        QCOMPARE(core::WaitText(leftMs), wait);
        QCOMPARE(core::AutoDismissText(leftMs), dismiss);
    }

    void missedLines()
    {
        Delivery notice;
        // The middle entry is a day back, so its line carries the date while the others give the
        // time alone.
        notice.Away = {{"Wake up", monday(7, 0), false},
                       {"Stretch", AddX(monday(16, 45), -1), true},
                       {"Tea & cake", monday(15, 30), false}};
        // The lines keep the order of the entries and are not sorted by time: yesterday's stands
        // between two of today's. The & goes through unchanged here, unlike in ShownText.
        QCOMPARE(core::MissedLines(notice, monday(18, 0)),
                 (QStringList{"7:00am   Wake up", "4:45pm, 01 Jun   Stretch (snoozed)", "3:30pm   Tea & cake"}));
    }

    // An alarm that rang many times while nobody ran the program is one
    // line, at its last ring; once is today's line.
    void missedLineOfManyRings_data()
    {
        QTest::addColumn<core::Missed>("missed");
        QTest::addColumn<QString>("line");
        // A count of 1 adds nothing to the line, even though a first ring is given.
        QTest::newRow("once: the plain line")
            << core::Missed{"Stretch", monday(7, 45), false, 1, 1, monday(7, 45)} << "7:45am   Stretch";
        // The line leads with the last ring, 7:45, and puts the count and the first ring, 5:00, in
        // brackets.
        QTest::newRow("twelve times today")
            << core::Missed{"Stretch", monday(7, 45), false, 1, 12, monday(5, 0)}
            << "7:45am   Stretch (12 times since 5:00am)";
        // Seen from 2 June, one day back is 1 June and two are 31 May. Each of the two times is
        // dated on its own, as neither is today's.
        QTest::newRow("over a weekend: both days named")
            << core::Missed{"Chime", AddX(monday(17, 0), -1), false, 1, 200, AddX(monday(9, 0), -2)}
            << "5:00pm, 01 Jun   Chime (200 times since 9:00am, 31 May)";
    }

    void missedLineOfManyRings()
    {
        QFETCH(core::Missed, missed);
        QFETCH(QString, line);
        Delivery notice;
        notice.Away = {missed};
        QCOMPARE(core::MissedLines(notice, monday(18, 0)), QStringList{line});
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Stand up" << "Stand up";
        // A single & vanishes and the letter after it stays, while a pair leaves one behind, so a
        // message that should show an & has to hold two.
        QTest::newRow("a lone & is dropped") << "Tea &cake" << "Tea cake";
        QTest::newRow("&& shows one") << "Tea && cake" << "Tea & cake";
        // The edge of the rule: no character follows the &, and it is still dropped.
        QTest::newRow("a trailing &") << "Tea&" << "Tea";
    }

    void shownText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(core::ShownText(message), shown);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_RingTexts)
#include "tst_ringtexts.moc"
