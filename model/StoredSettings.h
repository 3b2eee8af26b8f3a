#pragma once
// The settings file's [Application] section and its alarms, read at start
// and written at exit, over the store (TMemIniFile) the caller made.
//
// LoadSettings reads the options and the alarms and says what went wrong
// with them as texts for one report; it never throws for the file's content,
// so that a damaged file still gives every alarm that can be read, and the
// next save writes them back. SaveSettings writes the options and every alarm
// of the list, numbered by their place in it; the store then holds what
// UpdateFile puts on disk.
//
// Which alarm sections are read:
// - AlarmCount=N (0 or more): the sections "Alarm.1" to "Alarm.N" that the
//   file holds, at most MaxAlarmCount of them. Sections past N are alarms
//   removed earlier and stay unread; missing ones are left out and reported.
// - No AlarmCount, or one that is not a number or is negative (a file made
//   or mended by hand): every "Alarm.N" section the file holds, N = 1, 2, ...
//   in number order with gaps skipped.
// A file with neither an AlarmCount nor any alarm section is a first run;
// AlarmCount=0 is a user who removed every alarm and keeps an empty list.

#include "ApplicationOptions.h"
#include "TAlarmList.h"
#include "TAlarmSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelk {

class TMemIniFile;

// More alarms than anyone keeps; a damaged count must not make the start-up
// create billions of them.
inline constexpr int MaxAlarmCount = 100000;

// Range rules the editor and the alarm dialog share: an auto-dismiss time the
// dialog can count (seconds, less than an hour).
inline constexpr int32_t MaxDismiss = 3599;

// The snooze length in minutes; the default is ApplicationOptions{}.Snooze.
inline constexpr int MinSnooze = 1;
inline constexpr int MaxSnooze = 120;
// A snooze length someone asks for (the option, the command line, a request)
// is one of these; the clock keeps any snooze within them.
inline constexpr bool SnoozeInRange(int minutes)
{
    return minutes >= MinSnooze && minutes <= MaxSnooze;
}

// How long a repeating sound goes on, in minutes; the default is
// ApplicationOptions{}.RingMinutes.
inline constexpr int MinRingMinutes = 1;
inline constexpr int MaxRingMinutes = 60;

struct LoadedSettings {
    ApplicationOptions Options;
    // In the file's order, each with its check mark and its section's number.
    std::vector<TAlarmList::Loaded> Alarms;
    // The caller then adds FirstRunAlarm(), checked.
    bool FirstRun = false;
    // Texts for one error report after reading, in order; empty when all is
    // well. Each is a whole sentence with its full stop.
    std::vector<std::string> Problems;
};

// Reads the options and the alarms. A value that cannot be read takes its
// default, as everywhere in the file; numbers are brought into range as the
// preferences' controls would (WaitTimeSeconds taken as a 16-bit number, then
// 0..100; the caption choices -1..1; Snooze 1..120; RingMinutes 1..60; an
// alarm's SoundVolume 1..100 and SoundFadeIn 0..300). Reported, in this order:
// the first line that held a zero byte, with how many more did;
// alarm sections the count names but the file lacks; alarms past
// MaxAlarmCount; then, for the first alarm with each fault, a time that
// cannot be made (the text LoadFromIniLenient gives) and an auto-dismiss time
// outside 0..MaxDismiss (the value itself is kept, so that the file is written
// back as it was), a sound volume and a fade-in out of range (brought to the
// nearer bound).
LoadedSettings LoadSettings(const TMemIniFile &ini);
// The options alone, read as LoadSettings reads them.
ApplicationOptions LoadOptions(const TMemIniFile &ini);

// Writes the options and every alarm of the list with its check mark,
// exactly as the preferences dialog's SaveSettings writes them (same keys,
// same order); a draft (an alarm still being made) is left out. Snooze,
// NotifyDesktop and RingMinutes are written only when they differ from their defaults (for
// NotifyDesktop: when it is off) or the file holds the key already, so that
// a file where they were never changed stays as it was.
void SaveSettings(TMemIniFile &ini, const ApplicationOptions &options, const TAlarmList &alarms);

// The alarm a first run starts with, to show how alarms work: "Time to
// stretch", every 15 minutes from 8:00am to 5:00pm, Monday to Friday, with
// its dialog; reset, so that it is due at its next time from now.
std::unique_ptr<TAlarmSetting> FirstRunAlarm();

} // namespace zelk
