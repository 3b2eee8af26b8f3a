#include "StoredSettings.h"

#include "MemIniFile.h"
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
    std::string text = "The settings file lists " + std::to_string(count) + (count == 1 ? " alarm" : " alarms");
    if (missing == 1)
        return text + ", but the section " + quoted(named.front()) + " is missing; that alarm is left out.";
    std::string names;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0)
            names += i + 1 < named.size() || missing > int64_t(named.size()) ? ", " : " and ";
        names += quoted(named[i]);
    }
    if (missing > int64_t(named.size()))
        return text + ", but " + std::to_string(missing) + " of their sections are missing (" + names + " and " +
               std::to_string(missing - int64_t(named.size())) + " more); those alarms are left out.";
    return text + ", but the sections " + names + " are missing; those alarms are left out.";
}

// "The sound volume in section "Alarm.1", key "SoundVolume", is 150; it can
// be 1 to 100 percent, so that alarm plays at 100 percent."
std::string soundRangeText(const TMemIniFile &ini, const std::string &section, const TAlarmSetting &alarm)
{
    const int32_t volume = ini.ReadInteger(section, "SoundVolume", alarm.SoundVolume);
    if (volume != alarm.SoundVolume)
        return "The sound volume in section " + quoted(section) + ", key \"SoundVolume\", is " +
               std::to_string(volume) + "; it can be " + std::to_string(MinSoundVolume) + " to " +
               std::to_string(MaxSoundVolume) + " percent, so that alarm plays at " +
               std::to_string(alarm.SoundVolume) + " percent.";
    const int32_t fade = ini.ReadInteger(section, "SoundFadeIn", alarm.SoundFadeIn);
    if (fade != alarm.SoundFadeIn)
        return "The fade-in in section " + quoted(section) + ", key \"SoundFadeIn\", is " + std::to_string(fade) +
               "; it can be 0 to " + std::to_string(MaxSoundFadeIn) + " seconds, so that alarm fades in over " +
               std::to_string(alarm.SoundFadeIn) + " seconds.";
    return std::string();
}

std::string dismissText(const std::string &section, int32_t dismiss)
{
    return "The auto-dismiss time in section " + quoted(section) + ", key \"Dismiss\", is " + std::to_string(dismiss) +
           " seconds; it can be 0 to " + std::to_string(MaxDismiss) + ", so that alarm stays until it is closed.";
}

// "Line 7 of the settings file holds a zero byte (section "Alarm.1", key
// "Message"); that line is read only up to it."
std::string zeroByteText(const TMemIniFile &ini)
{
    const TMemIniFile::ZeroByteLine &first = *ini.FirstZeroByteLine();
    std::string where;
    if (!first.Section.empty())
        where = " (section " + quoted(first.Section) + (first.Key.empty() ? "" : ", key " + quoted(first.Key)) + ")";
    std::string text = "Line " + std::to_string(first.Number) + " of the settings file holds a zero byte" + where;
    const std::size_t more = ini.ZeroByteLines() - 1;
    if (more == 0)
        return text + "; that line is read only up to it.";
    return text + ", and so " + (more == 1 ? "does 1 more line" : "do " + std::to_string(more) + " more lines") +
           "; each is read only up to its first zero byte.";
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
        loaded.Problems.push_back("The settings file holds " + std::to_string(numbers.size()) +
                                  " alarms, but at most " + std::to_string(MaxAlarmCount) +
                                  " can be kept; those after section " +
                                  quoted(sectionName(numbers[MaxAlarmCount - 1])) + " are left out.");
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
    alarm->Message = "Time to stretch";
    alarm->Repeating = true;
    alarm->SetPicture("Alarm.bmp");
    alarm->ShowDialog = true; // its message and picture are there to be seen
    alarm->Reset();
    return alarm;
}

} // namespace zelk
