#pragma once
// What the tray icon component asks of the desktop shell: to add, modify or
// delete its one icon in the notification area, to show or hide the
// application's taskbar button, where the cursor is, to bring the
// application's own window to the front and to let pending events run, and
// which menu belongs to the icon, for a desktop that draws it itself.
// Mouse events on the icon come back through the message handler as the
// shell's mouse event numbers. The program's shell sits on QSystemTrayIcon;
// tests use one that records what was asked of it.

#include <QIcon>
#include <QPoint>
#include <QString>

class QMenu;

#include <functional>

namespace qz {

// The shell's messages and the mouse events its callback carries.
inline constexpr int NIM_ADD = 0;
inline constexpr int NIM_MODIFY = 1;
inline constexpr int NIM_DELETE = 2;
inline constexpr int WM_LBUTTONUP = 514;
inline constexpr int WM_LBUTTONDBLCLK = 515;
inline constexpr int WM_RBUTTONUP = 517;
// The message number the shell calls back with.
inline constexpr int TrayCallbackMessage = 3024;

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
    virtual bool NotifyIcon(int message, const TrayIconData &data) = 0;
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

    // Receives (message number, mouse event) for every message the shell
    // sends to the component.
    using MessageHandler = std::function<void(int message, int mouseEvent)>;
    virtual void SetMessageHandler(MessageHandler handler) = 0;
};

} // namespace qz
