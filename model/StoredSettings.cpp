#include "StoredSettings.h"

#include "MemIniFile.h"

#include <algorithm>
#include <cstdint>

namespace zelk {

namespace {
const char *const Section = "Application";
constexpr int MaxAlarmCount = 100000;
} // namespace

LoadedSettings LoadSettings(const TMemIniFile &ini)
{
    LoadedSettings loaded;
    ApplicationOptions &o = loaded.Options;
    o.ApplicationCaption = std::clamp(ini.ReadInteger(Section, "ApplicationCaption", o.ApplicationCaption), -1, 1);
    o.WindowCaption = std::clamp(ini.ReadInteger(Section, "WindowCaption", o.WindowCaption), -1, 1);
    o.AlarmInFront = ini.ReadBool(Section, "AlarmInFront", true);
    o.AlarmAgressive = ini.ReadBool(Section, "AlarmAgressive", true);
    o.MinimizeToTray = ini.ReadBool(Section, "MinimizeToTray", true);
    o.WaitTime = ini.ReadBool(Section, "WaitTime", true);
    o.WaitTimeSeconds = std::clamp(int(int16_t(ini.ReadInteger(Section, "WaitTimeSeconds", 3))), 0, 100);
    o.Snooze = std::clamp(ini.ReadInteger(Section, "Snooze", 10), 1, 120);
    const int count = std::min(ini.ReadInteger(Section, "AlarmCount", 0), MaxAlarmCount);
    std::string firstError;
    for (int n = 1; n <= count; ++n) {
        auto alarm = std::make_unique<TAlarmSetting>();
        const std::string error = alarm->LoadFromIniLenient(ini, "Alarm." + std::to_string(n));
        if (firstError.empty())
            firstError = error;
        loaded.Alarms.push_back({std::move(alarm), ini.ReadBool(Section, "Alarm" + std::to_string(n) + "On", true)});
    }
    if (!firstError.empty())
        loaded.Problems.push_back(firstError);
    loaded.FirstRun = loaded.Alarms.empty();
    return loaded;
}

void SaveSettings(TMemIniFile &ini, const ApplicationOptions &o, const TAlarmList &alarms)
{
    ini.WriteInteger(Section, "ApplicationCaption", o.ApplicationCaption);
    ini.WriteInteger(Section, "WindowCaption", o.WindowCaption);
    ini.WriteBool(Section, "AlarmInFront", o.AlarmInFront);
    ini.WriteBool(Section, "AlarmAgressive", o.AlarmAgressive);
    ini.WriteBool(Section, "MinimizeToTray", o.MinimizeToTray);
    ini.WriteBool(Section, "WaitTime", o.WaitTime);
    ini.WriteInteger(Section, "WaitTimeSeconds", o.WaitTimeSeconds);
    int count = 0;
    for (int i = 0; i < alarms.Count(); ++i)
        count += alarms.Draft(i) ? 0 : 1;
    ini.WriteInteger(Section, "AlarmCount", count);
    int n = 0;
    for (int i = 0; i < alarms.Count(); ++i) {
        if (alarms.Draft(i))
            continue;
        const std::string number = std::to_string(++n);
        alarms.Alarm(i)->SaveToIni(ini, "Alarm." + number);
        ini.WriteBool(Section, "Alarm" + number + "On", alarms.Checked(i));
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
    alarm->ShowDialog = true;
    alarm->Reset();
    return alarm;
}

} // namespace zelk
