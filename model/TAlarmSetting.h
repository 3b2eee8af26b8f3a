#pragma once
// One alarm: when it rings (a single time of day, or every Interval minutes
// inside a daily window), on which weekdays, and what it does when it rings.
// The alarm computes its own next occurrence and says whether it is due; the
// alarm list owns every alarm and decides which one the clock watches.
//
// Fields that have no setter are assigned directly by their users and never
// move NextTime; the setters of the schedule fields recalculate it.

#include "DateTime.h"
#include "PictureTarget.h"

#include <array>
#include <cstdint>
#include <string>

namespace zelk {

class Wording;

class TMemIniFile;

// Weekday bits: bit 0 Sunday, bit 1 Monday ... bit 6 Saturday.
using TDays = uint8_t;
inline constexpr TDays MondayToFriday = 0x3E;

// The bounds of an alarm's sound volume (percent) and fade-in (seconds); a
// value outside them is read as the nearer bound.
inline constexpr int32_t MinSoundVolume = 1;
inline constexpr int32_t MaxSoundVolume = 100;
inline constexpr int32_t MaxSoundFadeIn = 300;

// Day names by weekday number, Sunday first.
extern const std::array<std::string, 7> DayNames;

class TAlarmSetting {
public:
    TDateTime StartTime = 0;
    TDateTime EndTime = 0;
    int32_t Interval = 0;
    TDateTime NextTime = 0;
    std::string Message;
    int32_t Dismiss = 0;
    std::string Picture;
    std::string SoundFile;
    bool AutoDismiss = false;
    bool Repeating = false;
    TDays Days = MondayToFriday;
    bool ShowDialog = false;
    bool PlaySound = false;
    // The ring's sound: played again and again until the ring ends (off: once),
    // at this percent of the stream's volume, rising from silence over the
    // fade-in's seconds (0: at once).
    bool RepeatSound = false;
    int32_t SoundVolume = 100;
    int32_t SoundFadeIn = 0;
    // The computer is asked to wake from suspend for this alarm.
    bool WakeComputer = false;

    void SetStartTime(TDateTime value);
    void SetEndTime(TDateTime value);
    // Brings the value into 1..600 minutes; always recalculates.
    void SetInterval(int32_t value);
    void SetDays(TDays value);
    void SetPicture(const std::string &value);
    void SetAutoDismiss(bool value);

    // Moves NextTime to the next occurrence after now (the clock's, or the
    // given instant). A repeating alarm whose pending occurrence is at most
    // one interval ahead, on one of its days, keeps it.
    void Recalculate();
    void Recalculate(TDateTime now);
    // Computes the next occurrence from scratch.
    void Reset();
    void Reset(TDateTime now);
    // The next occurrence as a start at `now` finds it: as Reset, but a
    // repeating alarm whose window opens before the ring Reset counts
    // (within one interval) rings first at the opening, on its step.
    void Restart(TDateTime now);
    // Moves the alarm on after it rang at NextTime without anyone having to
    // close it (a sound alone): a repeating alarm counts its next ring from
    // the time it was due, not from the moment the ring was found, so that
    // its rings keep their step through the day; if that ring has passed
    // too, it counts from now.
    void MoveOnAfterRing(TDateTime now);
    // True once now is strictly later than NextTime.
    bool IsDue() const;
    // An alarm with no weekday chosen never rings.
    bool HasDays() const { return (Days & 0x7F) != 0; }
    // Whether a moment lies inside a repeating alarm's daily window (a single
    // alarm has none: always true).
    bool InWindow(TDateTime when) const;
    // The one-line description the alarm list shows and sorts by.
    std::string Summary() const;
    // The same in the given wording (EnglishWording() for what programs read).
    std::string Summary(const Wording &words) const;

    // Reads the alarm from one section of the store. Hours outside 0..23 or
    // minutes outside 0..59 raise EConvertError, whose message names the
    // section, the key and its value: Invalid argument to time encode
    // (section "Alarm.2", key "StartHour" holds 24).
    void LoadFromIni(const TMemIniFile &ini, const std::string &section);
    // Reads the alarm like LoadFromIni, but a start or end time that cannot be
    // made keeps its default 08:00 and the rest of the section is still read;
    // the error's message is returned, followed by what became of the alarm
    // and what to do (empty when all went well).
    std::string LoadFromIniLenient(const TMemIniFile &ini, const std::string &section);
    void SaveToIni(TMemIniFile &ini, const std::string &section) const;

    void LoadPicture(PictureTarget &target) const;

private:
    // The next occurrence counted from a moment, from scratch.
    TDateTime occurrenceAfter(TDateTime now) const;
    void loadFromIni(const TMemIniFile &ini, const std::string &section, std::string *timeError);
};

} // namespace zelk
