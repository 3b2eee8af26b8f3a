#pragma once
// The desktop's notification area for the tray icon component, through
// QSystemTrayIcon. The icon's activations arrive as the shell's mouse
// events: a click as a left-button release, a double click as a left double
// click, a context request as a right-button release. The taskbar button is
// the given window's own, so hiding the button hides that window.
//
// Qt shows the icon in one of two ways. On an XEmbed notification area
// (trayer, most X11 panels) the icon is a small window of ours that sees the
// mouse: a click, and a double click as such. Where a StatusNotifierWatcher
// with a host is on the session bus (Plasma, GNOME with the AppIndicator
// extension) the desktop draws the icon itself and only says "activated"
// over D-Bus, which Qt reports as a click; a double click never comes. There
// a click is what a double click is on an embedded icon, the gesture that
// opens the application, so the component hears a click followed by a
// double click.

#include "TqzTrayShell.h"

#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QWidget;

namespace platform {

class SystemTrayShell : public QObject, public qz::TqzTrayShell {
    Q_OBJECT
public:
    explicit SystemTrayShell(QWidget *applicationWindow);
    ~SystemTrayShell() override;

    bool NotifyIcon(int message, const qz::TrayIconData &data) override;
    bool IsAvailable() const override;
    void ShowTaskbarButton(bool show) override;
    QPoint CursorPos() const override;
    void SetForegroundWindow() override;
    void ProcessMessages() override;
    QString ApplicationTitle() const override;
    void SetMessageHandler(MessageHandler handler) override;

protected:
    // Whether the desktop draws the icon and reports only activations
    // (StatusNotifierItem) rather than embedding the icon's own window.
    // Qt's embedded icon has a place on the screen; an icon served over
    // D-Bus has none, whichever rule the Qt version uses to choose.
    virtual bool ServedOverStatusNotifier() const;

private:
    void activated(int reason);

    QSystemTrayIcon *m_icon;
    QPointer<QWidget> m_window;
    MessageHandler m_handler;
};

} // namespace platform
