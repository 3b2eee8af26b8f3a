#pragma once
// What the alarm editor holds for one alarm, and how its Save turns that into
// the alarm it stores. The editor only reads its controls into an AlarmEdit;
// the rules live here, on Qt Core alone:
//   - a text the user left as it was keeps its stored form (the bytes it was
//     read from), and a number the user did not touch keeps its stored value,
//     also one outside the editor's range;
//   - an alarm keeps hours and minutes only, as the settings file does;
//   - the interval is brought into its range (1 to 600 minutes) and the
//     alarm's next ring is computed from the fields as they end up.
// The result is a copy: a failure halfway leaves the stored alarm as it was.

#include "TAlarmSetting.h"

#include <QString>
#include <QTime>

namespace core {

struct AlarmEdit {
    QTime StartTime;
    QTime EndTime;
    bool Repeating = false;
    // The spinners' numbers, and whether the user changed them.
    int Interval = 0;
    bool IntervalEdited = false;
    bool AutoDismiss = false;
    int Dismiss = 0;
    bool DismissEdited = false;
    bool ShowDialog = false;
    bool PlaySound = false;
    bool WakeComputer = false;
    bool RepeatSound = false;
    int SoundVolume = 100;
    int SoundFadeIn = 0;
    // Weekday bits, as the alarm keeps them (bit 0 Sunday).
    zelk::TDays Days = 0;
    // The texts as the boxes hold them.
    QString Message;
    QString Picture;
    QString SoundFile;

    // The alarm as Save stores it: `stored` with these fields taken in.
    zelk::TAlarmSetting ApplyTo(const zelk::TAlarmSetting &stored) const;
};

} // namespace core
