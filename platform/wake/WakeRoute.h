#pragma once
// One way of having the computer woken from suspend at an instant, so that
// an alarm due while it sleeps still rings. The routes differ in who holds
// the kernel's wake timer: the program itself, its small privileged waker,
// or the user's systemd; WakeChooser takes the first that works here.
//
// The kernel's alarm timers share the hardware clock among all programs
// (the kernel programs it for the earliest of them at suspend), so a route
// never takes the wake from another program, nor another program from us.
//
// A route never throws and never waits on anything but its own first look
// at the system: asking for a wake must not stand between the clock and a
// ring. A wake that could not be set shows in WhyNot() afterwards.

#include <QString>

#include <cstdint>

namespace platform {

class WakeRoute {
public:
    virtual ~WakeRoute() = default;

    // What the route is called in the log and in --list --json.
    virtual QString Name() const = 0;
    // Empty when the route can wake this computer; else why it cannot, in
    // one short line for the user. The first call looks at the system, and
    // the answer is kept.
    virtual QString WhyNot() = 0;
    bool Works() { return WhyNot().isEmpty(); }

    // Has the computer woken at that instant (UTC milliseconds since 1970),
    // in place of the wake asked for before; an instant that is not ahead
    // only withdraws that. A route that does not work does nothing.
    virtual void Arm(int64_t utcMs) = 0;
    // Withdraws the wake asked for, if any.
    virtual void Disarm() = 0;
};

} // namespace platform
