#include "SystemWaker.h"

#include "RingTexts.h"
#include "SleepInhibitor.h"
#include "WakeChooser.h"
#include "qzText.h"

namespace app {

SystemWaker::SystemWaker() = default;

// Withdrawn at the end (the clock asks for that too), so that no wake outlives the program.
SystemWaker::~SystemWaker()
{
    if (m_route)
        m_route->Disarm();
}

platform::WakeChooser &SystemWaker::route()
{
    if (!m_route)
        m_route = platform::WakeChooser::ForThisComputer();
    return *m_route;
}

std::string SystemWaker::WhyNot()
{
    return qz::fromQ(route().WhyNot());
}

void SystemWaker::Arm(int64_t utcMs)
{
    route().Arm(utcMs);
}

void SystemWaker::Disarm()
{
    if (m_route)
        m_route->Disarm();
}

void SystemWaker::StayAwake(const std::string &reason)
{
    if (!m_inhibitor)
        m_inhibitor = std::make_unique<platform::SleepInhibitor>();
    m_inhibitor->Hold(core::ShownText(qz::toQ(reason)));
}

void SystemWaker::LetSleep()
{
    if (m_inhibitor)
        m_inhibitor->Release();
}

} // namespace app
