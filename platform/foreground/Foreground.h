#pragma once
// Bringing a window to the front, and keeping an alarm in sight: the one
// place where the program talks to the window manager about focus and
// virtual desktops, so that another system's calls can stand here instead.
//
// On X11 a request goes to the window manager as a _NET_ACTIVE_WINDOW client
// message on the root window. The plain request carries the source
// indication of an application (1), which a window manager may refuse to
// protect the user's focus; the forced request carries that of a pager (2),
// which window managers honour because it stands for the user's own choice.
// On a platform without X11 (offscreen in tests) Qt's own activateWindow and
// raise stand in. Tests put a double in through Use<Foreground> to see which
// requests are made.

#include "Use.h"

#include <cstdint>

class QWidget;

namespace platform {

// The X11 window id of a top-level window; 0 stands for none.
using WindowId = std::uint32_t;

// The window that has the input focus now (_NET_ACTIVE_WINDOW on the root
// window), or 0.
WindowId ForegroundWindow();
// Asks for the window to become the active window, as an application does.
// True when the request was made; the window manager grants it or not later.
bool SetForegroundWindow(WindowId window);
// Asks for the window to become the active window as the user's pager does,
// which window managers grant even when another program has the focus.
bool ForceForegroundWindow(WindowId window);
// Shows the window on every virtual desktop (_NET_WM_DESKTOP 0xFFFFFFFF and
// _NET_WM_STATE_STICKY): set as properties while the window is unmapped, so
// call it before showing; sent as requests once it is mapped.
void KeepOnAllDesktops(WindowId window);
// The window id of the widget's top-level window; creates the native window
// when it does not exist yet.
WindowId WindowIdOf(QWidget *widget);

// The window system behind the functions above.
class Foreground {
public:
    enum class Source : std::uint32_t { Application = 1, Pager = 2 };

    virtual ~Foreground() = default;
    virtual WindowId activeWindow() = 0;
    virtual bool requestActivation(WindowId window, Source source) = 0;
    virtual void keepOnAllDesktops(WindowId window) = 0;
};

// The X11 window manager, or Qt's own calls where there is no X11.
template <>
Foreground &System<Foreground>();

} // namespace platform
