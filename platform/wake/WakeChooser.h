#pragma once
// The route this computer is woken by: the first of its routes that works,
// chosen at the first question and kept. Routes further down the list are
// not looked at once one works, so that the waker is not started, nor the
// user's systemd asked, for nothing.
//
// Before any route, the hardware: a computer whose clock cannot wake it
// (no wake-capable real-time clock; the kernel then refuses to say how
// fine its alarm clock is) is not woken by any route, and says so. When no
// route works, the first one's reason stands for all: the routes are in the
// order of what the user may do about it.

#include "WakeRoute.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class WakeChooser : public WakeRoute {
public:
    using ClockProbe = std::function<bool()>;

    explicit WakeChooser(std::vector<std::unique_ptr<WakeRoute>> routes, ClockProbe clockCanWake = ClockCanWake);
    // The program's own timer, the installed waker, the user's systemd.
    static std::unique_ptr<WakeChooser> ForThisComputer();

    // Whether this computer has a clock that can wake it from suspend.
    static bool ClockCanWake();

    // The chosen route's name; "none" when none works, and before the
    // first question (WhyNot, Arm), which makes the choice.
    QString Name() const override;
    QString WhyNot() override;
    void Arm(int64_t utcMs) override;
    void Disarm() override;

    // The chosen route, or none (before the first question, or when none
    // works).
    WakeRoute *Chosen() const { return m_chosen; }

private:
    void choose();

    std::vector<std::unique_ptr<WakeRoute>> m_routes;
    ClockProbe m_clockCanWake;
    bool m_chose = false;
    WakeRoute *m_chosen = nullptr;
    QString m_whyNot;
};

} // namespace platform
