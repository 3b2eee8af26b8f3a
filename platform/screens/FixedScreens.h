#pragma once
// Fixed monitors (the first is the primary one) and a fixed cursor position,
// for tests: sizing and placing then run the same on any machine.

#include "Screens.h"

#include <utility>
#include <vector>

namespace platform {

class FixedScreens : public ScreenSource {
public:
    FixedScreens() = default;
    FixedScreens(std::vector<Screens::Monitor> monitors, QPoint cursor)
        : m_monitors(std::move(monitors))
        , m_cursor(cursor)
    {}

    void set(std::vector<Screens::Monitor> monitors, QPoint cursor)
    {
        m_monitors = std::move(monitors);
        m_cursor = cursor;
    }

    std::vector<Screens::Monitor> monitors() const override { return m_monitors; }
    QPoint cursor() const override { return m_cursor; }

private:
    std::vector<Screens::Monitor> m_monitors;
    QPoint m_cursor;
};

} // namespace platform
