#pragma once
// The route for a program that holds CAP_WAKE_ALARM itself (run by root,
// or given the capability): a timerfd on CLOCK_REALTIME_ALARM, armed for an
// absolute instant, so that it follows changes of the wall clock. The
// kernel wakes the computer for it; nobody needs to read it when it fires.

#include "WakeRoute.h"

namespace platform {

class AlarmTimerRoute : public WakeRoute {
public:
    AlarmTimerRoute() = default;
    ~AlarmTimerRoute() override;
    AlarmTimerRoute(const AlarmTimerRoute &) = delete;
    AlarmTimerRoute &operator=(const AlarmTimerRoute &) = delete;

    QString Name() const override { return QStringLiteral("timer"); }
    QString WhyNot() override;
    void Arm(int64_t utcMs) override;
    void Disarm() override;

private:
    void look();
    void set(int64_t utcMs);

    bool m_looked = false;
    int m_timer = -1;
    QString m_whyNot;
};

} // namespace platform
