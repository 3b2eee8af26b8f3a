/*
 * Merges the editor's fields into a copy of a stored alarm, falling back on the stored value where
 * the user changed nothing, and rebuilds the weekdays last.
 */
#include "AlarmEdit.h"

#include "qzText.h"

namespace core {

namespace {

// An alarm keeps hours and minutes only, as the settings file does.
zelk::TDateTime timeOfDay(const QTime &time)
{
    // Seconds are dropped, so 07:30:45 becomes 07:30:00. The time must be valid: an invalid QTime
    // gives -1, which wraps to a huge unsigned number.
    return zelk::EncodeTime(unsigned(time.hour()), unsigned(time.minute()), 0, 0);
}

// The weekdays in the editor's order, Monday first.
constexpr int DayBits[] = {1, 2, 3, 4, 5, 6, 0};

} // namespace

zelk::TAlarmSetting AlarmEdit::ApplyTo(const zelk::TAlarmSetting &stored) const
{
    using qz::fromQKeeping;
    zelk::TAlarmSetting alarm = stored;
    alarm.SetStartTime(timeOfDay(StartTime));
    alarm.SetEndTime(timeOfDay(EndTime));
    alarm.SetInterval(IntervalEdited ? Interval : alarm.Interval);
    alarm.Repeating = Repeating;
    alarm.SetPicture(fromQKeeping(Picture, alarm.Picture));
    alarm.SoundFile = fromQKeeping(SoundFile, alarm.SoundFile);
    alarm.SetAutoDismiss(AutoDismiss);
    if (DismissEdited)
        alarm.Dismiss = Dismiss;
    alarm.Message = fromQKeeping(Message, alarm.Message);
    alarm.ShowDialog = ShowDialog;
    alarm.PlaySound = PlaySound;
    alarm.WakeComputer = WakeComputer;
    alarm.RepeatSound = RepeatSound;
    alarm.SoundVolume = SoundVolume;
    alarm.SoundFadeIn = SoundFadeIn;
    // The loop only adds bits, so without this a weekday the user cleared would stay set.
    alarm.SetDays(0);
    // With Days = 3 (Sunday and Monday) the alarm's days go 0, 2, 3.
    for (const int bit : DayBits)
        if (Days & (1 << bit))
            alarm.SetDays(zelk::TDays(alarm.Days | (1 << bit)));
    return alarm;
}

} // namespace core
