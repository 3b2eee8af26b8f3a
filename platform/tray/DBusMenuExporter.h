#pragma once
// A menu of the program published over D-Bus with the menu protocol that
// StatusNotifier hosts read (com.canonical.dbusmenu), so that a desktop that
// draws the notification area itself (Plasma, GNOME's AppIndicator
// extension) shows the icon's menu as its own and runs the chosen command.
//
// The host reads the whole tree (GetLayout) and each item's properties: its
// caption with the mnemonic written the protocol's way ("_" instead of "&"),
// whether it is enabled, visible, a separator, or a check mark with its
// state. Before it shows the menu it says so (AboutToShow), and the menu
// hears its aboutToShow, as when it pops up itself; a click comes back as an
// event (Event, or EventGroup, the only one hosts built on libdbusmenu send)
// and triggers the item's action once the call has been answered.
// Whenever an item is added, removed or changed, the layout's revision goes
// up and the host is told to read it again.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QAction;

namespace platform {

// One item and the items under it, as GetLayout sends it: (ia{sv}av).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};

// One item's properties: (ia{sv}).
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemList = QList<DBusMenuItem>;

// The names of properties an item no longer has: (ias).
struct DBusMenuItemKeys {
    int id = 0;
    QStringList keys;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

// One event of EventGroup: (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    // What Introspect answers: the protocol's own description, with its
    // names for the values answered, which QtDBus would leave unnamed.
    Q_CLASSINFO("D-Bus Introspection", "  <interface name=\"com.canonical.dbusmenu\">\n"
                                       "    <property name=\"Version\" type=\"u\" access=\"read\"/>\n"
                                       "    <property name=\"TextDirection\" type=\"s\" access=\"read\"/>\n"
                                       "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
                                       "    <property name=\"IconThemePath\" type=\"as\" access=\"read\"/>\n"
                                       "    <method name=\"GetLayout\">\n"
                                       "      <arg type=\"i\" name=\"parentId\" direction=\"in\"/>\n"
                                       "      <arg type=\"i\" name=\"recursionDepth\" direction=\"in\"/>\n"
                                       "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
                                       "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
                                       "      <arg type=\"(ia{sv}av)\" name=\"layout\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"GetGroupProperties\">\n"
                                       "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
                                       "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
                                       "      <arg type=\"a(ia{sv})\" name=\"properties\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"GetProperty\">\n"
                                       "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
                                       "      <arg type=\"s\" name=\"name\" direction=\"in\"/>\n"
                                       "      <arg type=\"v\" name=\"value\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"Event\">\n"
                                       "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
                                       "      <arg type=\"s\" name=\"eventId\" direction=\"in\"/>\n"
                                       "      <arg type=\"v\" name=\"data\" direction=\"in\"/>\n"
                                       "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"EventGroup\">\n"
                                       "      <arg type=\"a(isvu)\" name=\"events\" direction=\"in\"/>\n"
                                       "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"AboutToShow\">\n"
                                       "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
                                       "      <arg type=\"b\" name=\"needUpdate\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"AboutToShowGroup\">\n"
                                       "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
                                       "      <arg type=\"ai\" name=\"updatesNeeded\" direction=\"out\"/>\n"
                                       "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
                                       "    </method>\n"
                                       "    <signal name=\"ItemsPropertiesUpdated\">\n"
                                       "      <arg type=\"a(ia{sv})\" name=\"updatedProps\" direction=\"out\"/>\n"
                                       "      <arg type=\"a(ias)\" name=\"removedProps\" direction=\"out\"/>\n"
                                       "    </signal>\n"
                                       "    <signal name=\"LayoutUpdated\">\n"
                                       "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
                                       "      <arg type=\"i\" name=\"parent\" direction=\"out\"/>\n"
                                       "    </signal>\n"
                                       "    <signal name=\"ItemActivationRequested\">\n"
                                       "      <arg type=\"i\" name=\"id\" direction=\"out\"/>\n"
                                       "      <arg type=\"u\" name=\"timestamp\" direction=\"out\"/>\n"
                                       "    </signal>\n"
                                       "  </interface>\n")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    // Publishes the menu at the object path on the connection; the menu is
    // not owned, and an empty tree is published once it is destroyed.
    DBusMenuExporter(QMenu *menu, const QDBusConnection &connection, const QString &path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    // Whether the object is on the bus.
    bool Published() const { return m_published; }
    uint Revision() const { return m_revision; }
    // The layout below an item, as GetLayout answers: the item itself and
    // its children to the given depth (-1: all of them). An item gets its
    // id when it is first seen.
    DBusMenuLayout Layout(int parentId, int depth);
    // The menu's items as the host sees them, the root (the menu) being 0.
    QAction *ActionOf(int id) const;

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    static void RegisterTypes();

public slots:
    // The protocol's methods.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                   platform::DBusMenuLayout &layout);
    platform::DBusMenuItemList GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    // The ids of the events' items that are not there; over the bus, when
    // none of them is, an error (InvalidArgs) instead, as the protocol says.
    QList<int> EventGroup(const platform::DBusMenuEventList &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    void ItemsPropertiesUpdated(const platform::DBusMenuItemList &updatedProps,
                                const platform::DBusMenuItemKeysList &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int idOf(QAction *action);
    QMenu *menuOf(int id) const;
    QVariantMap propertiesOf(int id, const QStringList &names) const;
    void changed();
    // Runs one event of the host; false for an item that is not there.
    bool handleEvent(int id, const QString &eventId);

    QPointer<QMenu> m_menu;
    QDBusConnection m_connection;
    QString m_path;
    bool m_published = false;
    uint m_revision = 1;
    bool m_updatePending = false;
    // Ids stay with their actions for the life of the exporter.
    QHash<QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_lastId = 0;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::DBusMenuLayout)
Q_DECLARE_METATYPE(platform::DBusMenuItem)
Q_DECLARE_METATYPE(platform::DBusMenuItemKeys)
Q_DECLARE_METATYPE(platform::DBusMenuEvent)
