#include "StoredSettings.h"

#include "MemIniFile.h"
#include "Wording.h"
#include "qzSTRING.h"

#include <algorithm>
#include <string_view>

namespace zelk {

namespace {

const std::string Section = "Application";
constexpr std::string_view AlarmPrefix = "Alarm.";

// The caption choices are radio groups of two items; nothing checked is -1.
constexpr int MinCaption = -1;
constexpr int MaxCaption = 1;
// The wait time's spinner.
constexpr int MinWaitTimeSeconds = 0;
constexpr int MaxWaitTimeSeconds = 100;
constexpr int DefaultSnooze = ApplicationOptions{}.Snooze;
constexpr int DefaultRingMinutes = ApplicationOptions{}.RingMinutes;

// A report names this many missing sections at most, then counts the rest.
constexpr std::size_t NamedMissing = 3;

std::string sectionName(const std::string &number)
{
    return std::string(AlarmPrefix) + number;
}

std::string checkKey(const std::string &number)
{
    return "Alarm" + number + "On";
}

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// Alarm section numbers are kept as the decimal digits of the name, so that
// no name is too long to count; shorter is smaller, and among numbers of one
// length the text orders them.
bool numberLess(const std::string &a, const std::string &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The numbers N of the "Alarm.N" sections the file holds (N written without
// leading zeros, as the program writes it), ascending, each once.
std::vector<std::string> alarmSectionNumbers(const TMemIniFile &ini)
{
    std::vector<std::string> numbers;
    for (const std::string &name : ini.SectionNames()) {
        if (name.size() <= AlarmPrefix.size() ||
            !qz::SameTextAscii(std::string_view(name).substr(0, AlarmPrefix.size()), AlarmPrefix))
            continue;
        const std::string_view digits = std::string_view(name).substr(AlarmPrefix.size());
        if (digits.front() == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        numbers.emplace_back(digits);
    }
    std::sort(numbers.begin(), numbers.end(), numberLess);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Whether an alarm section number is at most the count; a count is a 32-bit
// number, so a longer name is always past it.
bool withinCount(const std::string &number, int32_t count)
{
    return number.size() <= 10 && std::stoll(number) <= count;
}

// "The settings file lists 5 alarms, but the sections "Alarm.4" and
// "Alarm.5" are missing; those alarms are left out."
std::string missingSectionsText(int32_t count, int64_t missing, const std::vector<std::string> &named)
{
    const std::string lists = count == 1
                                  ? translate("StoredSettings", "1 alarm", "the settings file lists")
                                  : translate("StoredSettings", "%n alarms", "the settings file lists", int(count));
    if (missing == 1)
        return WithArgs(translate("StoredSettings", "The settings file lists %1, but the section %2 is missing; "
                                                    "that alarm is left out."),
                        {lists, quoted(named.front())});
    std::string names;
    const bool more = missing > int64_t(named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i == 0)
            names = quoted(named[i]);
        else if (i + 1 < named.size() || more)
            names += ", " + quoted(named[i]);
        else
            names = WithArgs(translate("StoredSettings", "%1 and %2", "the last two of a list of sections"),
                             {names, quoted(named[i])});
    }
    if (more)
        return WithArgs(translate("StoredSettings", "The settings file lists %1, but %2 of their sections are "
                                                    "missing (%3 and %4 more); those alarms are left out."),
                        {lists, std::to_string(missing), names, std::to_string(missing - int64_t(named.size()))});
    return WithArgs(translate("StoredSettings", "The settings file lists %1, but the sections %2 are missing; "
                                                "those alarms are left out."),
                    {lists, names});
}

// "The sound volume in section "Alarm.1", key "SoundVolume", is 150; it can
// be 1 to 100 percent, so that alarm plays at 100 percent."
std::string soundRangeText(const TMemIniFile &ini, const std::string &section, const TAlarmSetting &alarm)
{
    const int32_t volume = ini.ReadInteger(section, "SoundVolume", alarm.SoundVolume);
    if (volume != alarm.SoundVolume)
        return WithArgs(translate("StoredSettings", "The sound volume in section %1, key \"SoundVolume\", is %2; "
                                                    "it can be %3 to %4 percent, so that alarm plays at %5 percent."),
                        {quoted(section), std::to_string(volume), std::to_string(MinSoundVolume),
                         std::to_string(MaxSoundVolume), std::to_string(alarm.SoundVolume)});
    const int32_t fade = ini.ReadInteger(section, "SoundFadeIn", alarm.SoundFadeIn);
    if (fade != alarm.SoundFadeIn)
        return WithArgs(
            translate("StoredSettings", "The fade-in in section %1, key \"SoundFadeIn\", is %2; it can "
                                        "be 0 to %3 seconds, so that alarm fades in over %4 seconds."),
            {quoted(section), std::to_string(fade), std::to_string(MaxSoundFadeIn), std::to_string(alarm.SoundFadeIn)});
    return std::string();
}

std::string dismissText(const std::string &section, int32_t dismiss)
{
    return WithArgs(translate("StoredSettings", "The auto-dismiss time in section %1, key \"Dismiss\", is %2 "
                                                "seconds; it can be 0 to %3, so that alarm stays until it is closed."),
                    {quoted(section), std::to_string(dismiss), std::to_string(MaxDismiss)});
}

// "Line 7 of the settings file holds a zero byte (section "Alarm.1", key
// "Message"); that line is read only up to it."
std::string zeroByteText(const TMemIniFile &ini)
{
    const TMemIniFile::ZeroByteLine &first = *ini.FirstZeroByteLine();
    std::string where;
    if (!first.Section.empty())
        where = first.Key.empty()
                    ? WithArgs(translate("StoredSettings", " (section %1)", "where a zero byte is"),
                               {quoted(first.Section)})
                    : WithArgs(translate("StoredSettings", " (section %1, key %2)", "where a zero byte is"),
                               {quoted(first.Section), quoted(first.Key)});
    const std::string line = std::to_string(first.Number);
    const std::size_t more = ini.ZeroByteLines() - 1;
    if (more == 0)
        return WithArgs(translate("StoredSettings", "Line %1 of the settings file holds a zero byte%2; that line "
                                                    "is read only up to it."),
                        {line, where});
    if (more == 1)
        return WithArgs(translate("StoredSettings", "Line %1 of the settings file holds a zero byte%2, and so does "
                                                    "1 more line; each is read only up to its first zero byte."),
                        {line, where});
    return WithArgs(translate("StoredSettings",
                              "Line %1 of the settings file holds a zero byte%2, and so do %n more lines; each is "
                              "read only up to its first zero byte.",
                              nullptr, int(more)),
                    {line, where});
}

} // namespace

ApplicationOptions LoadOptions(const TMemIniFile &ini)
{
    ApplicationOptions options;
    options.ApplicationCaption =
        std::clamp(ini.ReadInteger(Section, "ApplicationCaption", options.ApplicationCaption), MinCaption, MaxCaption);
    options.WindowCaption =
        std::clamp(ini.ReadInteger(Section, "WindowCaption", options.WindowCaption), MinCaption, MaxCaption);
    options.AlarmInFront = ini.ReadBool(Section, "AlarmInFront", true);
    options.AlarmAgressive = ini.ReadBool(Section, "AlarmAgressive", true);
    options.MinimizeToTray = ini.ReadBool(Section, "MinimizeToTray", true);
    options.WaitTime = ini.ReadBool(Section, "WaitTime", true);
    // The spinner takes its position as a 16-bit number before it holds it
    // in its range.
    options.WaitTimeSeconds = std::clamp(int(static_cast<int16_t>(ini.ReadInteger(Section, "WaitTimeSeconds", 3))),
                                         MinWaitTimeSeconds, MaxWaitTimeSeconds);
    options.Snooze = std::clamp(ini.ReadInteger(Section, "Snooze", DefaultSnooze), MinSnooze, MaxSnooze);
    options.NotifyDesktop = ini.ReadBool(Section, "NotifyDesktop", true);
    options.RingMinutes =
        std::clamp(ini.ReadInteger(Section, "RingMinutes", DefaultRingMinutes), MinRingMinutes, MaxRingMinutes);
    return options;
}

LoadedSettings LoadSettings(const TMemIniFile &ini)
{
    LoadedSettings loaded;
    loaded.Options = LoadOptions(ini);
    if (ini.FirstZeroByteLine())
        loaded.Problems.push_back(zeroByteText(ini));

    std::vector<std::string> numbers = alarmSectionNumbers(ini);
    // Anything but a count of 0 or more says nothing about which alarms there
    // are: then every alarm section counts.
    const int32_t count = ini.ReadInteger(Section, "AlarmCount", -1);
    if (count >= 0) {
        // Sections past the count are those of alarms removed earlier.
        numbers.erase(std::find_if(numbers.begin(), numbers.end(),
                                   [count](const std::string &number) { return !withinCount(number, count); }),
                      numbers.end());
        const int64_t missing = int64_t(count) - int64_t(numbers.size());
        if (missing > 0) {
            std::vector<std::string> named;
            auto present = numbers.begin();
            for (int64_t n = 1; n <= count && named.size() < NamedMissing; ++n) {
                const std::string number = std::to_string(n);
                if (present != numbers.end() && *present == number)
                    ++present;
                else
                    named.push_back(sectionName(number));
            }
            loaded.Problems.push_back(missingSectionsText(count, missing, named));
        }
    } else {
        loaded.FirstRun = numbers.empty() && !ini.ValueExists(Section, "AlarmCount");
    }
    if (numbers.size() > std::size_t(MaxAlarmCount)) {
        loaded.Problems.push_back(WithArgs(
            translate("StoredSettings", "The settings file holds %1 alarms, but at most %2 can be kept; those after "
                                        "section %3 are left out."),
            {std::to_string(numbers.size()), std::to_string(MaxAlarmCount),
             quoted(sectionName(numbers[MaxAlarmCount - 1]))}));
        numbers.resize(MaxAlarmCount);
    }

    // An alarm whose time cannot be made keeps that time's default and the
    // rest of the file is still read, so that no alarm is lost at the next
    // exit. One report names the first of each fault.
    std::string timeProblem;
    std::string dismissProblem;
    std::string soundProblem;
    loaded.Alarms.reserve(numbers.size());
    for (const std::string &number : numbers) {
        const std::string section = sectionName(number);
        auto alarm = std::make_unique<TAlarmSetting>();
        const std::string error = alarm->LoadFromIniLenient(ini, section);
        if (timeProblem.empty())
            timeProblem = error;
        if (dismissProblem.empty() && alarm->AutoDismiss && (alarm->Dismiss < 0 || alarm->Dismiss > MaxDismiss))
            dismissProblem = dismissText(section, alarm->Dismiss);
        if (soundProblem.empty())
            soundProblem = soundRangeText(ini, section, *alarm);
        // A number too long for 64 bits names no section a save writes.
        loaded.Alarms.push_back({std::move(alarm), ini.ReadBool(Section, checkKey(number), true),
                                 number.size() <= 18 ? std::stoll(number) : 0});
    }
    for (std::string *problem : {&timeProblem, &dismissProblem, &soundProblem})
        if (!problem->empty())
            loaded.Problems.push_back(std::move(*problem));
    return loaded;
}

void SaveSettings(TMemIniFile &ini, const ApplicationOptions &options, const TAlarmList &alarms)
{
    ini.WriteInteger(Section, "ApplicationCaption", options.ApplicationCaption);
    ini.WriteInteger(Section, "WindowCaption", options.WindowCaption);
    ini.WriteBool(Section, "AlarmInFront", options.AlarmInFront);
    ini.WriteBool(Section, "AlarmAgressive", options.AlarmAgressive);
    ini.WriteBool(Section, "MinimizeToTray", options.MinimizeToTray);
    ini.WriteBool(Section, "WaitTime", options.WaitTime);
    ini.WriteInteger(Section, "WaitTimeSeconds", options.WaitTimeSeconds);
    if (options.Snooze != DefaultSnooze || ini.ValueExists(Section, "Snooze"))
        ini.WriteInteger(Section, "Snooze", options.Snooze);
    if (!options.NotifyDesktop || ini.ValueExists(Section, "NotifyDesktop"))
        ini.WriteBool(Section, "NotifyDesktop", options.NotifyDesktop);
    if (options.RingMinutes != DefaultRingMinutes || ini.ValueExists(Section, "RingMinutes"))
        ini.WriteInteger(Section, "RingMinutes", options.RingMinutes);
    // An alarm still being made in the editor is not one yet.
    int count = 0;
    for (int i = 0; i < alarms.Count(); ++i)
        count += alarms.Draft(i) ? 0 : 1;
    ini.WriteInteger(Section, "AlarmCount", count);
    int number = 0;
    for (int i = 0; i < alarms.Count(); ++i) {
        if (alarms.Draft(i))
            continue;
        const std::string n = std::to_string(++number);
        alarms.Alarm(i)->SaveToIni(ini, sectionName(n));
        ini.WriteBool(Section, checkKey(n), alarms.Checked(i));
    }
}

std::unique_ptr<TAlarmSetting> FirstRunAlarm()
{
    auto alarm = std::make_unique<TAlarmSetting>();
    alarm->SetStartTime(EncodeTime(8, 0, 0, 0));
    alarm->SetEndTime(EncodeTime(17, 0, 0, 0));
    alarm->SetInterval(15);
    //: The message of the alarm a first start adds.
    alarm->Message = translate("StoredSettings", "Time to stretch");
    alarm->Repeating = true;
    alarm->SetPicture("Alarm.bmp");
    alarm->ShowDialog = true; // its message and picture are there to be seen
    alarm->Reset();
    return alarm;
}

} // namespace zelk
