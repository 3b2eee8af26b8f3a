/*
 * Answers where the monitors and the mouse cursor are, and works out where a window can stand
 * among them. Monitors and cursor are read through the current ScreenSource at each call and
 * nothing is kept between calls, so a changed monitor layout counts from the next call on. The
 * searches compare strictly, so a tie goes to the monitor listed earlier, which favours the
 * primary one.
 */
#include "Screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

class QtScreens : public ScreenSource {
public:
    std::vector<Screens::Monitor> monitors() const override
    {
        std::vector<Screens::Monitor> result;
        // The primary screen first, as the fixed list has it.
        QScreen *primary = QGuiApplication::primaryScreen();
        if (primary)
            result.push_back({primary->geometry(), primary->availableGeometry()});
        // The primary was added above, so it is passed over here to keep it from being listed
        // twice.
        for (QScreen *screen : QGuiApplication::screens())
            if (screen != primary)
                result.push_back({screen->geometry(), screen->availableGeometry()});
        return result;
    }

    QPoint cursor() const override { return QCursor::pos(); }
};

std::vector<Screens::Monitor> monitors()
{
    return Current<ScreenSource>().monitors();
}

// How far a point lies outside a rectangle, squared; 0 inside it.
qint64 distanceSquared(const QRect &rect, const QPoint &point)
{
    // QRect::right() is left + width - 1, so the last pixel column still counts as inside: with x
    // from 0 to 1919, a point at x 1925 gives dx 6, and with dy 0 a result of 36.
    const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                      : point.x() > rect.right() ? point.x() - rect.right()
                                                 : 0;
    const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                      : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

} // namespace

template <>
ScreenSource &System<ScreenSource>()
{
    static QtScreens qt;
    return qt;
}

QPoint Screens::CursorPos()
{
    return Current<ScreenSource>().cursor();
}

// Distance is taken to the whole monitor, not to its work area, so a point over a task bar still
// finds the monitor it is on. Without monitors the result is a null rectangle.
QRect Screens::WorkAreaNearest(const QPoint &point)
{
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Monitor &monitor : monitors()) {
        const qint64 distance = distanceSquared(monitor.bounds, point);
        if (distance < best) {
            best = distance;
            nearest = monitor.workArea;
        }
    }
    return nearest;
}

QRect Screens::PrimaryScreenRect()
{
    const std::vector<Monitor> all = monitors();
    return all.empty() ? QRect() : all.front().bounds;
}

std::vector<Screens::Monitor> Screens::All()
{
    return monitors();
}

QPoint Screens::PlaceOnScreens(const QRect &frame)
{
    const std::vector<Monitor> all = monitors();
    if (all.empty())
        return frame.topLeft();
    const Monitor *covered = nullptr;
    qint64 coveredArea = 0;
    for (const Monitor &monitor : all) {
        const QRect common = frame & monitor.workArea;
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > coveredArea) {
            coveredArea = area;
            covered = &monitor;
        }
    }
    int left = frame.left();
    int top = frame.top();
    if (covered) {
        // Both comparisons are strict: an edge exactly on the monitor's edge stays.
        const QRect &screen = covered->bounds;
        // On a 1920x1080 monitor at the origin, a 400x300 frame at (1800, 900) reaches 2200 and
        // 1200, so it moves to left 1920 - 400 - 20 = 1500 and top 1080 - 300 - 40 = 740.
        if (screen.top() + screen.height() < top + frame.height())
            top = screen.top() + screen.height() - frame.height() - 40;
        if (screen.left() + screen.width() < left + frame.width())
            left = screen.left() + screen.width() - frame.width() - 20;
        return QPoint(left, top);
    }
    const Monitor *nearest = &all.front();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Monitor &monitor : all) {
        const qint64 distance = distanceSquared(monitor.workArea, frame.center());
        if (distance < best) {
            best = distance;
            nearest = &monitor;
        }
    }
    const QRect &area = nearest->workArea;
    // The left and top limits are applied last, so a window larger than the work area lines up
    // with its left or top edge. In an area 1920 wide from 0, a 400 wide frame at 2500 goes to
    // 1520, a 2000 wide one to 0 rather than -80.
    left = std::max(area.left(), std::min(left, area.left() + area.width() - frame.width()));
    top = std::max(area.top(), std::min(top, area.top() + area.height() - frame.height()));
    return QPoint(left, top);
}

} // namespace platform
