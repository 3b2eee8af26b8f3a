#pragma once
// Provisional: the settings file's load and save sequences.

#include "ApplicationOptions.h"
#include "TAlarmList.h"

#include <memory>
#include <string>
#include <vector>

namespace zelk {

class TMemIniFile;

struct LoadedSettings {
    ApplicationOptions Options;
    std::vector<TAlarmList::Loaded> Alarms;
    bool FirstRun = false;
    std::vector<std::string> Problems;
};

LoadedSettings LoadSettings(const TMemIniFile &ini);
void SaveSettings(TMemIniFile &ini, const ApplicationOptions &options, const TAlarmList &alarms);
std::unique_ptr<TAlarmSetting> FirstRunAlarm();
inline constexpr int32_t MaxDismiss = 3599;

} // namespace zelk
