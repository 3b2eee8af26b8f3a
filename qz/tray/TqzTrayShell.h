#pragma once
// What the tray icon component asks of the desktop shell: to add, modify or
// delete its one icon in the notification area, to show or hide the
// application's taskbar button, where the cursor is, to bring the
// application's own window to the front and to let pending events run, and
// which menu belongs to the icon, for a desktop that draws it itself.
// What the user does at the icon comes back through the event handler as
// the tray's own events. The program's shell sits on QSystemTrayIcon; tests
// use one that records what was asked of it.

#include <QIcon>
#include <QPoint>
#include <QString>

class QMenu;

#include <functional>

namespace qz {

// What the component asks of the icon.
enum class IconChange { Add, Modify, Delete };

// What the user did at the icon.
enum class TrayEvent {
    // A click, where the desktop tells a click from a double click.
    Click,
    // The gesture that opens the application: a double click on an icon of
    // our own, the desktop's activation where it draws the icon (which the
    // shell tells as a click followed by this).
    Activate,
    // The icon's menu is asked for.
    ContextMenu,
    // A middle click, or the desktop's secondary activation.
    SecondaryActivate,
};

// What one shell request carries: the picture and the tip (its first line a
// title, where the desktop shows one).
struct TrayIconData {
    QIcon icon;
    QString tip;
};

class TqzTrayShell {
public:
    virtual ~TqzTrayShell() = default;

    // Adds, modifies or deletes the icon; true when the shell took it.
    virtual bool NotifyIcon(IconChange change, const TrayIconData &data) = 0;
    // Whether the desktop has a notification area at all right now.
    virtual bool IsAvailable() const = 0;
    // Shows or hides the window that carries the application's taskbar button.
    virtual void ShowTaskbarButton(bool show) = 0;
    virtual QPoint CursorPos() const = 0;
    virtual void SetForegroundWindow() = 0;
    virtual void ProcessMessages() = 0;
    // The text the tip shows when the component has no hint of its own.
    virtual QString ApplicationTitle() const = 0;
    // The icon's menu (none: null), which a desktop that draws the icon
    // itself shows as its own; elsewhere the component pops it up on a
    // right-button release.
    virtual void SetMenu(QMenu *menu) = 0;

    // Receives every event at the icon.
    using EventHandler = std::function<void(TrayEvent event)>;
    virtual void SetEventHandler(EventHandler handler) = 0;
};

} // namespace qz
