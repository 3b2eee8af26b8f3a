/*
 * Answers from fixed monitors and a fixed cursor while they are set, else from Qt's live screens.
 * Nothing is cached: each query looks again, so SetFixed() and UseSystem() show at the next call.
 * Both rectangle queries read the list from monitors() and rely on its order, the primary first.
 */
#include "Screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <limits>
#include <optional>

namespace platform {

namespace {

struct FixedScreens {
    std::vector<Screens::Monitor> monitors;
    QPoint cursor;
};

std::optional<FixedScreens> &fixed()
{
    static std::optional<FixedScreens> screens;
    return screens;
}

std::vector<Screens::Monitor> monitors()
{
    if (fixed())
        return fixed()->monitors;
    std::vector<Screens::Monitor> result;
    // The primary screen first, as the fixed list has it.
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        result.push_back({primary->geometry(), primary->availableGeometry()});
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            result.push_back({screen->geometry(), screen->availableGeometry()});
    return result;
}

// How far a point lies outside a rectangle, squared; 0 inside it.
qint64 distanceSquared(const QRect &rect, const QPoint &point)
{
    // QRect::right() is the last column inside: for columns 0 to 1919, x = 1930 gives dx = 11, and
    // 121 in all when dy is 0.
    const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                      : point.x() > rect.right() ? point.x() - rect.right()
                                                 : 0;
    const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                      : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

} // namespace

QPoint Screens::CursorPos()
{
    return fixed() ? fixed()->cursor : QCursor::pos();
}

QRect Screens::WorkAreaNearest(const QPoint &point)
{
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Monitor &monitor : monitors()) {
        // Measured to the whole monitor, not its work area, so a point on a panel still belongs to
        // that monitor.
        const qint64 distance = distanceSquared(monitor.bounds, point);
        // On a tie the earlier monitor stays, so the primary wins; with no monitors the result is
        // a null rectangle.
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

void Screens::SetFixed(const std::vector<Monitor> &monitors, const QPoint &cursor)
{
    fixed() = FixedScreens{monitors, cursor};
}

void Screens::UseSystem()
{
    fixed().reset();
}

} // namespace platform
