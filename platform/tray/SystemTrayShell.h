#pragma once
// The desktop's notification area for the tray icon component, through
// QSystemTrayIcon. The icon's activations arrive as the tray's events: a
// click as Click, a double click as Activate, a context request as
// ContextMenu, a middle click as SecondaryActivate. The taskbar button is the
// given window's own, so hiding the button hides that window.
//
// The icon is shown in one of two ways. Where a StatusNotifierWatcher with a
// host is on the session bus when the icon is added (Plasma, GNOME with the
// AppIndicator extension, Wayland panels) it is a StatusNotifierItem of our
// own: the desktop draws the icon, the tip's first line as its title and the
// rest as the text under it, and the icon's menu, which the item publishes
// over D-Bus. Elsewhere, on an XEmbed notification area (trayer, most X11
// panels), QSystemTrayIcon shows it as a small window of ours that sees the
// mouse: a click, and a double click as such.
//
// A desktop that draws the icon only says "activated", never "double
// clicked". There a click is what a double click is on an embedded icon, the
// gesture that opens the application, so the component hears a click
// followed by Activate. (Qt's own icon can also end up served over
// D-Bus, when a watcher was there as it was made; the same holds for it.)

#include "TqzTrayShell.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QWidget;

namespace platform {

class StatusNotifierItem;

class SystemTrayShell : public QObject, public qz::TqzTrayShell {
    Q_OBJECT
public:
    explicit SystemTrayShell(QWidget *applicationWindow);
    ~SystemTrayShell() override;

    bool NotifyIcon(qz::IconChange change, const qz::TrayIconData &data) override;
    bool IsAvailable() const override;
    void ShowTaskbarButton(bool show) override;
    QPoint CursorPos() const override;
    void SetForegroundWindow() override;
    void ProcessMessages() override;
    QString ApplicationTitle() const override;
    void SetEventHandler(EventHandler handler) override;
    void SetMenu(QMenu *menu) override;

    // The StatusNotifierItem, while the icon is shown as one.
    StatusNotifierItem *Item() const { return m_overItem ? m_item : nullptr; }

protected:
    // Whether the desktop draws the icon and reports only activations
    // (StatusNotifierItem) rather than embedding the icon's own window.
    // Qt's embedded icon has a place on the screen; an icon served over
    // D-Bus has none, whichever rule the Qt version uses to choose.
    virtual bool ServedOverStatusNotifier() const;

private:
    void activated(int reason);
    void deliver(const QList<qz::TrayEvent> &events);
    void showItem(const qz::TrayIconData &data);

    QSystemTrayIcon *m_icon;
    StatusNotifierItem *m_item = nullptr;
    bool m_overItem = false;
    QPointer<QWidget> m_window;
    QPointer<QMenu> m_menu;
    EventHandler m_handler;
};

} // namespace platform
