// The list of alarms: its order, its check marks and the choice of the
// alarm the clock watches, at exact instants.

#include "ClockFixture.h"
#include "TAlarmList.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace zelk;
using namespace zelk::test;

namespace {

// Reset works out the next ring from the clock, so the test clock must be set before this is
// called: at Monday 7:00, single(8, 0) is due on Monday at 8:00.
std::unique_ptr<TAlarmSetting> single(int hour, int minute, TDays days = MondayToFriday)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->StartTime = EncodeTime(unsigned(hour), unsigned(minute), 0, 0);
    a->Days = days;
    a->Reset();
    return a;
}

// Days is left at its default, which the expected texts show as MTWTF. At Monday 7:00 the first
// ring is at 8:00, the start of the span.
std::unique_ptr<TAlarmSetting> repeating(const std::string &message)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->Repeating = true;
    a->StartTime = EncodeTime(8, 0, 0, 0);
    a->EndTime = EncodeTime(17, 0, 0, 0);
    a->Interval = 15;
    a->Message = message;
    a->Reset();
    return a;
}

std::vector<std::string> texts(const TAlarmList &list)
{
    std::vector<std::string> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back(list.Text(i));
    return result;
}

class AlarmList : public ClockFixture {
protected:
    // The base fixture starts at noon, when a morning alarm would already be past for the day. At
    // 7:00 the fixed times used below, from 7:30 on, still lie ahead on the same Monday.
    void SetUp() override
    {
        ClockFixture::SetUp();
        SetNow(At(Mon, 7, 0));
    }
    // The clock is a member of the base class, so it is in place before the list is built and
    // outlives it.
    TAlarmList list;
};

TEST_F(AlarmList, KeepsTheOrderOfTheTextsAsItemsAreAdded)
{
    list.Add(repeating("b"));
    list.Add(single(10, 0));
    list.Add(repeating("A"));
    list.Add(single(8, 0));
    list.Add(repeating("c"));
    list.Add(single(9, 30));
    // Texts compare alphabetically without regard to case, numbers by their
    // value: "At ..." sorts before "From ...", and 8:00am before 9:30am
    // before 10:00am.
    EXPECT_EQ(texts(list), (std::vector<std::string>{
                               "At 8:00am on 02 Jun 2025",
                               "At 9:30am on 02 Jun 2025",
                               "At 10:00am on 02 Jun 2025",
                               "From 8:00am to 5:00pm on MTWTF, \"A\" every 15 minutes",
                               "From 8:00am to 5:00pm on MTWTF, \"b\" every 15 minutes",
                               "From 8:00am to 5:00pm on MTWTF, \"c\" every 15 minutes",
                           }));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_FALSE(list.Checked(i)) << "a new item is unchecked";
}

TEST_F(AlarmList, AStoredItemKeepsItsPlaceAndLaterItemsGoWhereASearchPutsThem)
{
    list.Add(single(7, 30));
    list.Add(single(9, 0));
    // This is a copy, so the edits below do not touch the listed alarm until Store is called.
    TAlarmSetting edited = *list.Alarm(0);
    edited.Repeating = true;
    edited.StartTime = EncodeTime(8, 0, 0, 0);
    edited.EndTime = EncodeTime(17, 0, 0, 0);
    edited.Interval = 15;
    edited.Message = "Z";
    list.Store(0, edited);
    EXPECT_EQ(list.Text(0), "From 8:00am to 5:00pm on MTWTF, \"Z\" every 15 minutes");
    EXPECT_TRUE(list.Checked(0)) << "storing checks the item";
    EXPECT_EQ(list.Alarm(0)->NextTime, At(Mon, 8, 0)) << "and resets the alarm";
    EXPECT_EQ(list.Text(1), "At 9:00am on 02 Jun 2025") << "no other item moves";
    // After the store the list reads "From ...", "At 9:00am ...", which is out of order. Both
    // texts sort after "At 8:00am ...", so the search still ends at 0.
    EXPECT_EQ(list.Add(single(8, 0)), 0);
}

// Loading many alarms at once orders them exactly as adding them one by one
// would, equal texts in the order they came, each with its check mark.
TEST_F(AlarmList, AddingAllAtOnceOrdersAsAddingOneByOne)
{
    // Each list takes over the alarms it is given, so the test keeps functions and calls each one
    // twice to get two equal but separate alarms.
    std::vector<std::function<std::unique_ptr<TAlarmSetting>()>> makers = {
        [] { return repeating("b"); },   [] { return single(10, 0); }, [] { return repeating("A"); },
        [] { return single(9, 0); },     [] { return single(9, 0); },  [] { return repeating("a"); },
        [] { return single(8, 0); },     [] { return repeating("b"); }};
    TAlarmList oneByOne;
    std::vector<TAlarmList::Loaded> all;
    std::vector<const TAlarmSetting *> loadedAlarms;
    for (std::size_t i = 0; i < makers.size(); ++i) {
        // The index from Add is used at once, because a later Add may shift it. Items 0, 3 and 6
        // are checked, so of the two "b" alarms and of the two 9:00am alarms only the first is
        // checked, and swapping equal texts would show in the marks.
        oneByOne.SetChecked(oneByOne.Add(makers[i]()), i % 3 == 0);
        auto alarm = makers[i]();
        // The address is noted before the pointer is moved away. The search below relies on the
        // list holding these same objects.
        loadedAlarms.push_back(alarm.get());
        all.push_back({std::move(alarm), i % 3 == 0});
    }
    list.AddAll(std::move(all));
    ASSERT_EQ(list.Count(), oneByOne.Count());
    EXPECT_EQ(texts(list), texts(oneByOne));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Checked(i), oneByOne.Checked(i)) << "item " << i;
    // The two 9:00am alarms keep the order they came in.
    const auto first = std::find(loadedAlarms.begin(), loadedAlarms.end(), list.Alarm(list.InsertionIndex("At 9:00am on 02 Jun 2025") - 2));
    // InsertionIndex gives the place after equal texts. With 8:00am at 0 and the 9:00am alarms at
    // 1 and 2 it returns 3, so the pair is found at 3 - 2 and 3 - 1.
    const auto second = std::find(loadedAlarms.begin(), loadedAlarms.end(), list.Alarm(list.InsertionIndex("At 9:00am on 02 Jun 2025") - 1));
    // The iterators stand for places in loading order, here 3 and 4.
    EXPECT_LT(first, second);
}

TEST_F(AlarmList, IdenticalTextsAreTwoItemsInTheOrderTheyCame)
{
    // The pointer is compared after another Add, so this also checks that an insertion leaves
    // earlier alarms at their addresses.
    TAlarmSetting *first = list.Alarm(list.Add(single(9, 0)));
    TAlarmSetting *second = list.Alarm(list.Add(single(9, 0)));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Alarm(0), first);
    EXPECT_EQ(list.Alarm(1), second);
}

struct SelectCase {
    const char *name;
    // A function rather than a ready list, so that the alarms are made after the test has set the
    // clock.
    std::function<void(TAlarmList &)> fill;
    // The index counts in sorted order once every item is in, not in the order of adding.
    int expected; // index of CurrentAlarm, -1 for none
    TDateTime expectedNext = 0;
};

// GoogleTest finds this by argument type and prints the name for a row instead of its raw bytes.
void PrintTo(const SelectCase &c, std::ostream *os)
{
    *os << c.name;
}

class Select : public ClockFixtureWithParam<SelectCase> {};

TEST_P(Select, ChoosesTheEnabledAlarmDueFirst)
{
    // This fixture does not derive from AlarmList, so it would otherwise run at the noon start of
    // ClockFixture.
    SetNow(At(Mon, 7, 0));
    TAlarmList list;
    GetParam().fill(list);
    list.SelectNextAlarm();
    if (GetParam().expected < 0) {
        EXPECT_EQ(list.CurrentAlarm, nullptr);
    } else {
        // An assertion, not an expectation: a null CurrentAlarm ends the test here, before the
        // next line reads through it.
        ASSERT_EQ(list.CurrentAlarm, list.Alarm(GetParam().expected));
        EXPECT_EQ(Show(list.CurrentAlarm->NextTime), Show(GetParam().expectedNext));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Select,
    ::testing::Values(
        SelectCase{"no alarm", [](TAlarmList &) {}, -1},
        SelectCase{"only unchecked alarms", [](TAlarmList &l) { l.Add(single(8, 0)); }, -1},
        SelectCase{"the earlier of two",
                   [](TAlarmList &l) {
                       l.SetChecked(l.Add(single(10, 0)), true);
                       l.SetChecked(l.Add(repeating("from 8:00am")), true); // "From ..." sorts after "At ..."
                   },
                   1, At(Mon, 8, 0)},
        SelectCase{"a tie goes to the higher item",
                   [](TAlarmList &l) {
                       l.SetChecked(l.Add(single(9, 0)), true);
                       // The equal text goes in after the first, so 0 is the alarm added first. A
                       // choice that gave way on equal times would yield 1.
                       l.SetChecked(l.Add(single(9, 0)), true);
                   },
                   0, At(Mon, 9, 0)},
        SelectCase{"an earlier unchecked alarm does not count",
                   [](TAlarmList &l) {
                       l.SetChecked(l.Add(single(10, 0)), true);
                       // This goes in at 0 and pushes the 10:00 alarm to 1, so the check mark set
                       // a line earlier has to move with its item.
                       l.Add(single(7, 30));
                   },
                   1, At(Mon, 10, 0)},
        SelectCase{"a next time of exactly now is kept and chosen",
                   [](TAlarmList &l) {
                       const int i = l.Add(single(9, 0));
                       l.SetChecked(i, true);
                       l.SetNextTime(i, At(Mon, 7, 0));
                   },
                   0, At(Mon, 7, 0)},
        // Choosing moves nothing on: an alarm whose time has passed is due,
        // and only the clock's tick, which rings it, moves it on.
        SelectCase{"a time one millisecond past is chosen as it stands",
                   [](TAlarmList &l) {
                       l.SetChecked(l.Add(single(8, 0)), true);
                       const int i = l.Add(single(9, 0));
                       l.SetChecked(i, true);
                       l.SetNextTime(i, At(Mon, 6, 59, 59, 999));
                   },
                   1, At(Mon, 6, 59, 59, 999)},
        SelectCase{"an alarm with no weekday is never chosen",
                   [](TAlarmList &l) {
                       const int never = l.Add(single(7, 30));
                       // The alarm keeps its next time of 7:30, which is earlier than 9:00, so
                       // only the missing weekdays can rule it out.
                       l.Alarm(never)->Days = 0;
                       l.SetChecked(never, true);
                       l.SetChecked(l.Add(single(9, 0)), true);
                   },
                   1, At(Mon, 9, 0)},
        SelectCase{"a held alarm and a draft are left out",
                   [](TAlarmList &l) {
                       // Both this alarm and the draft are checked and due before 9:00, so nothing
                       // but their flags keeps them from being chosen.
                       const int held = l.Add(single(7, 10));
                       l.SetChecked(held, true);
                       l.SetHeld(held, true);
                       const int draft = l.Add(single(7, 20));
                       l.SetChecked(draft, true);
                       l.SetDraft(draft, true);
                       l.SetChecked(l.Add(single(9, 0)), true);
                   },
                   2, At(Mon, 9, 0)}));

TEST_F(AlarmList, ChoosingMovesNoAlarmOn)
{
    TAlarmSetting *off = list.Alarm(list.Add(single(9, 0)));
    TAlarmSetting *on = list.Alarm(list.Add(single(10, 0)));
    // Both next times lie before the clock's 7:00, so a choice that moved overdue alarms on would
    // change them.
    list.SetNextTime(list.IndexOf(off), At(Mon, 6, 0));
    list.SetChecked(list.IndexOf(on), true);
    list.SetNextTime(list.IndexOf(on), At(Mon, 6, 30));
    list.SelectNextAlarm();
    EXPECT_EQ(list.CurrentAlarm, on);
    // Checking an alarm must make the list choose afresh: 6:00 now comes before the 6:30 of the
    // alarm chosen so far.
    list.SetChecked(list.IndexOf(off), true);
    list.SelectNextAlarm();
    EXPECT_EQ(list.CurrentAlarm, off);
    EXPECT_EQ(off->NextTime, At(Mon, 6, 0));
    EXPECT_EQ(on->NextTime, At(Mon, 6, 30));
}

TEST_F(AlarmList, RemovingTheCurrentAlarmLetsGoOfItFirst)
{
    list.SetChecked(list.Add(single(8, 0)), true);
    list.SetChecked(list.Add(single(9, 0)), true);
    list.SelectNextAlarm();
    ASSERT_EQ(list.CurrentAlarm, list.Alarm(0));
    list.Remove(0);
    // Removal picks no successor. The choice stays empty until the next SelectNextAlarm, though
    // the 9:00 alarm, now at 0, is ready.
    EXPECT_EQ(list.CurrentAlarm, nullptr);
    list.SelectNextAlarm();
    EXPECT_EQ(list.CurrentAlarm, list.Alarm(0));
    EXPECT_EQ(list.Alarm(0)->NextTime, At(Mon, 9, 0));
}

TEST_F(AlarmList, ResetEnabledMovesOnlyTheCheckedAlarms)
{
    const int on = list.Add(single(8, 0));
    list.SetChecked(on, true);
    list.SetNextTime(on, At(Tue, 8, 0));
    // The 9:00 text sorts after the 8:00 one, so the index held in "on" stays right.
    const int off = list.Add(single(9, 0));
    list.SetNextTime(off, At(Tue, 9, 0));
    list.ResetEnabled(Now());
    EXPECT_EQ(list.Alarm(on)->NextTime, At(Mon, 8, 0));
    EXPECT_EQ(list.Alarm(off)->NextTime, At(Tue, 9, 0));
}

// What a scan of the whole list chooses, without any shortcut.
const TAlarmSetting *referenceChoice(const TAlarmList &list)
{
    const TAlarmSetting *chosen = nullptr;
    for (int i = 0; i < list.Count(); ++i) {
        const TAlarmSetting *alarm = list.Alarm(i);
        if (!list.Checked(i) || list.Held(i) || list.Draft(i) || !alarm->HasDays())
            continue;
        // Only a strictly earlier time replaces the choice, so a tie stays with the higher item,
        // as the list itself must decide.
        if (!chosen || chosen->NextTime > alarm->NextTime)
            chosen = alarm;
    }
    return chosen;
}

// The choice is kept between ticks when nothing can have changed it; a day
// of ticks with every kind of change in between must choose as a full scan
// does, tick by tick.
TEST_F(AlarmList, KeepingTheChoiceBetweenTicksChoosesAsAFullScanDoes)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(20250602);
    // Gives 0 to n - 1, so n must not be zero. Removal below stops at ten items, which keeps
    // Count() a valid argument.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int i = 0; i < 40; ++i) {
        const int index = i % 3 == 0 ? list.Add(repeating(std::to_string(i))) : list.Add(single(pick(24), pick(60)));
        // About three in four alarms start out checked.
        list.SetChecked(index, pick(4) != 0);
    }
    TDateTime now = At(Mon, 0, 0);
    uint64_t ticks = 0;
    // Three days in steps of 1 to 300 seconds. The ticks are counted apart from the seconds, for
    // the comparison with the scans at the end.
    for (int tick = 0; tick < 3 * 86400; tick += 1 + pick(300), ++ticks) {
        // Worked out from the start each time, so rounding errors do not add up. Tick 43200 adds
        // 0.5 and gives Monday noon.
        now = AddX(At(Mon, 0, 0), double(tick) / 86400);
        SetNow(now);
        // Values 5 to 11 change nothing, so about seven ticks in twelve are free of outside
        // changes and give the list a chance to keep its choice.
        switch (pick(12)) {
        case 0:
            list.SetChecked(pick(list.Count()), pick(2) != 0);
            break;
        case 1:
            // Half a second ahead is not yet due at this tick but is past at the next, which comes
            // at least a second later.
            list.SetNextTime(pick(list.Count()), AddX(now, 0.5 / 86400));
            break;
        case 2:
            if (list.CurrentAlarm)
                list.ResetAlarm(list.CurrentAlarm, now);
            break;
        case 3:
            if (list.Count() > 10)
                list.Remove(pick(list.Count()));
            break;
        case 4:
            // The new alarm is unchecked, so it cannot be chosen until case 0 happens to check it.
            list.Add(single(pick(24), pick(60)));
            break;
        default:
            break;
        }
        // Taken after the random change and before the choice, so any difference found below comes
        // from SelectNextAlarm.
        std::vector<TDateTime> before;
        for (int i = 0; i < list.Count(); ++i)
            before.push_back(list.Alarm(i)->NextTime);
        list.SelectNextAlarm();
        ASSERT_EQ(list.CurrentAlarm, referenceChoice(list)) << "at " << Show(now);
        for (int i = 0; i < list.Count(); ++i)
            ASSERT_EQ(list.Alarm(i)->NextTime, before[std::size_t(i)]) << "alarm " << i << " at " << Show(now);
        // The clock's tick moves on what rang.
        for (int i = 0; i < list.Count(); ++i)
            if (list.Checked(i) && now > list.Alarm(i)->NextTime) {
                list.Alarm(i)->MoveOnAfterRing(now);
                // MoveOnAfterRing works on the alarm directly, without going through the list, so
                // the list must be told that its kept choice may no longer hold.
                list.Changed();
            }
    }
    // With 1700 ticks, for example, fewer than 1275 scans are allowed. Without this check, a list
    // that scanned at every tick would pass too.
    EXPECT_LT(list.ScanCount(), ticks * 3 / 4) << "the choice was kept on quiet ticks";
}

} // namespace
