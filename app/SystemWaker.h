#pragma once
// The clock's requests of the computer, by the system's means: the first
// wake route that works here (see platform::WakeChooser), looked for only
// when an alarm first asks for a wake, and logind's sleep lock while a ring
// is out, taken over the system bus only when a ring first needs it.

#include "ComputerWaker.h"

#include <memory>

namespace platform {
class SleepInhibitor;
class WakeChooser;
} // namespace platform

namespace app {

class SystemWaker final : public core::ComputerWaker {
public:
    SystemWaker();
    ~SystemWaker() override;

    std::string WhyNot() override;
    void Arm(int64_t utcMs) override;
    void Disarm() override;
    void StayAwake(const std::string &reason) override;
    void LetSleep() override;

private:
    platform::WakeChooser &route();

    std::unique_ptr<platform::WakeChooser> m_route;
    std::unique_ptr<platform::SleepInhibitor> m_inhibitor;
};

} // namespace app
