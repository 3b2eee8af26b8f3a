/*
 * Builds the text of a settings file for a chosen number of alarms and keeps it on disk while a
 * GeneratedSettingsFile lives. A benchmark holds the object for its whole run and hands path() to
 * the code it measures. The text depends on the count alone, so runs with the same count read the
 * same content.
 */
#pragma once
// A settings file with a given number of alarms, written to a temporary
// folder for the load and save benchmarks.

#include "MemIniFile.h"
#include "TAlarmSetting.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace zelk::bench {

inline std::string settingsText(int alarms)
{
    std::string text = "[Application]\r\nApplicationCaption=1\r\nWindowCaption=1\r\nAlarmInFront=1\r\n"
                       "AlarmAgressive=1\r\nMinimizeToTray=1\r\nWaitTime=1\r\nWaitTimeSeconds=3\r\nAlarmCount=" +
                       std::to_string(alarms) + "\r\n";
    // Every third alarm is switched off: of six alarms, numbers 3 and 6.
    for (int n = 1; n <= alarms; ++n)
        text += "Alarm" + std::to_string(n) + "On=" + (n % 3 ? "1" : "0") + "\r\n";
    text += "\r\n";
    for (int n = 1; n <= alarms; ++n) {
        // Even numbers repeat and odd ones are single, so both kinds are covered. The remainders
        // keep the values in range: alarm 100 starts at 4:40, ends at 13:00 and has interval 101.
        // Adding 1 keeps the interval from being 0.
        const bool repeating = n % 2 == 0;
        text += "[Alarm." + std::to_string(n) + "]\r\nStartHour=" + std::to_string(n % 24) +
                "\r\nStartMinute=" + std::to_string(n % 60) + "\r\nEndHour=" + std::to_string((n + 9) % 24) +
                "\r\nEndMinute=0\r\nRepeating=" + (repeating ? "1" : "0") +
                "\r\nInterval=" + std::to_string(1 + n % 120) + "\r\nMessage=Alarm number " + std::to_string(n) +
                "\r\nDismiss=120\r\nPicture=Alarm.bmp\r\nAutoDismiss=0\r\nOnMonday=1\r\nOnTuesday=1\r\n"
                "OnWednesday=1\r\nOnThursday=1\r\nOnFriday=1\r\nOnSaturday=0\r\nOnSunday=0\r\nPlaySound=0\r\n"
                "ShowDialog=1\r\nSoundFile=\r\n\r\n";
    }
    return text + "[Clock]\r\nLeft=551\r\nTop=459\r\n\r\n";
}

// Writes the file once per alarm count and removes it at exit.
class GeneratedSettingsFile {
public:
    explicit GeneratedSettingsFile(int alarms)
    {
        // The process id keeps parallel runs apart and the count keeps sizes apart. Two objects
        // with the same count must not live at once in one process, as the first to go removes the
        // folder of both.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zelk-bench-" + std::to_string(::getpid()) + "-" + std::to_string(alarms));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "Settings.ini").string();
        TMemIniFile ini(m_path);
        ini.SetText(settingsText(alarms));
        ini.UpdateFile();
    }
    ~GeneratedSettingsFile() { std::filesystem::remove_all(m_folder); }
    const std::string &path() const { return m_path; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};

} // namespace zelk::bench
