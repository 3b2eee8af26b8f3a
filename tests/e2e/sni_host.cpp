// A stand-in for a StatusNotifier host, for the end-to-end tests
// (status_notifier_menu.sh): it reads an item's tip and its menu over the
// D-Bus menu protocol as a desktop's panel reads them, and clicks an item of
// the menu.
//
//   sni_host SERVICE PATH tip          prints the title, a tab, the text under it
//   sni_host SERVICE PATH menu         prints the menu's object path, then each
//                                      item: label, a tab, "on" or "off"
//                                      (enabled), a tab, the toggle state (-1:
//                                      none); a separator as "-"
//   sni_host SERVICE PATH click LABEL  clicks the item with that label
//
// It ends with status 1 and a message when the item does not answer as the
// protocols say.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

#include <cstdio>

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

// The menu as a host sees it when it opens: AboutToShow, then the layout.
QList<Item> readMenu(const QString &service, const QString &menuPath)
{
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("AboutToShow"));
    aboutToShow << 0;
    call(aboutToShow);
    QDBusMessage getLayout = QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("GetLayout"));
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage reply = call(getLayout);
    if (reply.arguments().size() != 2)
        fail("GetLayout answered " + QString::number(reply.arguments().size()) + " values");
    return readItem(reply.arguments().at(1).value<QDBusArgument>()).children;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
            QDBusMessage event = QDBusMessage::createMethodCall(service, menuPath, Menu, QStringLiteral("Event"));
            event << item.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
            call(event);
            return 0;
        }
        fail("the menu has no item \"" + args.at(3) + "\"");
    }
    fail("unknown command " + command);
}
