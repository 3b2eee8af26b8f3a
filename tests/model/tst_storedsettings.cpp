// The settings file's options and alarms: what LoadSettings reads from a
// file and reports about it, what SaveSettings writes (byte for byte what the
// preferences dialog writes), and that a damaged file loses no alarm at the
// next save.

#include "ClockFixture.h"
#include "MemIniFile.h"
#include "StoredSettings.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace zelk;
using namespace zelk::test;

namespace {

// Reads a whole file as it stands on disk. A file that cannot be opened gives an empty string and
// no error of its own, so a wrong path shows up as a failed text comparison in the test that asked
// for it.
std::string readBytes(const std::string &path)
{
    // Binary mode keeps each CR LF pair. A text-mode read on Windows would turn the pairs into
    // single line feeds, and the byte-for-byte comparisons would fail.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting the buffer of an empty or unopened file sets the fail bit on the string stream.
    // That does no harm here, because only str() is read afterwards.
    text << in.rdbuf();
    return text.str();
}

// The text of a file with the program's line ends.
std::string crlf(const std::string &text)
{
    // "a\nb" becomes "a\r\nb". The input must hold bare line feeds: a text that already has CR LF
    // would come out with CR CR LF.
    std::string result;
    for (char c : text) {
        // The carriage return goes in first and the line feed itself is appended by the common
        // line below, so both kinds of character share one path.
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// The one place that sets the form of these texts. Both list versions below go through it, so what
// LoadSettings returned and what a TAlarmList holds can be compared directly.
std::string describe(const TAlarmSetting &alarm, bool checked)
{
    return alarm.Message + (checked ? "" : " (off)");
}

// Each alarm as its message, with "(off)" when it is not checked.
std::vector<std::string> describe(const std::vector<TAlarmList::Loaded> &alarms)
{
    std::vector<std::string> texts;
    for (const TAlarmList::Loaded &loaded : alarms)
        texts.push_back(describe(*loaded.alarm, loaded.checked));
    return texts;
}

// The same texts for a list, in the list's order and with its own check marks. Comparing them with
// those of a file just read shows that messages, order and check marks all came through a save.
std::vector<std::string> describe(const TAlarmList &list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.push_back(describe(*list.Alarm(i), list.Checked(i)));
    return texts;
}

// Builds an expected value from the defaults plus the changes one case names, so a case lists only
// what differs. The parameter is a plain function pointer, which a lambda converts to only while
// it captures nothing.
ApplicationOptions options(void (*change)(ApplicationOptions &))
{
    ApplicationOptions o;
    // The change is applied to a default-constructed object, so a new default in
    // ApplicationOptions reaches these expectations without an edit here.
    change(o);
    return o;
}

// What a start and an exit of the program do with the store: read, add the
// first-run alarm on a first run, write back.
void startAndExit(TMemIniFile &ini)
{
    // Not const, because the alarms are moved out of it below. Options and FirstRun are separate
    // members and can still be used after that move.
    LoadedSettings loaded = LoadSettings(ini);
    TAlarmList list;
    list.AddAll(std::move(loaded.Alarms));
    // LoadSettings only reports a first run; adding the alarm is the caller's part. Add returns
    // the index of the new item, which SetChecked needs so that the alarm is written as
    // Alarm1On=1.
    if (loaded.FirstRun)
        list.SetChecked(list.Add(FirstRunAlarm()), true);
    // Saves into the same object that was read, not into an empty one. Keys already there keep
    // their place and missing ones are added, and the expected texts below depend on that order.
    SaveSettings(ini, loaded.Options, list);
}

// ---------------------------------------------------------------------------
// The options

struct OptionsCase {
    const char *name;
    // Goes to SetText as it stands, with bare line feeds, so these cases also show that a file
    // without CR LF is read.
    const char *text;
    // The complete options after the read. An empty pair of braces stands for the defaults, which
    // is also what a value that is no number must leave.
    ApplicationOptions expected;
};

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// OptionsCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const OptionsCase &c, std::ostream *os)
{
    *os << c.name;
}

// The plain parameter base is enough, without the clock of the other fixtures, since none of the
// values compared here depends on the time.
class OptionsRead : public ::testing::TestWithParam<OptionsCase> {};

// Compares option by option, so that a failure names the one that is wrong. An option added to
// ApplicationOptions needs its own line here, or these cases will not notice how it is read.
TEST_P(OptionsRead, AsThePreferencesControlsTakeThem)
{
    const OptionsCase &c = GetParam();
    // The braces matter: with parentheses, TMemIniFile ini(std::string()) would declare a function
    // and not an object.
    TMemIniFile ini{std::string()};
    ini.SetText(c.text);
    const ApplicationOptions read = LoadSettings(ini).Options;
    EXPECT_EQ(read.WindowCaption, c.expected.WindowCaption);
    EXPECT_EQ(read.ApplicationCaption, c.expected.ApplicationCaption);
    EXPECT_EQ(read.MinimizeToTray, c.expected.MinimizeToTray);
    EXPECT_EQ(read.AlarmInFront, c.expected.AlarmInFront);
    EXPECT_EQ(read.AlarmAgressive, c.expected.AlarmAgressive);
    EXPECT_EQ(read.WaitTime, c.expected.WaitTime);
    EXPECT_EQ(read.WaitTimeSeconds, c.expected.WaitTimeSeconds);
    EXPECT_EQ(read.Snooze, c.expected.Snooze);
    EXPECT_EQ(read.NotifyDesktop, c.expected.NotifyDesktop);
    EXPECT_EQ(read.RingMinutes, c.expected.RingMinutes);
}

// WaitTimeSeconds is cut to a signed 16-bit value first and then held to 0..100: 65586 - 65536 =
// 50, while 32768 becomes -32768 and so 0. 65539 gives 3, which is also the default, hence its
// empty braces. Snooze is held to 1..120 at full width: 65537 gives 120, where a 16-bit cut would
// have given 1. Text that is no number, such as "3s", leaves the default and is not read up to the
// first letter.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsRead,
    ::testing::Values(
        OptionsCase{"no file: the defaults", "", {}},
        OptionsCase{"every option set",
                    "[Application]\nApplicationCaption=0\nWindowCaption=-1\nAlarmInFront=0\nAlarmAgressive=0\n"
                    "MinimizeToTray=0\nWaitTime=0\nWaitTimeSeconds=42\nSnooze=25\n",
                    options([](ApplicationOptions &o) {
                        // The values in this case all differ from their defaults, so a key that
                        // was skipped could not pass unnoticed.
                        o.ApplicationCaption = 0; o.WindowCaption = -1; o.AlarmInFront = false;
                        o.AlarmAgressive = false; o.MinimizeToTray = false; o.WaitTime = false;
                        o.WaitTimeSeconds = 42; o.Snooze = 25;
                    })},
        OptionsCase{"names in any letter case, after a byte-order mark",
                    "\xEF\xBB\xBF[APPLICATION]\nwindowcaption=0\nWAITTIMESECONDS=7\n",
                    options([](ApplicationOptions &o) { o.WindowCaption = 0; o.WaitTimeSeconds = 7; })},
        OptionsCase{"captions below -1 show nothing",
                    "[Application]\nWindowCaption=-7\nApplicationCaption=$80000000\n",
                    options([](ApplicationOptions &o) { o.WindowCaption = -1; o.ApplicationCaption = -1; })},
        OptionsCase{"captions above 1 show the time left",
                    "[Application]\nWindowCaption=2\nApplicationCaption=0x7FFFFFFF\n", {}},
        OptionsCase{"a caption that is no number keeps its default", "[Application]\nWindowCaption=left\n", {}},
        OptionsCase{"a yes/no value: 0 is no, any other number yes, a word the default",
                    "[Application]\nAlarmInFront=$0\nAlarmAgressive=-1\nMinimizeToTray=no\nWaitTime=0x0\n",
                    options([](ApplicationOptions &o) { o.AlarmInFront = false; o.WaitTime = false; })},
        OptionsCase{"wait time above 100", "[Application]\nWaitTimeSeconds=250\n",
                    options([](ApplicationOptions &o) { o.WaitTimeSeconds = 100; })},
        OptionsCase{"wait time below 0", "[Application]\nWaitTimeSeconds=-5\n",
                    options([](ApplicationOptions &o) { o.WaitTimeSeconds = 0; })},
        OptionsCase{"wait time taken in 16 bits: 65539 is 3", "[Application]\nWaitTimeSeconds=65539\n", {}},
        OptionsCase{"wait time taken in 16 bits: 65586 is 50", "[Application]\nWaitTimeSeconds=65586\n",
                    options([](ApplicationOptions &o) { o.WaitTimeSeconds = 50; })},
        OptionsCase{"wait time taken in 16 bits: $FFFF is -1", "[Application]\nWaitTimeSeconds=$FFFF\n",
                    options([](ApplicationOptions &o) { o.WaitTimeSeconds = 0; })},
        OptionsCase{"wait time taken in 16 bits: 32768 is negative", "[Application]\nWaitTimeSeconds=32768\n",
                    options([](ApplicationOptions &o) { o.WaitTimeSeconds = 0; })},
        OptionsCase{"a wait time that is no number keeps its default", "[Application]\nWaitTimeSeconds=3s\n", {}},
        OptionsCase{"snooze 1 and 120 are kept", "[Application]\nSnooze=120\n",
                    options([](ApplicationOptions &o) { o.Snooze = 120; })},
        OptionsCase{"snooze 1", "[Application]\nSnooze=1\n", options([](ApplicationOptions &o) { o.Snooze = 1; })},
        OptionsCase{"snooze 0 is 1", "[Application]\nSnooze=0\n", options([](ApplicationOptions &o) { o.Snooze = 1; })},
        OptionsCase{"a negative snooze is 1", "[Application]\nSnooze=-30\n",
                    options([](ApplicationOptions &o) { o.Snooze = 1; })},
        OptionsCase{"snooze 121 is 120", "[Application]\nSnooze=121\n",
                    options([](ApplicationOptions &o) { o.Snooze = 120; })},
        OptionsCase{"snooze is not taken in 16 bits: 65537 is 120", "[Application]\nSnooze=65537\n",
                    options([](ApplicationOptions &o) { o.Snooze = 120; })},
        OptionsCase{"a snooze that is no number keeps its default", "[Application]\nSnooze=soon\n", {}},
        OptionsCase{"desktop notifications off", "[Application]\nNotifyDesktop=0\n",
                    options([](ApplicationOptions &o) { o.NotifyDesktop = false; })},
        OptionsCase{"desktop notifications that are no number stay on", "[Application]\nNotifyDesktop=off\n", {}},
        OptionsCase{"ring for 1 and 60 are kept", "[Application]\nRingMinutes=60\n",
                    options([](ApplicationOptions &o) { o.RingMinutes = 60; })},
        OptionsCase{"ring for 1", "[Application]\nRingMinutes=1\n",
                    options([](ApplicationOptions &o) { o.RingMinutes = 1; })},
        OptionsCase{"ring for 0 is 1", "[Application]\nRingMinutes=0\n",
                    options([](ApplicationOptions &o) { o.RingMinutes = 1; })},
        OptionsCase{"ring for 61 is 60", "[Application]\nRingMinutes=61\n",
                    options([](ApplicationOptions &o) { o.RingMinutes = 60; })},
        OptionsCase{"a ring length that is no number keeps its default", "[Application]\nRingMinutes=long\n", {}},
        OptionsCase{"options in another section are not read", "[Clock]\nWaitTimeSeconds=9\nSnooze=20\n", {}}));

// ---------------------------------------------------------------------------
// The alarms

struct AlarmsCase {
    const char *name;
    // A std::string and not a character pointer, because some cases hold zero bytes, at which a
    // pointer's text would end.
    std::string text;
    // A count of 0 or more picks the sections Alarm.1 up to that number. Without a usable count
    // all Alarm.N sections are taken and sorted by number, not as text, so Alarm.3 comes before
    // Alarm.10.
    std::vector<std::string> alarms; // in the file's order, see describe()
    // True only when the file has neither an AlarmCount key nor an alarm section. A count of 0, or
    // a key with no readable value, is enough to make it false, so someone who removed all alarms
    // does not get the first-run alarm back.
    bool firstRun;
    // The full texts in the order they are reported: missing sections, then a bad time, then a bad
    // auto-dismiss time. Of the last two only the first of its kind is told: with 7200 in Alarm.2
    // and 5000 in Alarm.3, only Alarm.2 is named.
    std::vector<std::string> problems;
};

void PrintTo(const AlarmsCase &c, std::ostream *os)
{
    *os << c.name;
}

// A text with its zero bytes, all of the literal but its terminator.
template <std::size_t N>
std::string withZeros(const char (&text)[N])
{
    // N counts the terminator too, so "a\0b" has N = 4 and gives 3 characters. The length must be
    // passed: a string built from the pointer alone would stop after "a".
    return std::string(text, N - 1);
}

// Needs the clock, unlike OptionsRead, because loading an alarm works out its next ring from the
// current time.
class AlarmsRead : public ClockFixtureWithParam<AlarmsCase> {};

// Each file is read as at a start, and then written and read again as at the
// next exit and start: the alarms read the first time come back, now under
// the count that is written, and the file is no first run any more.
TEST_P(AlarmsRead, WhichSectionsAndWhatIsReported)
{
    const AlarmsCase &c = GetParam();
    TMemIniFile ini{std::string()};
    ini.SetText(c.text);
    LoadedSettings loaded = LoadSettings(ini);
    // These checks have to come before AddAll, which takes the alarms out of loaded.
    EXPECT_EQ(describe(loaded.Alarms), c.alarms);
    EXPECT_EQ(loaded.FirstRun, c.firstRun);
    EXPECT_EQ(loaded.Problems, c.problems);

    // From here the steps are those of startAndExit, written out because the list is still needed
    // for the comparisons at the end.
    TAlarmList list;
    list.AddAll(std::move(loaded.Alarms));
    if (loaded.FirstRun)
        list.SetChecked(list.Add(FirstRunAlarm()), true);
    SaveSettings(ini, loaded.Options, list);

    // The saved text is parsed by a second object. Reading the first one again would show only
    // what it holds in memory, not that its text can be read back.
    TMemIniFile next{std::string()};
    next.SetText(ini.Text());
    const LoadedSettings again = LoadSettings(next);
    // The default of -1 can never equal a list's count, so a save that left the key out fails
    // here, even for an empty list.
    EXPECT_EQ(next.ReadInteger("Application", "AlarmCount", -1), list.Count());
    // The save numbers the sections afresh. A file with Alarm.1, Alarm.3 and Alarm.10 comes back
    // as three alarms in the same order, and "three" is still off although its check mark now
    // belongs to Alarm.2.
    EXPECT_EQ(describe(again.Alarms), describe(list));
    // Holds for a file with no alarms too, because the count is written even when it is 0.
    EXPECT_FALSE(again.FirstRun);
    // Values brought within their bounds by the first read must survive the second unchanged, and
    // options that are left out when they are the default must come back as that default.
    EXPECT_EQ(again.Options, loaded.Options);
}

// What is reported when a count of 2 finds only the second section. The noun follows the count and
// the rest follows the number missing, so a count of 1 with no section says "1 alarm" instead.
const char *const Missing_2_of_2 =
    "The settings file lists 2 alarms, but the section \"Alarm.1\" is missing; that alarm is left out.";

INSTANTIATE_TEST_SUITE_P(
    Sections, AlarmsRead,
    ::testing::Values(
        AlarmsCase{"no file: a first run", "", {}, true, {}},
        AlarmsCase{"options but no count and no alarm: a first run", "[Application]\nWaitTime=0\n[Clock]\nLeft=3\n",
                   {}, true, {}},
        AlarmsCase{"the count's alarms in number order, each with its check mark",
                   "[Application]\nAlarmCount=3\nAlarm2On=0\nAlarm3On=1\n"
                   "[Alarm.3]\nMessage=three\n[Alarm.1]\nMessage=one\n[Alarm.2]\nMessage=two\n",
                   {"one", "two (off)", "three"}, false, {}},
        AlarmsCase{"after a byte-order mark",
                   "\xEF\xBB\xBF[Application]\nAlarmCount=2\nAlarm1On=0\n"
                   "[Alarm.1]\nMessage=one\n[Alarm.2]\nMessage=two\n",
                   {"one (off)", "two"}, false, {}},
        AlarmsCase{"no count: every alarm section in number order, gaps skipped",
                   "[Application]\nAlarm3On=0\n[Alarm.10]\nMessage=ten\n[Alarm.3]\nMessage=three\n"
                   "[Alarm.1]\nMessage=one\n",
                   {"one", "three (off)", "ten"}, false, {}},
        AlarmsCase{"no application section: every alarm section", "[Clock]\nLeft=3\n[Alarm.2]\nMessage=two\n",
                   {"two"}, false, {}},
        AlarmsCase{"a count that is no number: every alarm section",
                   "[Application]\nAlarmCount=many\n[Alarm.2]\nMessage=two\n[Alarm.1]\nMessage=one\n",
                   {"one", "two"}, false, {}},
        AlarmsCase{"a negative count: every alarm section",
                   "[Application]\nAlarmCount=-1\n[Alarm.2]\nMessage=two\n[Alarm.1]\nMessage=one\n",
                   {"one", "two"}, false, {}},
        AlarmsCase{"no count: only Alarm.N with N from 1, written as the program writes it, counts",
                   "[Alarm.0]\nMessage=0\n[Alarm.01]\nMessage=01\n[Alarm.x]\nMessage=x\n[Alarm.]\nMessage=none\n"
                   "[Alarm.-1]\nMessage=-1\n[Alarm.2a]\nMessage=2a\n[Alarms.4]\nMessage=Alarms.4\n"
                   "[Alarm 5]\nMessage=blank\n[alarm.2]\nMessage=two\n[ Alarm.3 ]\nMessage=three\n",
                   {"two", "three"}, false, {}},
        AlarmsCase{"no count: a section twice is one alarm, the last one",
                   "[Alarm.1]\nMessage=first copy\n[ALARM.1]\nMessage=one\n",
                   {"one"}, false, {}},
        AlarmsCase{"no count: a number too large for any count still counts",
                   "[Alarm.123456789012345678901234567890]\nMessage=far\n[Alarm.9]\nMessage=nine\n",
                   {"nine", "far"}, false, {}},
        AlarmsCase{"a count that is no number, and no alarm: not a first run", "[Application]\nAlarmCount=x\n",
                   {}, false, {}},
        AlarmsCase{"a count without a value, and no alarm: not a first run", "[Application]\nAlarmCount=\n",
                   {}, false, {}},
        AlarmsCase{"count 0: every alarm was removed, and the old sections stay unread",
                   "[Application]\nAlarmCount=0\n[Alarm.1]\nMessage=removed\n", {}, false, {}},
        AlarmsCase{"count 0 and no alarm section: not a first run", "[Application]\nAlarmCount=0\n", {}, false, {}},
        AlarmsCase{"sections past the count stay unread",
                   "[Application]\nAlarmCount=2\n[Alarm.1]\nMessage=one\n[Alarm.2]\nMessage=two\n"
                   "[Alarm.3]\nMessage=removed\n",
                   {"one", "two"}, false, {}},
        AlarmsCase{"a section without keys is an alarm with the defaults",
                   "[Application]\nAlarmCount=2\n[Alarm.1]\n[Alarm.2]\nMessage=two\n", {"Alarm", "two"}, false, {}},
        AlarmsCase{"one section missing", "[Application]\nAlarmCount=2\n[Alarm.2]\nMessage=two\n", {"two"}, false,
                   {Missing_2_of_2}},
        AlarmsCase{"a count of 1 and no section",
                   "[Application]\nAlarmCount=1\n", {}, false,
                   {"The settings file lists 1 alarm, but the section \"Alarm.1\" is missing; "
                    "that alarm is left out."}},
        AlarmsCase{"two sections missing",
                   "[Application]\nAlarmCount=5\n[Alarm.1]\nMessage=one\n[Alarm.2]\nMessage=two\n"
                   "[Alarm.3]\nMessage=three\n",
                   {"one", "two", "three"}, false,
                   {"The settings file lists 5 alarms, but the sections \"Alarm.4\" and \"Alarm.5\" are missing; "
                    "those alarms are left out."}},
        AlarmsCase{"three sections missing", "[Application]\nAlarmCount=4\n[Alarm.3]\nMessage=three\n",
                   {"three"}, false,
                   {"The settings file lists 4 alarms, but the sections \"Alarm.1\", \"Alarm.2\" and \"Alarm.4\" are "
                    "missing; those alarms are left out."}},
        AlarmsCase{"many sections missing: the first three are named",
                   "[Application]\nAlarmCount=100\n[Alarm.1]\nMessage=one\n[Alarm.3]\nMessage=three\n",
                   {"one", "three"}, false,
                   {"The settings file lists 100 alarms, but 98 of their sections are missing (\"Alarm.2\", "
                    "\"Alarm.4\", \"Alarm.5\" and 95 more); those alarms are left out."}},
        AlarmsCase{"the largest count reads the sections there are",
                   "[Application]\nAlarmCount=2147483647\n[Alarm.1]\nMessage=one\n"
                   "[Alarm.123456789012345678901234567890]\nMessage=far\n",
                   {"one"}, false,
                   {"The settings file lists 2147483647 alarms, but 2147483646 of their sections are missing "
                    "(\"Alarm.2\", \"Alarm.3\", \"Alarm.4\" and 2147483643 more); those alarms are left out."}},
        AlarmsCase{"auto-dismiss after an hour",
                   "[Alarm.1]\nMessage=one\n[Alarm.2]\nMessage=two\nAutoDismiss=1\nDismiss=3600\n",
                   {"one", "two"}, false,
                   {"The auto-dismiss time in section \"Alarm.2\", key \"Dismiss\", is 3600 seconds; it can be 0 to "
                    "3599, so that alarm stays until it is closed."}},
        AlarmsCase{"auto-dismiss below 0", "[Alarm.1]\nMessage=one\nAutoDismiss=1\nDismiss=-1\n", {"one"}, false,
                   {"The auto-dismiss time in section \"Alarm.1\", key \"Dismiss\", is -1 seconds; it can be 0 to "
                    "3599, so that alarm stays until it is closed."}},
        AlarmsCase{"auto-dismiss at 0 and at 3599 seconds",
                   "[Alarm.1]\nMessage=one\nAutoDismiss=1\nDismiss=0\n[Alarm.2]\nMessage=two\nAutoDismiss=1\n"
                   "Dismiss=3599\n",
                   {"one", "two"}, false, {}},
        AlarmsCase{"an hour without auto-dismiss is no fault",
                   "[Alarm.1]\nMessage=one\nAutoDismiss=0\nDismiss=3600\n", {"one"}, false, {}},
        AlarmsCase{"the first fault of each kind: missing sections, a time, a dismiss time",
                   "[Application]\nAlarmCount=5\n"
                   "[Alarm.2]\nMessage=two\nAutoDismiss=1\nDismiss=7200\n"
                   "[Alarm.3]\nMessage=three\nStartMinute=60\nAutoDismiss=1\nDismiss=5000\n"
                   "[Alarm.4]\nMessage=four\nEndHour=25\n",
                   {"two", "three", "four"}, false,
                   {"The settings file lists 5 alarms, but the sections \"Alarm.1\" and \"Alarm.5\" are missing; "
                    "those alarms are left out.",
                    "Invalid argument to time encode (section \"Alarm.3\", key \"StartMinute\" holds 60). That "
                    "alarm now starts at its default time, 8:00am; correct the value in the file, or edit the alarm.",
                    "The auto-dismiss time in section \"Alarm.2\", key \"Dismiss\", is 7200 seconds; it can be 0 to "
                    "3599, so that alarm stays until it is closed."}},
        AlarmsCase{"a zero byte in a message: every alarm after it is read, the line told once",
                   withZeros("[Application]\nAlarmCount=4\n[Alarm.1]\nMessage=o\0ne\n[Alarm.2]\nMessage=two\n"
                               "[Alarm.3]\nMessage=three\n[Alarm.4]\nMessage=four\n"),
                   {"o", "two", "three", "four"}, false,
                   {"Line 4 of the settings file holds a zero byte (section \"Alarm.1\", key \"Message\"); that line "
                    "is read only up to it."}},
        AlarmsCase{"zeros on several lines, one of them before the first section",
                   withZeros("\0\n[Alarm.1]\nMessage=one\0\n[Alarm.2]\0\nMessage=two\n"),
                   {"one", "two"}, false,
                   {"Line 1 of the settings file holds a zero byte, and so do 2 more lines; each is read only up to its "
                    "first zero byte."}},
        AlarmsCase{"a zero byte after a header names the section alone",
                   withZeros("[Alarm.1]\0\nMessage=one\n"), {"one"}, false,
                   {"Line 1 of the settings file holds a zero byte (section \"Alarm.1\"); that line is read only up "
                    "to it."}}));

// The cap on the number of alarms, with a count and without one: the first
// alarms up to the cap are read, and the report says where the rest begin.
// At the cap exactly, nothing is said.
TEST(AlarmCap, ReadsTheFirstAlarmsAndSaysSo)
{
    // Two sections more than the cap, each a bare header. A section without keys still counts as
    // an alarm with the defaults, which keeps this large text as short as it can be.
    std::string sections;
    for (int n = 1; n <= MaxAlarmCount + 2; ++n)
        sections += "[Alarm." + std::to_string(n) + "]\n";
    // The numbers are written out in this text, while the loop above uses MaxAlarmCount. A change
    // of the cap therefore has to be made here and in the rows as well.
    const std::string over = "The settings file holds 100002 alarms, but at most 100000 can be kept; those after "
                             "section \"Alarm.100000\" are left out.";
    const struct {
        const char *name;
        // Put in front of the sections. Empty means there is no count, so the reader has to find
        // the alarm sections by itself.
        std::string application;
        // The row with a count at the cap expects none although the text holds 100002 sections:
        // the two beyond the count are simply unread, as in any file, and the cap leaves nothing
        // out.
        std::vector<std::string> problems;
    } rows[] = {
        {"a count past the cap", "[Application]\nAlarmCount=100002\n", {over}},
        {"no count", "", {over}},
        {"a count at the cap", "[Application]\nAlarmCount=100000\n", {}},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(row.application + sections);
        const LoadedSettings loaded = LoadSettings(ini);
        // The cast makes both sides unsigned, which avoids a comparison of mixed signs.
        EXPECT_EQ(loaded.Alarms.size(), std::size_t(MaxAlarmCount)) << row.name;
        EXPECT_EQ(loaded.Problems, row.problems) << row.name;
    }
}

// ---------------------------------------------------------------------------
// Writing

class SavedFile : public ClockFixture {};

// The preferences dialog's own fixture, read and written back through this
// unit, gives the file the dialog writes.
TEST_F(SavedFile, AsThePreferencesDialogWritesIt)
{
    // Set before anything is loaded, because alarms compute their next ring from the current time
    // as they are read.
    SetNow(At(Mon, 7, 50));
    TMemIniFile ini{std::string()};
    // ZELK_TEST_DATA must be a string literal, since it is joined to the file name by the
    // preprocessor's rules for adjacent literals. The text is not passed through crlf(): the
    // fixture brings its own line ends.
    ini.SetText(readBytes(ZELK_TEST_DATA "/preferences.ini"));
    startAndExit(ini);
    EXPECT_EQ(ini.Text(), readBytes(ZELK_TEST_DATA "/preferences.expected.ini"));
}

// The end-to-end test's file (tests/e2e/start_and_save.sh), with the clock
// window's position as it writes it at exit; and a first run.
TEST_F(SavedFile, AsTheProgramWritesItAtExit)
{
    SetNow(At(Mon, 7, 50));
    const struct {
        const char *name;
        // In the row with one alarm the keys are few and not in the program's own order. They stay
        // where they are and the missing ones follow them, so WindowCaption still comes before
        // ApplicationCaption in the result.
        const char *text;
        // The first-run row starts from nothing and so shows the order in which a new file is
        // written. It also shows where that alarm differs from the defaults in the row above: it
        // ends at 17:00 and not 8:00, and Dismiss is 0 and not 120.
        const char *written;
    } rows[] = {
        {"one alarm",
         "[Application]\nWindowCaption=0\nApplicationCaption=1\nAlarmCount=1\n"
         "[Alarm.1]\nStartHour=9\nStartMinute=0\nRepeating=0\nShowDialog=0\n",
         "[Application]\nWindowCaption=0\nApplicationCaption=1\nAlarmCount=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\nAlarm1On=1\n\n"
         "[Alarm.1]\nStartHour=9\nStartMinute=0\nRepeating=0\nShowDialog=0\nEndHour=8\nEndMinute=0\nInterval=15\n"
         "Message=Alarm\nDismiss=120\nPicture=Alarm.bmp\nAutoDismiss=0\nOnMonday=1\nOnTuesday=1\nOnWednesday=1\n"
         "OnThursday=1\nOnFriday=1\nOnSaturday=0\nOnSunday=0\nPlaySound=0\nSoundFile=\n\n"
         "[Clock]\nLeft=551\nTop=459\n\n"},
        {"a first run", "",
         "[Application]\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\nMinimizeToTray=1\n"
         "WaitTime=1\nWaitTimeSeconds=3\nAlarmCount=1\nAlarm1On=1\n\n"
         "[Alarm.1]\nStartHour=8\nStartMinute=0\nEndHour=17\nEndMinute=0\nRepeating=1\nInterval=15\n"
         "Message=Time to stretch\nDismiss=0\nPicture=Alarm.bmp\nAutoDismiss=0\nOnMonday=1\nOnTuesday=1\n"
         "OnWednesday=1\nOnThursday=1\nOnFriday=1\nOnSaturday=0\nOnSunday=0\nPlaySound=0\nShowDialog=1\n"
         "SoundFile=\n\n"
         "[Clock]\nLeft=551\nTop=459\n\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(crlf(row.text));
        startAndExit(ini);
        // The window's position is written after the settings, so that a file without a [Clock]
        // section gets it at the end, as the expected texts have it.
        ini.WriteInteger("Clock", "Left", 551);
        ini.WriteInteger("Clock", "Top", 459);
        EXPECT_EQ(ini.Text(), crlf(row.written)) << row.name;
    }
}

// Snooze is written when it is not the default, or when the file has the key;
// a file whose snooze was never changed is written as before.
TEST_F(SavedFile, SnoozeOnlyWhenChangedOrThere)
{
    const struct {
        const char *name;
        const char *text;
        // The value to set before saving; 0 leaves what was read. It can serve as that mark
        // because a snooze is never below 1.
        int snooze;
        // A key that is already there is replaced where it stands and takes the program's
        // spelling: "snooze=30" before the count becomes "Snooze=10" before the count.
        const char *written;
    } rows[] = {
        {"the default, not in the file", "[Application]\nAlarmCount=0\n", 10,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
        {"changed, not in the file", "[Application]\nAlarmCount=0\n", 25,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\nSnooze=25\n\n"},
        {"changed, in a new file, before the count", "", 25,
         "[Application]\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\nSnooze=25\nAlarmCount=0\n\n"},
        {"back to the default, in the file", "[Application]\nsnooze=30\nAlarmCount=0\n", 10,
         "[Application]\nSnooze=10\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\n"
         "AlarmAgressive=1\nMinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
        {"out of range in the file, written as read", "[Application]\nAlarmCount=0\nSnooze=500\n", 0,
         "[Application]\nAlarmCount=0\nSnooze=120\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\n"
         "AlarmAgressive=1\nMinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(crlf(row.text));
        // This local hides the helper function options() for the rest of the loop body.
        ApplicationOptions options = LoadSettings(ini).Options;
        // In the row that skips this, the file's 500 was already brought down to 120 by the read,
        // and that value is what gets written.
        if (row.snooze)
            options.Snooze = row.snooze;
        // With an empty list the save writes AlarmCount=0 and no alarm section, so the expected
        // texts consist of the options alone.
        const TAlarmList none;
        SaveSettings(ini, options, none);
        EXPECT_EQ(ini.Text(), crlf(row.written)) << row.name;
    }
}

// NotifyDesktop, like Snooze, is written when it is off, or when the file has
// the key.
TEST_F(SavedFile, NotifyDesktopOnlyWhenOffOrThere)
{
    const struct {
        const char *name;
        const char *text;
        // Assigned in all rows, whatever the file said, as a bool has no spare value to mean "as
        // read".
        bool notify;
        // The last row has the value back at its default but the key still in the file. It must be
        // written as 1: leaving the old 0 there would turn notifications off again at the next
        // start.
        const char *written;
    } rows[] = {
        {"on, not in the file", "[Application]\nAlarmCount=0\n", true,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
        {"off, not in the file", "[Application]\nAlarmCount=0\n", false,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\nNotifyDesktop=0\n\n"},
        {"on again, in the file", "[Application]\nnotifydesktop=0\nAlarmCount=0\n", true,
         "[Application]\nNotifyDesktop=1\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\n"
         "AlarmAgressive=1\nMinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(crlf(row.text));
        ApplicationOptions options = LoadSettings(ini).Options;
        // Replaces the value that was read, as a change in the preferences would, while the ini
        // still holds the file's own key. The save decides by both.
        options.NotifyDesktop = row.notify;
        const TAlarmList none;
        SaveSettings(ini, options, none);
        EXPECT_EQ(ini.Text(), crlf(row.written)) << row.name;
    }
}

// RingMinutes, like Snooze, is written when it is not the default, or when the
// file has the key.
TEST_F(SavedFile, RingMinutesOnlyWhenChangedOrThere)
{
    const struct {
        const char *name;
        const char *text;
        // The minutes to set before saving, where 0 leaves what was read, as with the snooze. The
        // lowest value an option can have is 1, so 0 is free for this.
        int minutes;
        const char *written;
    } rows[] = {
        {"the default, not in the file", "[Application]\nAlarmCount=0\n", 5,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
        {"changed, not in the file, after the snooze", "[Application]\nAlarmCount=0\n", 20,
         "[Application]\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\nAlarmAgressive=1\n"
         "MinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\nRingMinutes=20\n\n"},
        {"back to the default, in the file", "[Application]\nringminutes=30\nAlarmCount=0\n", 5,
         "[Application]\nRingMinutes=5\nAlarmCount=0\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\n"
         "AlarmAgressive=1\nMinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
        {"out of range in the file, written as read", "[Application]\nAlarmCount=0\nRingMinutes=90\n", 0,
         "[Application]\nAlarmCount=0\nRingMinutes=60\nApplicationCaption=1\nWindowCaption=1\nAlarmInFront=1\n"
         "AlarmAgressive=1\nMinimizeToTray=1\nWaitTime=1\nWaitTimeSeconds=3\n\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(crlf(row.text));
        ApplicationOptions options = LoadSettings(ini).Options;
        // Skipped in the row with 90 in the file, which shows that the value is written as it was
        // limited on reading, 60, and that the file is corrected by an ordinary save.
        if (row.minutes)
            options.RingMinutes = row.minutes;
        const TAlarmList none;
        SaveSettings(ini, options, none);
        EXPECT_EQ(ini.Text(), crlf(row.written)) << row.name;
    }
}

// An alarm's sound keys: read with their bounds (a value outside them is the
// nearer bound, and the first such value is reported), and written after the
// alarm's other keys only when not the default or already in the section.
TEST_F(SavedFile, AnAlarmsSoundKeys)
{
    SetNow(At(Mon, 7, 50));
    // All twenty keys are given in the order the program writes them. The save then finds each one
    // in place and adds none between them, so this block can be looked up unchanged in the saved
    // text.
    const std::string keys = "StartHour=8\nStartMinute=0\nEndHour=8\nEndMinute=0\nRepeating=1\nInterval=15\n"
                             "Message=Alarm\nDismiss=120\nPicture=Alarm.bmp\nAutoDismiss=0\nOnMonday=1\n"
                             "OnTuesday=1\nOnWednesday=1\nOnThursday=1\nOnFriday=1\nOnSaturday=0\nOnSunday=0\n"
                             "PlaySound=0\nShowDialog=1\nSoundFile=\n";
    const struct {
        const char *name;
        // Stands directly after the twenty keys in the file. Keys present here stay in this order
        // on saving, even where it is not the program's own.
        std::string section; // of Alarm.1, after its twenty keys
        bool repeat;
        int volume, fade;
        // An empty text means that no problem is expected. Text that is no number is not reported;
        // it quietly leaves the default.
        const char *problem;
        // Differs from the section read where a value was out of bounds or no number:
        // "SoundVolume=loud" comes back as "SoundVolume=100", since a key that is present is
        // written even at its default.
        std::string written; // the section's keys after the twenty
    } rows[] = {
        {"none: one play at full volume, at once, nothing written", "", false, 100, 0, "", ""},
        {"every key", "RepeatSound=1\nSoundVolume=40\nSoundFadeIn=30\n", true, 40, 30, "",
         "RepeatSound=1\nSoundVolume=40\nSoundFadeIn=30\n"},
        {"defaults in the file stay", "RepeatSound=0\nSoundVolume=100\nSoundFadeIn=0\n", false, 100, 0, "",
         "RepeatSound=0\nSoundVolume=100\nSoundFadeIn=0\n"},
        {"written in their order", "SoundFadeIn=5\nRepeatSound=1\n", true, 100, 5, "",
         "SoundFadeIn=5\nRepeatSound=1\n"},
        {"the bounds are kept", "SoundVolume=1\nSoundFadeIn=300\n", false, 1, 300, "",
         "SoundVolume=1\nSoundFadeIn=300\n"},
        {"volume 0 is 1", "SoundVolume=0\n", false, 1, 0,
         "The sound volume in section \"Alarm.1\", key \"SoundVolume\", is 0; it can be 1 to 100 percent, so that "
         "alarm plays at 1 percent.",
         "SoundVolume=1\n"},
        {"volume 250 is 100", "SoundVolume=250\n", false, 100, 0,
         "The sound volume in section \"Alarm.1\", key \"SoundVolume\", is 250; it can be 1 to 100 percent, so "
         "that alarm plays at 100 percent.",
         "SoundVolume=100\n"},
        {"a negative fade-in is 0", "SoundFadeIn=-4\n", false, 100, 0,
         "The fade-in in section \"Alarm.1\", key \"SoundFadeIn\", is -4; it can be 0 to 300 seconds, so that "
         "alarm fades in over 0 seconds.",
         "SoundFadeIn=0\n"},
        {"fade-in 301 is 300", "SoundFadeIn=301\n", false, 100, 300,
         "The fade-in in section \"Alarm.1\", key \"SoundFadeIn\", is 301; it can be 0 to 300 seconds, so that "
         "alarm fades in over 300 seconds.",
         "SoundFadeIn=300\n"},
        {"values that are no number keep their defaults", "RepeatSound=yes\nSoundVolume=loud\n", false, 100, 0, "",
         "RepeatSound=0\nSoundVolume=100\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini{std::string()};
        ini.SetText(crlf("[Application]\nAlarmCount=1\n[Alarm.1]\n" + keys + row.section));
        LoadedSettings loaded = LoadSettings(ini);
        // Stops the test if there is no alarm, because the next line would otherwise take the
        // front of an empty vector.
        ASSERT_EQ(loaded.Alarms.size(), 1u) << row.name;
        // A reference into loaded, which keeps owning the alarm, so loaded must not be moved from
        // while these checks run.
        const TAlarmSetting &alarm = *loaded.Alarms.front().alarm;
        EXPECT_EQ(alarm.RepeatSound, row.repeat) << row.name;
        EXPECT_EQ(alarm.SoundVolume, row.volume) << row.name;
        EXPECT_EQ(alarm.SoundFadeIn, row.fade) << row.name;
        // Looks at the first character of the text to choose between no report and exactly one.
        // Comparing whole vectors also catches a report that nobody expected.
        EXPECT_EQ(loaded.Problems, *row.problem ? std::vector<std::string>{row.problem} : std::vector<std::string>{})
            << row.name;
        // Loads the same ini again and saves that second result; the alarms checked above play no
        // part in it.
        startAndExit(ini);
        const std::string text = ini.Text();
        // Includes the section's header, so that the match is sure to begin at the alarm. Its
        // position has to be searched for, because the save adds option keys to [Application]
        // above it.
        const std::string head = crlf("[Alarm.1]\n" + keys);
        const std::size_t at = text.find(head);
        // Needed before the sum below: npos plus a length wraps round to a small number, and the
        // comparison would then start at a meaningless place.
        ASSERT_NE(at, std::string::npos) << row.name;
        // Takes everything to the end of the text, so Alarm.1 must be the last section. The
        // expected text is the sound keys and the blank line that closes a section; for a row
        // without such keys it is the blank line alone.
        EXPECT_EQ(text.substr(at + head.size()), crlf(row.written + "\n")) << row.name;
    }
}

// An auto-dismiss time out of range is reported but kept: the file is written
// back as it was.
TEST_F(SavedFile, AnAutoDismissTimeOutOfRangeIsKept)
{
    SetNow(At(Mon, 7, 50));
    TMemIniFile ini{std::string()};
    // There is no AlarmCount, so both sections are found by their names. One value lies just above
    // the range of 0 to 3599 and the other below it.
    ini.SetText("[Alarm.1]\nAutoDismiss=1\nDismiss=3600\n[Alarm.2]\nAutoDismiss=1\nDismiss=-20\n");
    startAndExit(ini);
    // The default of 0 differs from both expected values, so a key dropped by the save would fail
    // here too.
    EXPECT_EQ(ini.ReadInteger("Alarm.1", "Dismiss", 0), 3600);
    EXPECT_EQ(ini.ReadInteger("Alarm.2", "Dismiss", 0), -20);
}

// ---------------------------------------------------------------------------
// The first-run alarm

TEST_F(SavedFile, FirstRunAlarmIsResetFromNow)
{
    const struct {
        const char *name;
        // The ring is one interval ahead if that falls inside the window: 07:50 + 15 minutes =
        // 08:05, although the window itself opens at 08:00. Friday 17:30 leads past the end at
        // 17:00, so the next working day's start is taken.
        TDateTime now, next;
    } rows[] = {
        {"Monday before its window", At(Mon, 7, 50), At(Mon, 8, 5)},
        {"Monday inside its window", At(Mon, 12, 1), At(Mon, 12, 16)},
        {"Friday after its window", At(Fri, 17, 30), At(NextMon, 8, 0)},
    };
    for (const auto &row : rows) {
        // Must come before FirstRunAlarm, which works out the next ring while it makes the alarm.
        SetNow(row.now);
        const std::unique_ptr<TAlarmSetting> alarm = FirstRunAlarm();
        // The summary checks times, weekdays, message and interval in a single text, and it is the
        // same in all rows because none of them depends on the current time.
        EXPECT_EQ(alarm->Summary(), "From 8:00am to 5:00pm on MTWTF, \"Time to stretch\" every 15 minutes")
            << row.name;
        EXPECT_TRUE(alarm->ShowDialog) << row.name;
        EXPECT_EQ(Show(alarm->NextTime), Show(row.next)) << row.name;
    }
}

} // namespace

// The file read again while the program runs: the list takes the new alarms,
// and an alarm read from the section of an item keeps that item's id and its
// hold (a ring of it is out), so that what refers to it finds it again; an
// alarm from a section no item had is new, an item whose section is gone
// goes, and an alarm being made (a draft) stays. A save numbers the sections
// in the list's order.
TEST(ReadAgain, AlarmsKeepTheirIdsBySection)
{
    // These tests have no clock fixture, so each has a TestClock of its own. This one stays at
    // Monday 2 June 2025, 06:00, and has to live as long as alarms are being loaded.
    const TestClock clock(EncodeDateTime(SystemTime{2025, 6, 2, 6, 0, 0, 0}));
    TMemIniFile first("");
    first.SetText(crlf("[Application]\nAlarmCount=3\n"
                       "[Alarm.1]\nMessage=Wake up\n[Alarm.2]\nMessage=Bus\n[Alarm.3]\nMessage=Gone\n"));
    TAlarmList list;
    // Alarms is a member of a temporary, so it is moved into the list without std::move.
    list.AddAll(LoadSettings(first).Alarms);
    // Looks an item up by its message, since an index may change with Replace. The messages in
    // this test are all different, so the first match is the right one.
    auto idOf = [&list](const std::string &message) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Alarm(i)->Message == message)
                return list.Id(i);
        // The type is spelled out because the return statements of a lambda without a declared
        // type must agree exactly. The checks below take 0 to mean that no item has the message.
        return uint64_t(0);
    };
    auto numberOf = [&list](const std::string &message) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Alarm(i)->Message == message)
                return list.FileNumber(i);
        // Here -1 and not 0 means not found: 0 is a real answer, the file number of a draft.
        return int64_t(-1);
    };
    EXPECT_EQ(numberOf("Bus"), 2);
    // The ids are taken before the second file is read. Afterwards this item is called "Wake up
    // later" and could not be found by its old message.
    const uint64_t wakeUp = idOf("Wake up");
    const uint64_t bus = idOf("Bus");
    list.SetHeld(list.IndexOfId(bus), true);
    // The index is good only until the list changes, so the draft is followed by its id from here
    // on.
    const int draft = list.Add(std::make_unique<TAlarmSetting>());
    list.SetDraft(draft, true);
    const uint64_t draftId = list.Id(draft);

    TMemIniFile again("");
    // Alarm.1 has a new message, Alarm.2 is unchanged, Alarm.3 is gone and Alarm.4 is new, so one
    // Replace goes through each of the cases.
    again.SetText(crlf("[Application]\nAlarmCount=4\n"
                       "[Alarm.1]\nMessage=Wake up later\n[Alarm.2]\nMessage=Bus\n[Alarm.4]\nMessage=New\n"));
    LoadedSettings loaded = LoadSettings(again);
    ASSERT_EQ(loaded.Alarms.size(), 3u); // Alarm.3 is missing now
    // Items are matched by the number of the section they were read from. Matching by message
    // would lose the first alarm, whose message has changed.
    list.Replace(std::move(loaded.Alarms));

    EXPECT_EQ(idOf("Wake up later"), wakeUp);
    EXPECT_EQ(idOf("Bus"), bus);
    EXPECT_TRUE(list.Held(list.IndexOfId(bus)));
    // The hold stays with the item that had it and does not spread to others taken from the same
    // file.
    EXPECT_FALSE(list.Held(list.IndexOfId(wakeUp)));
    EXPECT_EQ(idOf("Gone"), 0u);
    EXPECT_NE(idOf("New"), 0u);
    // A new alarm must not take over the id of the draft, which has no section and so nothing in
    // the file to be matched with.
    EXPECT_NE(idOf("New"), draftId);
    EXPECT_EQ(numberOf("New"), 4);
    // Stops here if the draft is gone, because the next line uses the index this lookup gives.
    ASSERT_GE(list.IndexOfId(draftId), 0);
    EXPECT_TRUE(list.Draft(list.IndexOfId(draftId)));
    // Three alarms from the file and the draft.
    EXPECT_EQ(list.Count(), 4);

    // Does the numbering of a save without writing a file. Numbers given by the first file no
    // longer count: the alarm read from Alarm.4 becomes 3 if it is the last of the three.
    list.NumberAsSaved();
    // expected goes up only for items that are not drafts, because the other branch of the
    // conditional is not evaluated. The numbers must therefore run 1, 2, 3 without a gap, wherever
    // the draft stands in the list.
    for (int i = 0, expected = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.FileNumber(i), list.Draft(i) ? 0 : ++expected) << describe(*list.Alarm(i), true);
}

// A file read again computes every alarm's next ring from now. An alarm whose
// schedule is unchanged keeps the ring it had: a repeating alarm keeps its
// step (an edit elsewhere in the file at 08:29:50 must not move 08:30 to
// 08:44:50), and a single alarm due this very moment still rings today.
TEST(ReadAgain, AnUnchangedScheduleKeepsItsNextRing)
{
    // Not const, as the rows below move it. At 08:15 the first load puts the ring one interval on,
    // at 08:30.
    TestClock clock(EncodeDateTime(SystemTime{2025, 6, 2, 8, 15, 0, 0}));
    const std::string every =
        "[Alarm.1]\nMessage=Stretch\nStartHour=8\nEndHour=17\nRepeating=1\nInterval=15\n";
    TMemIniFile first("");
    first.SetText(crlf("[Application]\nAlarmCount=1\n" + every));
    TAlarmList list;
    list.AddAll(LoadSettings(first).Alarms);
    // The rows below rest on this ring, so the test stops if it is not there.
    ASSERT_EQ(Show(list.Alarm(0)->NextTime), Show(At(0, 8, 30)));

    const struct {
        const char *name;
        std::string section;
        // Written as Show prints it. With the step changed to 10 minutes the old ring is given up
        // and the new one counts from now, seconds included: 08:29:50 + 10 minutes = 08:39:50.
        const char *next;
    } rows[] = {
        {"only the window's place changed", every, "2025-06-02 08:30:00.000"},
        {"its message changed", "[Alarm.1]\nMessage=Walk\nStartHour=8\nEndHour=17\nRepeating=1\nInterval=15\n",
         "2025-06-02 08:30:00.000"},
        {"its step changed", "[Alarm.1]\nMessage=Stretch\nStartHour=8\nEndHour=17\nRepeating=1\nInterval=10\n",
         "2025-06-02 08:39:50.000"},
    };
    for (const auto &row : rows) {
        // Ten seconds before the pending ring. Counted afresh with the old step it would land on
        // 08:44:50, so a ring that was kept and one that was recomputed cannot be confused.
        clock.Set(EncodeDateTime(SystemTime{2025, 6, 2, 8, 29, 50, 0}));
        TMemIniFile again("");
        again.SetText(crlf("[Application]\nAlarmCount=1\n[Clock]\nLeft=40\n" + row.section));
        // The new alarm already carries a ring computed at 08:29:50 when it arrives. Replace has
        // to compare its schedule with that of the item from the same section and put the older
        // ring back if they agree.
        list.Replace(LoadSettings(again).Alarms);
        EXPECT_EQ(Show(list.Alarm(0)->NextTime), row.next) << row.name;
        // Back to the first file's ring for the next row.
        list.Replace(LoadSettings(first).Alarms);
        // Set by hand because the clock still stands at 08:29:50. After a row that changed the
        // step, the first file's alarm counts as changed again and would ring at 08:44:50.
        list.Alarm(0)->NextTime = At(0, 8, 30);
    }
}
