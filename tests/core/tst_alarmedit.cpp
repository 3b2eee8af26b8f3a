// The editor's Save as a rule on values: which stored form a field keeps,
// what the times and numbers become, and when the alarm rings next, without
// a widget.

#include "AlarmEdit.h"
#include "qzText.h"

#include <QtTest>

#include <functional>

using core::AlarmEdit;
using namespace zelk;

namespace {

// Monday 2 June 2025 at a time of day, local.
TDateTime monday(int hour, int minute)
{
    // The weekday counts as well as the hour: this date falls inside MondayToFriday, so the rows
    // for the next ring can expect one on the same day.
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(unsigned(hour), unsigned(minute), 0, 0));
}

// An alarm as the settings file left it, and the editor loaded with it
// untouched, as the page loads it.
struct Loaded {
    // Both halves start with the same values, so whatever differs at the save comes from the row's
    // own change.
    TAlarmSetting stored;
    AlarmEdit edit;

    // The edited marks of the two numbers are not set here. A row that stands for a user moving a
    // spinner has to set them itself.
    Loaded()
    {
        stored.StartTime = EncodeTime(7, 0, 0, 0);
        stored.EndTime = EncodeTime(8, 0, 0, 0);
        stored.Interval = 15;
        stored.Dismiss = 30;
        stored.Picture = "/home/me/Pictures/sun.png";
        stored.SoundFile = "/home/me/Sounds/bell.wav";
        stored.Days = MondayToFriday;
        stored.ShowDialog = true;
        // Bytes a UTF-8 reader would not take: read as Windows-1252.
        stored.Message = "Caf\xe9 at 7";
        edit.StartTime = QTime(7, 0);
        edit.EndTime = QTime(8, 0);
        edit.Interval = 15;
        edit.Dismiss = 30;
        edit.Days = MondayToFriday;
        edit.ShowDialog = true;
    }
    // The rows set no edited mark for a text, unlike the numbers, so only the text itself can show
    // that it was changed. That is why the editor's copy must be decoded with the same qz::toQ
    // from the same bytes.
    void loadTexts()
    {
        edit.Message = qz::toQ(stored.Message);
        edit.Picture = qz::toQ(stored.Picture);
        edit.SoundFile = qz::toQ(stored.SoundFile);
    }
};

using Change = std::function<void(Loaded &)>;

// The field of a saved alarm as text: bytes as \x escapes where not ASCII.
QString field(const TAlarmSetting &alarm, const QString &name)
{
    // The unsigned char matters: as a signed char, 0xe9 would be negative, pass the test for ASCII
    // and lose its escape. With it the byte is shown as the four characters \xe9.
    auto bytes = [](const std::string &text) {
        QString shown;
        for (const unsigned char c : text)
            shown += c < 0x80 ? QString(QChar(c)) : QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        return shown;
    };
    if (name == "Message")
        return bytes(alarm.Message);
    if (name == "Picture")
        return bytes(alarm.Picture);
    if (name == "SoundFile")
        return bytes(alarm.SoundFile);
    if (name == "Interval")
        return QString::number(alarm.Interval);
    if (name == "Dismiss")
        return QString::number(alarm.Dismiss);
    // In this format nn is the minutes. The seconds are printed so that a time saved with its
    // seconds would show up in the comparison.
    if (name == "Times")
        return QString::fromStdString(FormatDateTime("hh:nn:ss", alarm.StartTime) + "-" +
                                      FormatDateTime("hh:nn:ss", alarm.EndTime));
    // Hexadecimal without a prefix, so a mask of 0x41 reads "41".
    if (name == "Days")
        return QString::number(alarm.Days, 16);
    if (name == "Flags")
        return QStringLiteral("repeating %1, dismiss %2, dialog %3, sound %4")
            .arg(alarm.Repeating)
            .arg(alarm.AutoDismiss)
            .arg(alarm.ShowDialog)
            .arg(alarm.PlaySound);
    if (name == "Next")
        return QString::fromStdString(FormatDateTime("dd hh:nn", alarm.NextTime));
    // A mistyped name in a row stops the run here. Returning an empty text instead could match a
    // row that expects an empty field.
    qFatal("no field %s", qPrintable(name));
}

} // namespace

// QtTest carries the column through QVariant, which needs the type declared. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class tst_AlarmEdit : public QObject {
    Q_OBJECT

private slots:
    // Each row alters the loaded pair, names one field and gives that field's text after the save.
    // The other fields are not looked at in that row.
    void save_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");

        const Change none = [](Loaded &) {};
        // Texts left as they were keep the bytes they were read from.
        QTest::newRow("an untouched message keeps its bytes") << none << "Message" << "Caf\\xe9 at 7";
        // The same letter is one byte, e9, in the stored message and two, c3 a9, in the new one,
        // so the result shows which form was written.
        QTest::newRow("an edited message is written as UTF-8")
            << Change([](Loaded &l) { l.edit.Message = QString::fromUtf8("Caf\xc3\xa9 at 8"); }) << "Message"
            << "Caf\\xc3\\xa9 at 8";
        QTest::newRow("an untouched picture keeps its path") << none << "Picture" << "/home/me/Pictures/sun.png";
        QTest::newRow("a picture path with Windows-1252 bytes, untouched")
            << Change([](Loaded &l) {
                   // The decoded text is already loaded when the change runs, so a row that
                   // replaces the stored path must decode it again. Otherwise the old path in the
                   // editor would count as an edit.
                   l.stored.Picture = "/home/me/\xc4pfel.png";
                   l.edit.Picture = qz::toQ(l.stored.Picture);
               })
            << "Picture" << "/home/me/\\xc4pfel.png";
        QTest::newRow("a picture chosen anew")
            << Change([](Loaded &l) { l.edit.Picture = QString::fromUtf8("/tmp/\xc3\x84pfel.png"); }) << "Picture"
            << "/tmp/\\xc3\\x84pfel.png";
        QTest::newRow("the picture cleared") << Change([](Loaded &l) { l.edit.Picture.clear(); }) << "Picture" << "";
        QTest::newRow("an untouched sound keeps its path") << none << "SoundFile" << "/home/me/Sounds/bell.wav";
        QTest::newRow("a sound typed anew") << Change([](Loaded &l) { l.edit.SoundFile = "/tmp/b.wav"; })
                                            << "SoundFile" << "/tmp/b.wav";
        // Numbers: an untouched one keeps its stored value, the interval
        // within its range.
        QTest::newRow("an untouched dismissal outside the range is kept")
            << Change([](Loaded &l) {
                   // Stored and shown values differ here with no edited mark set, so the mark
                   // decides and not a comparison of the two numbers.
                   l.stored.Dismiss = 99999;
                   l.edit.Dismiss = 3599; // what the spinner shows
               })
            << "Dismiss" << "99999";
        QTest::newRow("an edited dismissal is the spinner's") << Change([](Loaded &l) {
            l.edit.Dismiss = 45;
            l.edit.DismissEdited = true;
        }) << "Dismiss" << "45";
        QTest::newRow("a spinner moved and back still counts as edited") << Change([](Loaded &l) {
            l.stored.Dismiss = 99999;
            l.edit.Dismiss = 3599;
            l.edit.DismissEdited = true;
        }) << "Dismiss" << "3599";
        QTest::newRow("an untouched interval is kept") << none << "Interval" << "15";
        // Only the stored value changes, while the editor still holds 15. The expected 1 therefore
        // comes from bringing the stored 0 into range, not from the spinner.
        QTest::newRow("an untouched interval of 0 becomes 1")
            << Change([](Loaded &l) { l.stored.Interval = 0; }) << "Interval" << "1";
        QTest::newRow("an untouched interval past 600 becomes 600")
            << Change([](Loaded &l) { l.stored.Interval = 900; }) << "Interval" << "600";
        QTest::newRow("an edited interval is the spinner's") << Change([](Loaded &l) {
            l.edit.Interval = 5;
            l.edit.IntervalEdited = true;
        }) << "Interval" << "5";
        // Times keep hours and minutes.
        QTest::newRow("seconds are dropped") << Change([](Loaded &l) {
            // Cut off, not rounded: 6:45:59.999 stays 6:45 and does not become 6:46.
            l.edit.StartTime = QTime(6, 45, 59, 999);
            l.edit.EndTime = QTime(23, 59, 30);
        }) << "Times" << "06:45:00-23:59:00";
        // 0x41 sets the lowest and the highest of the seven day bits, so a mask cut short at
        // either end would fail.
        QTest::newRow("the days, Sunday too") << Change([](Loaded &l) { l.edit.Days = 0x41; }) << "Days" << "41";
        QTest::newRow("no day") << Change([](Loaded &l) { l.edit.Days = 0; }) << "Days" << "0";
        QTest::newRow("the check boxes") << Change([](Loaded &l) {
            l.edit.Repeating = true;
            l.edit.AutoDismiss = true;
            l.edit.ShowDialog = false;
            l.edit.PlaySound = true;
        }) << "Flags" << "repeating 1, dismiss 1, dialog 0, sound 1";
        // The next ring follows the fields as saved, from now (Monday 6:30).
        QTest::newRow("a single alarm rings at its time") << none << "Next" << "02 07:00";
        QTest::newRow("a later time, on another day")
            << Change([](Loaded &l) {
                   // At 6:30 on Monday 6:00 has passed, and Monday is not in the mask either, so
                   // the ring falls on the 3rd.
                   l.edit.StartTime = QTime(6, 0);
                   l.edit.Days = 0x04; // Tuesday
               })
            << "Next" << "03 06:00";
        QTest::newRow("a repeating alarm in its window rings an interval from now") << Change([](Loaded &l) {
            // The window runs from 6:00 to the loaded 8:00 and holds 6:30. The ring is 6:30 plus
            // 20 minutes, 6:50; steps counted from the start would give 6:40.
            l.edit.StartTime = QTime(6, 0);
            l.edit.Repeating = true;
            l.edit.Interval = 20;
            l.edit.IntervalEdited = true;
        }) << "Next" << "02 06:50";
    }

    void save()
    {
        QFETCH(Change, change);
        QFETCH(QString, name);
        QFETCH(QString, saved);
        // ApplyTo is handed no time, so the program's clock has to stand at 6:30 before it is
        // called.
        TestClock time(monday(6, 30));
        Loaded loaded;
        loaded.loadTexts();
        change(loaded);
        // Copied after the change and before ApplyTo, so that a write to the stored alarm would
        // show as a difference below.
        const TAlarmSetting before = loaded.stored;
        const TAlarmSetting alarm = loaded.edit.ApplyTo(loaded.stored);
        QCOMPARE(field(alarm, name), saved);
        // The stored alarm itself is left as it was.
        QCOMPARE(field(loaded.stored, name), field(before, name));
    }
};

QTEST_GUILESS_MAIN(tst_AlarmEdit)
#include "tst_alarmedit.moc"
