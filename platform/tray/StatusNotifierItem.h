#pragma once
// The program's icon as a StatusNotifierItem on the session bus, for the
// desktops that draw the notification area themselves (Plasma, GNOME with
// the AppIndicator extension, most Wayland panels): the host shows the icon,
// a tip with a title and a line of text under it, and the icon's menu, which
// the item publishes over the D-Bus menu protocol (DBusMenuExporter).
//
// Shown, the item owns a bus name of its own and registers it with the
// StatusNotifierWatcher, again whenever a watcher (re)appears; hidden, it
// gives the name up, and the watcher drops it. A host's click comes back as
// activated(), its request for a menu it does not draw itself as
// contextMenuRequested(). The host is told only of what changed, so an
// unchanged tip costs it nothing.

#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

class QDBusServiceWatcher;

namespace platform {

class DBusMenuExporter;
class StatusNotifierItemObject;

class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    explicit StatusNotifierItem(QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a watcher with a host is on the session bus now, so that an
    // item would be shown.
    static bool HostPresent();

    void SetIcon(const QIcon &icon);
    // The tip: its title, and the text under it.
    void SetToolTip(const QString &title, const QString &description);
    // The menu the host shows (not owned).
    void SetMenu(QMenu *menu);

    void Show();
    void Hide();
    bool Shown() const { return m_shown; }
    // The bus name the item is registered under while shown.
    const QString &ServiceName() const { return m_serviceName; }

    // What the item publishes.
    const QIcon &Icon() const { return m_icon; }
    const QString &ToolTipTitle() const { return m_toolTipTitle; }
    const QString &ToolTipDescription() const { return m_toolTipDescription; }
    QMenu *Menu() const { return m_menu; }

signals:
    // The host's click at the icon (Activate).
    void activated();
    // The host's middle click at the icon (SecondaryActivate).
    void secondaryActivated();
    // A host that draws no menu of its own asks for the item's (ContextMenu).
    void contextMenuRequested();

private:
    void registerWithWatcher();

    QDBusConnection m_connection;
    StatusNotifierItemObject *m_object;
    DBusMenuExporter *m_menuExporter = nullptr;
    QDBusServiceWatcher *m_watcher;
    QIcon m_icon;
    QString m_toolTipTitle;
    QString m_toolTipDescription;
    QPointer<QMenu> m_menu;
    QString m_serviceName;
    bool m_shown = false;
};

} // namespace platform
