#pragma once
// The monitors as windows see them: where the mouse cursor is, the work area
// (the monitor less its panels and task bars) of the monitor nearest a point,
// and the primary screen's full rectangle. The alarm dialog sizes and places
// itself from these. Tests put fixed rectangles (FixedScreens.h) in place of
// the real screens through Use<ScreenSource>, so that sizing runs the same on
// any machine.

#include "Use.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace platform {

class Screens {
public:
    struct Monitor {
        QRect bounds;   // the whole monitor
        QRect workArea; // the part that windows may cover
    };

    static QPoint CursorPos();
    // The work area of the monitor that holds the point, or else of the one
    // whose edge lies closest to it.
    static QRect WorkAreaNearest(const QPoint &point);
    static QRect PrimaryScreenRect();
    // Every monitor, the primary one first.
    static std::vector<Monitor> All();
    // Where a window whose outer rectangle is `frame` stands so that it can
    // be seen: on the monitor whose work area it covers most it keeps its
    // place, pulled back inside when it would stand past that monitor's
    // right or bottom edge (to 20 pixels inside the right edge, 40 above
    // the bottom edge); a window on no monitor's work area is moved onto the
    // nearest one.
    static QPoint PlaceOnScreens(const QRect &frame);
};

// Where the functions above learn of the monitors and the cursor.
class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    // Every monitor, the primary one first.
    virtual std::vector<Screens::Monitor> monitors() const = 0;
    virtual QPoint cursor() const = 0;
};

// The screens as Qt sees them.
template <>
ScreenSource &System<ScreenSource>();

} // namespace platform
