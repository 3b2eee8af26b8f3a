#pragma once
// The route through the user's systemd: a transient timer unit with
// WakeSystem=true for the instant, beside a service that does nothing (the
// wake is all that is wanted), made over D-Bus with the manager's
// StartTransientUnit. Each new instant stops the timer before and starts
// one under a new name, since a unit's name stays taken until systemd has
// let go of it. The timer goes away once it has elapsed.
//
// systemd gives the user's manager CAP_WAKE_ALARM from version 254 on; an
// older one, or a session without one, is not used.

#include "WakeRoute.h"

#include <QDBusConnection>
#include <QObject>

namespace platform {

class SystemdTimerRoute : public WakeRoute {
public:
    // The first version whose user manager may wake the computer.
    static constexpr int FirstWakingVersion = 254;

    // Over the session bus, or the given connection (tests use a bus of
    // their own).
    SystemdTimerRoute();
    explicit SystemdTimerRoute(const QDBusConnection &bus);
    ~SystemdTimerRoute() override;
    SystemdTimerRoute(const SystemdTimerRoute &) = delete;
    SystemdTimerRoute &operator=(const SystemdTimerRoute &) = delete;

    QString Name() const override { return QStringLiteral("systemd"); }
    QString WhyNot() override;
    void Arm(int64_t utcMs) override;
    void Disarm() override;

    // The calendar time systemd is given for an instant: whole seconds
    // (rounded down, so as never to wake late), in UTC.
    static QString CalendarTime(int64_t utcMs);

private:
    void look();
    void stop(bool wait);

    QDBusConnection m_bus;
    bool m_looked = false;
    QString m_whyNot;
    QString m_unit; // the timer armed, if any
    int m_units = 0;
    // Owns the answers on their way, which go unheard once the route is.
    QObject m_answers;
};

} // namespace platform
