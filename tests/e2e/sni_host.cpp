// A stand-in for a StatusNotifier host, for the end-to-end tests
// (status_notifier_menu.sh): it reads an item's tip and its menu over the
// D-Bus menu protocol as a desktop's panel reads them, and clicks an item of
// the menu. It calls what libdbusmenu (xfce4-panel, waybar) calls: the
// layout with the names of the properties it draws, then every item's
// properties (GetGroupProperties), AboutToShowGroup as the menu opens, and
// a click as EventGroup.
//
//   sni_host SERVICE PATH tip          prints the title, a tab, the text under it
//   sni_host SERVICE PATH menu         prints the menu's object path, then each
//                                      item: label, a tab, "on" or "off"
//                                      (enabled), a tab, the toggle state (-1:
//                                      none); a separator as "-", a hidden
//                                      item not at all
//   sni_host SERVICE PATH click LABEL  clicks the item with that label
//
// It ends with status 1 and a message when the item does not answer as the
// protocols say.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

namespace {

// One event of EventGroup, (isvu).
struct Event {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Event &event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Event &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Event)

namespace {

struct Item {
    int id = 0;
    QVariantMap properties;
    QList<Item> children;
};

Item readItem(const QDBusArgument &argument)
{
    Item item;
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children << readItem(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    return item;
}

[[noreturn]] void fail(const QString &text)
{
    std::fprintf(stderr, "sni_host: %s\n", qPrintable(text));
    std::exit(1);
}

QDBusMessage call(const QDBusMessage &message)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        fail(message.member() + ": " + reply.errorMessage());
    return reply;
}

QVariant property(const QString &service, const QString &path, const QString &interface, const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << interface << name;
    return call(get).arguments().value(0).value<QDBusVariant>().variant();
}

const QString Menu = QStringLiteral("com.canonical.dbusmenu");

void collectIds(const Item &item, QList<int> &ids)
{
    ids << item.id;
    for (const Item &child : item.children)
        collectIds(child, ids);
}

void setProperties(Item &item, const QHash<int, QVariantMap> &properties)
{
    item.properties = properties.value(item.id);
    for (Item &child : item.children)
        setProperties(child, properties);
}

// The menu as a host sees it when it opens: AboutToShowGroup for the root,
// the layout with the properties drawn, then each item's properties in full
// (the check marks among them).
QList<Item> readMenu(const QString &service, const QString &menuPath)
{
    QDBusMessage aboutToShow =
        QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("AboutToShowGroup"));
    aboutToShow << QVariant::fromValue(QList<int>{0});
    const QDBusMessage shown = call(aboutToShow);
    if (shown.signature() != QLatin1String("aiai"))
        fail("AboutToShowGroup answered " + shown.signature());
    if (!qdbus_cast<QList<int>>(shown.arguments().at(1)).isEmpty())
        fail("AboutToShowGroup does not know the menu");
    QDBusMessage getLayout = QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("GetLayout"));
    getLayout << 0 << -1
              << QStringList{"type", "label", "visible", "enabled", "children-display", "accessible-desc"};
    const QDBusMessage reply = call(getLayout);
    if (reply.arguments().size() != 2)
        fail("GetLayout answered " + QString::number(reply.arguments().size()) + " values");
    Item root = readItem(reply.arguments().at(1).value<QDBusArgument>());
    QList<int> ids;
    collectIds(root, ids);
    QDBusMessage getProperties =
        QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("GetGroupProperties"));
    getProperties << QVariant::fromValue(ids) << QStringList();
    const QDBusMessage answered = call(getProperties);
    if (answered.signature() != QLatin1String("a(ia{sv})"))
        fail("GetGroupProperties answered " + answered.signature());
    QHash<int, QVariantMap> properties;
    const QDBusArgument list = answered.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        int id = 0;
        QVariantMap map;
        list.beginStructure();
        list >> id >> map;
        list.endStructure();
        properties.insert(id, map);
    }
    list.endArray();
    setProperties(root, properties);
    return root.children;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Event>();
    qDBusRegisterMetaType<QList<Event>>();
    qDBusRegisterMetaType<QList<int>>();
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        fail("usage: sni_host SERVICE PATH tip|menu|click LABEL");
    const QString &service = args.at(0);
    const QString &path = args.at(1);
    const QString &command = args.at(2);
    const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

    if (command == QLatin1String("tip")) {
        const QDBusArgument tip = property(service, path, itemInterface, QStringLiteral("ToolTip")).value<QDBusArgument>();
        QString iconName, title, description;
        tip.beginStructure();
        tip >> iconName;
        tip.beginArray();
        while (!tip.atEnd()) {
            int width = 0, height = 0;
            QByteArray pixels;
            tip.beginStructure();
            tip >> width >> height >> pixels;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> description;
        tip.endStructure();
        std::printf("%s\t%s\n", qPrintable(title), qPrintable(description));
        return 0;
    }

    const QString menuPath =
        property(service, path, itemInterface, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    if (command == QLatin1String("menu")) {
        std::printf("%s\n", qPrintable(menuPath));
        if (menuPath == QLatin1String("/NO_DBUSMENU"))
            return 0;
        for (const Item &item : readMenu(service, menuPath)) {
            // A hidden item is not drawn, as a host does not draw it.
            if (!item.properties.value(QStringLiteral("visible"), true).toBool())
                continue;
            if (item.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")) {
                std::printf("-\n");
                continue;
            }
            const bool enabled = item.properties.value(QStringLiteral("enabled"), true).toBool();
            const int toggle = item.properties.contains(QStringLiteral("toggle-type"))
                                   ? item.properties.value(QStringLiteral("toggle-state")).toInt()
                                   : -1;
            std::printf("%s\t%s\t%d\n", qPrintable(item.properties.value(QStringLiteral("label")).toString()),
                        enabled ? "on" : "off", toggle);
        }
        return 0;
    }
    if (command == QLatin1String("click") && args.size() == 4) {
        for (const Item &item : readMenu(service, menuPath)) {
            if (item.properties.value(QStringLiteral("label")).toString() != args.at(3))
                continue;
            QDBusMessage event = QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("EventGroup"));
            const uint timestamp = uint(QDateTime::currentSecsSinceEpoch());
            event << QVariant::fromValue(QList<Event>{{item.id, QStringLiteral("clicked"), QDBusVariant(0), timestamp}});
            const QDBusMessage reply = call(event);
            if (reply.signature() != QLatin1String("ai"))
                fail("EventGroup answered " + reply.signature());
            if (!qdbus_cast<QList<int>>(reply.arguments().at(0)).isEmpty())
                fail("EventGroup does not know the item \"" + args.at(3) + "\"");
            return 0;
        }
        fail("the menu has no item \"" + args.at(3) + "\"");
    }
    fail("unknown command " + command);
}
