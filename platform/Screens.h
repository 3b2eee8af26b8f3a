#pragma once
// The monitors as windows see them: where the mouse cursor is, the work area
// (the monitor less its panels and task bars) of the monitor nearest a point,
// and the primary screen's full rectangle. The alarm dialog sizes and places
// itself from these. Tests replace the real screens with fixed rectangles so
// that sizing runs the same on any machine.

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

    // Makes the functions above answer from fixed monitors (the first is the
    // primary one) and a fixed cursor position.
    static void SetFixed(const std::vector<Monitor> &monitors, const QPoint &cursor);
    static void UseSystem();
};

} // namespace platform
