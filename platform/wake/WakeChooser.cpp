/*
 * Puts several routes behind one: the first WhyNot or Arm runs choose(), and from then on requests
 * go to the route it settled on. The outcome lives in m_chose, m_chosen and m_whyNot, and nothing
 * resets it, so a fresh choice takes a new object. Name and Disarm only read the outcome and do
 * not bring the choice about.
 */
#include "WakeChooser.h"

#include "AlarmTimerRoute.h"
#include "SystemdTimerRoute.h"
#include "WakerRoute.h"

#include <QCoreApplication>
#include <ctime>

namespace platform {

WakeChooser::WakeChooser(std::vector<std::unique_ptr<WakeRoute>> routes, ClockProbe clockCanWake)
    : m_routes(std::move(routes))
    , m_clockCanWake(std::move(clockCanWake))
{}

std::unique_ptr<WakeChooser> WakeChooser::ForThisComputer()
{
    std::vector<std::unique_ptr<WakeRoute>> routes;
    routes.push_back(std::make_unique<AlarmTimerRoute>());
    routes.push_back(std::make_unique<WakerRoute>());
    routes.push_back(std::make_unique<SystemdTimerRoute>());
    return std::make_unique<WakeChooser>(std::move(routes));
}

bool WakeChooser::ClockCanWake()
{
    // The kernel answers for its alarm clocks only when it has a real-time
    // clock that can wake the computer; it needs no permission to say so.
    timespec resolution{};
    return ::clock_getres(CLOCK_REALTIME_ALARM, &resolution) == 0;
}

void WakeChooser::choose()
{
    if (m_chose)
        return;
    // Set before the probing, so a choice that finds nothing is final too: later calls probe
    // neither the clock nor the routes again.
    m_chose = true;
    if (!m_clockCanWake()) {
        m_whyNot = QCoreApplication::translate("WakeRoutes", "This computer's clock cannot wake it.");
        return;
    }
    for (const std::unique_ptr<WakeRoute> &route : m_routes) {
        const QString why = route->WhyNot();
        if (why.isEmpty()) {
            // m_routes owns the route and keeps it until this object goes, so the bare pointer
            // stays good.
            m_chosen = route.get();
            m_whyNot.clear();
            return;
        }
        if (m_whyNot.isEmpty())
            m_whyNot = why;
    }
    if (m_routes.empty())
        m_whyNot = QCoreApplication::translate("WakeRoutes", "Zelk Alarm has no way to wake this computer.");
}

QString WakeChooser::Name() const
{
    return m_chosen ? m_chosen->Name() : QStringLiteral("none");
}

QString WakeChooser::WhyNot()
{
    choose();
    // The chosen route is asked anew each time, as its answer can change after the choice, for
    // example when the waker process ends.
    return m_chosen ? m_chosen->WhyNot() : m_whyNot;
}

void WakeChooser::Arm(int64_t utcMs)
{
    choose();
    if (m_chosen)
        m_chosen->Arm(utcMs);
}

void WakeChooser::Disarm()
{
    // Nothing was armed before the choice.
    if (m_chosen)
        m_chosen->Disarm();
}

} // namespace platform
