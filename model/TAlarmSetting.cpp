#include "TAlarmSetting.h"

#include "Errors.h"
#include "MemIniFile.h"
#include "Wording.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace zelk {

const std::array<std::string, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

namespace {

// The weekdays in the order the settings file lists them, Monday first.
constexpr int FileDayOrder[7] = {1, 2, 3, 4, 5, 6, 0};

TDays dayBit(int weekday)
{
    return TDays(1u << weekday);
}

// An interval of minutes as a fraction of a day.
TDateTime intervalStep(int32_t minutes)
{
    return static_cast<TDateTime>(static_cast<long double>(int64_t(minutes) * 60000) / MSecsPerDay);
}

// A moment's date and time of day, each encoded as the clock's reading of
// that moment would be, so that a computation from a given instant and one
// from the clock agree to the last bit.
struct Split {
    TDateTime date;
    TDateTime time;
};

Split split(TDateTime when)
{
    const DateTimeParts p = DecodeDateTime(when);
    return {EncodeDate(p.Year, p.Month, p.Day),
            EncodeTime(unsigned(p.Hour), unsigned(p.Minute), unsigned(p.Second), unsigned(p.Millisecond))};
}

std::string dayList(TDays days, const Wording &words)
{
    const int count = std::popcount(unsigned(days & 0x7F));
    if (count == 0)
        return words.translate("TAlarmSetting", "<never>", "no weekday chosen");
    const Wording::DayForm form = count <= 2   ? Wording::DayForm::Whole
                                  : count <= 4 ? Wording::DayForm::Short
                                               : Wording::DayForm::Letter;
    std::string list;
    for (int day = 0; day < 7; ++day) {
        if (!(days & dayBit(day)))
            continue;
        if (form != Wording::DayForm::Letter && !list.empty())
            list += ", ";
        list += words.DayName(day, form);
    }
    return list;
}

} // namespace

void TAlarmSetting::SetStartTime(TDateTime value)
{
    StartTime = value;
    Recalculate();
}

void TAlarmSetting::SetEndTime(TDateTime value)
{
    EndTime = value;
    Recalculate();
}

void TAlarmSetting::SetInterval(int32_t value)
{
    Interval = value < 1 ? 1 : (value > 600 ? 600 : value);
    Recalculate();
}

void TAlarmSetting::SetDays(TDays value)
{
    Days = value;
    Recalculate();
}

void TAlarmSetting::SetPicture(const std::string &value)
{
    Picture = value;
}

void TAlarmSetting::SetAutoDismiss(bool value)
{
    AutoDismiss = value;
}

void TAlarmSetting::Recalculate()
{
    // One reading of the clock, so today, the time of day and now agree.
    Recalculate(EncodeDateTime(Clock::Read()));
}

void TAlarmSetting::Recalculate(TDateTime now)
{
    if (Repeating) {
        // A pending occurrence at most one interval ahead stands, so that the
        // setters and the file reader do not push it further out; but only on
        // a day the alarm has. Loading computes a first occurrence with the
        // days a new alarm starts with, before the file's days are read.
        if (!(now > NextTime) && AddX(now, intervalStep(Interval)) >= NextTime && (Days & dayBit(DayOfWeek(NextTime))))
            return;
    }
    NextTime = occurrenceAfter(now);
}

TDateTime TAlarmSetting::occurrenceAfter(TDateTime now) const
{
    const auto [today, timeNow] = split(now);

    TDateTime candidate;
    if (Repeating) {
        // Not reduced to a time of day: past midnight it stays above 1.
        candidate = AddX(timeNow, intervalStep(Interval));
        if (EndTime >= StartTime) {
            if (candidate > EndTime)
                candidate = AddX(StartTime, 1);
            else if (candidate < StartTime)
                candidate = StartTime;
        } else if (!(candidate <= EndTime) && !(candidate >= StartTime)) {
            // Between the end of one night's window and the start of the next.
            candidate = StartTime;
        }
    } else {
        candidate = StartTime;
        if (timeNow > StartTime)
            candidate = AddX(StartTime, 1);
    }

    TDateTime next = AddX(today, candidate);
    const TDateTime candidateDay = split(next).date;
    for (int tries = 0; tries < 7; ++tries) {
        if (Days & dayBit(DayOfWeek(next)))
            break;
        next = AddX(next, 1);
    }
    // A working day's rings begin at the window's start: a repeating alarm
    // whose window lies within one day, moved on to a later day of its
    // weekdays, rings first when that day's window opens, not at the time
    // of day it happened to be counted to.
    if (Repeating && EndTime >= StartTime && HasDays()) {
        const TDateTime day = split(next).date;
        if (day > candidateDay)
            next = AddX(day, StartTime);
    }
    return next;
}

void TAlarmSetting::Reset()
{
    Reset(EncodeDateTime(Clock::Read()));
}

void TAlarmSetting::Reset(TDateTime now)
{
    NextTime = split(now).date;
    Recalculate(now);
}

void TAlarmSetting::Restart(TDateTime now)
{
    Reset(now);
    if (!Repeating)
        return;
    // Reset counts one interval on from now, which for a moment just before
    // the window opens lies inside it, off the step the opening sets.
    TDateTime opening = AddX(split(now).date, StartTime);
    if (opening < now)
        opening = AddX(opening, 1);
    if (opening < NextTime && (Days & dayBit(DayOfWeek(opening))))
        NextTime = opening;
}

void TAlarmSetting::MoveOnAfterRing(TDateTime now)
{
    if (Repeating) {
        const TDateTime next = occurrenceAfter(NextTime);
        if (next > now) {
            NextTime = next;
            return;
        }
    }
    NextTime = occurrenceAfter(now);
}

bool TAlarmSetting::IsDue() const
{
    return Now() > NextTime;
}

bool TAlarmSetting::InWindow(TDateTime when) const
{
    if (!Repeating)
        return true;
    const TDateTime time = split(when).time;
    if (EndTime >= StartTime)
        return time >= StartTime && time <= EndTime;
    return time >= StartTime || time <= EndTime;
}

std::string TAlarmSetting::Summary() const
{
    return Summary(Words());
}

std::string TAlarmSetting::Summary(const Wording &words) const
{
    if (Repeating) {
        //: An alarm in the list: its window of the day, its weekdays, its
        //: message and its interval.
        return WithArgs(
            words.translate("TAlarmSetting", "From %1 to %2 on %3, \"%4\" every %n minutes", nullptr, int(Interval)),
            {words.TimeOfDay(StartTime), words.TimeOfDay(EndTime), dayList(Days, words), Message});
    }
    // With no weekday the alarm never rings: a date would promise a ring.
    //: An alarm in the list: its time, and the date of its next ring (or its
    //: weekdays when it has none).
    return WithArgs(words.translate("TAlarmSetting", "At %1 on %2"),
                    {words.TimeOfDay(NextTime), HasDays() ? words.Date(NextTime) : dayList(Days, words)});
}

void TAlarmSetting::LoadFromIni(const TMemIniFile &ini, const std::string &section)
{
    loadFromIni(ini, section, nullptr);
}

std::string TAlarmSetting::LoadFromIniLenient(const TMemIniFile &ini, const std::string &section)
{
    std::string error;
    loadFromIni(ini, section, &error);
    return error;
}

void TAlarmSetting::loadFromIni(const TMemIniFile &ini, const std::string &section, std::string *timeError)
{
    // Hours and minutes are taken as 16-bit unsigned values, so -1 is out of range.
    auto readTime = [&](const char *hourKey, const char *minuteKey) {
        const auto hour = uint16_t(ini.ReadInteger(section, hourKey, 8));
        const auto minute = uint16_t(ini.ReadInteger(section, minuteKey, 0));
        try {
            return EncodeTime(hour, minute, 0, 0);
        } catch (const EConvertError &error) {
            // Say where the bad value stands, and as the file spells it, so
            // that the user can find and mend it. The text ends in a full stop
            // of its own: the error report adds one only after a character
            // that sorts after it, and ")" does not.
            const char *key = hour >= 24 ? hourKey : minuteKey;
            const std::string message =
                WithArgs(translate("TAlarmSetting", "%1 (section \"%2\", key \"%3\" holds %4)."),
                         {error.Message(), section, key, ini.ReadString(section, key, std::string())});
            if (!timeError)
                throw EConvertError(message);
            const TDateTime fallback = EncodeTime(8, 0, 0, 0);
            // What became of the alarm, and how to put it right: the value
            // stays in the file until the next save writes the default.
            if (timeError->empty()) {
                const std::string fix =
                    hourKey == std::string_view("StartHour")
                        ? translate("TAlarmSetting", "That alarm now starts at its default time, %1; correct the "
                                                     "value in the file, or edit the alarm.")
                        : translate("TAlarmSetting", "That alarm now ends at its default time, %1; correct the "
                                                     "value in the file, or edit the alarm.");
                *timeError = message + " " + WithArgs(fix, {Words().TimeOfDay(fallback)});
            }
            return fallback;
        }
    };

    SetStartTime(readTime("StartHour", "StartMinute"));
    SetEndTime(readTime("EndHour", "EndMinute"));
    Repeating = ini.ReadBool(section, "Repeating", true);
    SetInterval(ini.ReadInteger(section, "Interval", 15));
    Message = ini.ReadString(section, "Message", "Alarm");
    Dismiss = ini.ReadInteger(section, "Dismiss", 120);
    SetPicture(ini.ReadString(section, "Picture", "Alarm.bmp"));
    SetAutoDismiss(ini.ReadBool(section, "AutoDismiss", false));
    SoundFile = ini.ReadString(section, "SoundFile", std::string());
    PlaySound = ini.ReadBool(section, "PlaySound", false);
    ShowDialog = ini.ReadBool(section, "ShowDialog", true);
    RepeatSound = ini.ReadBool(section, "RepeatSound", false);
    SoundVolume = std::clamp(ini.ReadInteger(section, "SoundVolume", 100), MinSoundVolume, MaxSoundVolume);
    SoundFadeIn = std::clamp(ini.ReadInteger(section, "SoundFadeIn", 0), 0, MaxSoundFadeIn);
    WakeComputer = ini.ReadBool(section, "WakeComputer", false);
    for (int day : FileDayOrder) {
        const TDays bit = dayBit(day);
        const bool on = ini.ReadBool(section, "On" + DayNames[std::size_t(day)], (Days & bit) != 0);
        SetDays(on ? TDays(Days | bit) : TDays(Days & ~bit));
    }
}

void TAlarmSetting::SaveToIni(TMemIniFile &ini, const std::string &section) const
{
    const DateTimeParts start = DecodeDateTime(StartTime);
    const DateTimeParts end = DecodeDateTime(EndTime);
    ini.WriteInteger(section, "StartHour", start.Hour);
    ini.WriteInteger(section, "StartMinute", start.Minute);
    ini.WriteInteger(section, "EndHour", end.Hour);
    ini.WriteInteger(section, "EndMinute", end.Minute);
    ini.WriteBool(section, "Repeating", Repeating);
    ini.WriteInteger(section, "Interval", Interval);
    ini.WriteString(section, "Message", Message);
    ini.WriteInteger(section, "Dismiss", Dismiss);
    ini.WriteString(section, "Picture", Picture);
    ini.WriteBool(section, "AutoDismiss", AutoDismiss);
    for (int day : FileDayOrder)
        ini.WriteBool(section, "On" + DayNames[std::size_t(day)], (Days & dayBit(day)) != 0);
    ini.WriteBool(section, "PlaySound", PlaySound);
    ini.WriteBool(section, "ShowDialog", ShowDialog);
    ini.WriteString(section, "SoundFile", SoundFile);
    // Written only once they are used, so that a file that never used them
    // stays as it was.
    if (RepeatSound || ini.ValueExists(section, "RepeatSound"))
        ini.WriteBool(section, "RepeatSound", RepeatSound);
    if (SoundVolume != 100 || ini.ValueExists(section, "SoundVolume"))
        ini.WriteInteger(section, "SoundVolume", SoundVolume);
    if (SoundFadeIn != 0 || ini.ValueExists(section, "SoundFadeIn"))
        ini.WriteInteger(section, "SoundFadeIn", SoundFadeIn);
    // Last, and only once used, so that a file that never used it is
    // written as before.
    if (WakeComputer || ini.ValueExists(section, "WakeComputer"))
        ini.WriteBool(section, "WakeComputer", WakeComputer);
}

void TAlarmSetting::LoadPicture(PictureTarget &target) const
{
    target.LoadFromFile(Picture);
}

} // namespace zelk
