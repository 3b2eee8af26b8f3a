#pragma once
// What wakes the alarm clock. While a countdown is on screen the clock ticks
// once a second, and is woken at the next ring's own instant besides, which
// the ticks' phase would miss by up to a second; otherwise it sleeps until
// the one moment it names (the next ring or snooze, the next change of the
// UTC offset) or until the clock itself changes: the wall clock set, the
// computer resumed from a suspend, a new time zone. Those events wake it at
// once, so that nothing is a second late, and the processor is woken only
// now and then while nothing on screen changes.
//
// The system's watch (SystemClockWatch) keeps its wake on a timer of the
// wall clock, armed for an absolute time: such a timer fires as the computer
// resumes when its time passed meanwhile, and the kernel cancels it when
// someone sets the clock. Where the program's wall clock is not the
// kernel's own (a faked clock, a test's) or there is no such timer, it also
// looks at the clocks itself every few seconds while the clock sleeps, so
// that a move without the kernel's word still wakes it, a few seconds late
// at worst, and never waits for a window to come on screen; where it is,
// the kernel's word is enough and a sleeping clock is not woken. The files
// the time zone comes from (/etc/localtime, or the file TZ names) are
// watched, as glibc reads them. Tests drive a double through the same
// interface, as time passes in their script.

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

namespace core {

class ClockWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A tick every second from now on, or none.
    virtual void SetEverySecond(bool on) = 0;
    // One wake when the wall clock, as the program's clock reads it, reaches
    // this UTC instant (milliseconds since 1970), or none; it replaces the
    // last one asked for.
    virtual void WakeAt(std::optional<int64_t> utcMs) = 0;

signals:
    // A second passed, or the moment asked for came.
    void wake();
    // The wall clock was set, the computer resumed, or the time zone changed.
    void clockChanged();
};

// The watch over this system's clocks (Linux: timerfd and inotify).
std::unique_ptr<ClockWatch> SystemClockWatch();

} // namespace core
