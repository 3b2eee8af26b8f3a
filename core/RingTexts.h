#pragma once
// Every text the program says about a ring or the clock, in one place, for
// every client alike: the clock window, its title and the notification
// area's tip, the alarm dialog's countdowns and its "Next alarm in" line,
// the lines of the "While you were away" notice, and a message as it is
// shown (the dialog, the screen reader and the desktop's notification read
// the same text). The windows and the notifications take them from here.

#include "Ring.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// Whether a sound can be heard, as the platform finds it.
struct AudioFacts {
    enum class Output { Audible, NoServer, NoDevice, Muted, ZeroVolume };
    Output Sink = Output::Audible; // the default output
    bool ThemeSound = true;        // the desktop's alarm sound is there
    bool operator==(const AudioFacts &) const = default;
};

// The one line that says why a ring's sound will not be heard ("No sound:
// the sound output is muted."), or empty when it will be. ownSound: the
// ring has a sound file of its own that is there; without one the
// desktop's alarm sound plays, and that one may be missing too.
QString NoSoundText(const AudioFacts &facts, bool ownSound);

// The status text for one display choice (0: the time of the next ring,
// 1: the time left until it, anything else: empty). The time left drops
// whole days and shows a second more than is left, so that it reads 0:01 in
// the last second; while the ring is out it reads 0:00:00.
QString ClockText(int choice, const std::optional<NextRing> &next);

// The notification area's tip: the program's name and, under it, when the
// next ring is, naming a snooze that rings first ("Snoozed: Wake up at
// 7:40am").
QString TipText(const std::optional<NextRing> &next);

// "Next alarm in 15 minutes" for a repeating alarm's ring that is out, when
// a close at `now` would bring its next ring that far ahead; else empty (at
// the end of its window, say, the next ring is another day's).
QString NextAlarmText(const Delivery &ring, TDateTime now);

// A countdown on the dialog: "Wait 12", "Auto Dismiss in 1:05" (whole hours
// and the rest of the second dropped).
QString WaitText(int64_t leftMs);
QString AutoDismissText(int64_t leftMs);

// The notice's lines, in its order: "7:00am   Wake up", with the day when
// it was not `today`, and "(snoozed)" for a snooze's ring; an alarm that
// rang more than once, at its last ring: "7:45am   Stretch (12 times since
// 5:00am)".
QStringList MissedLines(const Delivery &notice, TDateTime today);

// A message as it is shown: a single "&" is dropped (it would mark a key)
// and "&&" shows as one.
QString ShownText(const QString &message);

} // namespace core
