// The icon's menu as the D-Bus menu protocol publishes it, called as a host
// calls it (the methods directly, without a bus): each item's properties,
// the tree, a click that runs its command only once the call is answered
// and only when the item can be used, and the host told to read the menu
// again when it changes. Over a bus (two ends in this process) the protocol
// itself: what Introspect says is what the exporter answers, every method
// takes and answers the protocol's types, a click comes as libdbusmenu sends
// it (EventGroup), the signals reach the host, and QtDBus has nothing to warn
// about. status_notifier_menu.sh and xfce_panel_menu.sh read it over a real
// bus, the latter from a real panel.

#include "DBusMenuExporter.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServer>
#include <QMenu>
#include <QMutex>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

using platform::DBusMenuExporter;
using platform::DBusMenuLayout;

namespace {

using Setup = std::function<void(QAction *)>;

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap m;
    for (const auto &[key, value] : entries)
        m.insert(key, value);
    return m;
}

const QString MenuPath = QStringLiteral("/MenuBar");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// What Qt warns about while the test runs; QtDBus says only there that it
// left a method or a signal off the bus ("Skipped method", "Cannot relay").
QMutex warningsLock;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        const QMutexLocker lock(&warningsLock);
        warnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// A bus between two ends in this process, the menu's and the host's: what
// goes over it is marshalled and dispatched as over a session bus.
class PeerBus {
public:
    PeerBus()
        : m_server(QStringLiteral("unix:tmpdir=") + QDir::tempPath())
    {
        QObject::connect(&m_server, &QDBusServer::newConnection, &m_server,
                         [this](const QDBusConnection &connection) { m_menuSide.reset(new QDBusConnection(connection)); });
        static int count = 0;
        m_hostName = QStringLiteral("host-%1").arg(++count);
        m_host.reset(new QDBusConnection(QDBusConnection::connectToPeer(m_server.address(), m_hostName)));
    }

    ~PeerBus()
    {
        m_host.reset();
        QDBusConnection::disconnectFromPeer(m_hostName);
        if (m_menuSide) {
            const QString name = m_menuSide->name();
            m_menuSide.reset();
            QDBusConnection::disconnectFromPeer(name);
        }
    }

    // Both ends connected, waited for up to 5 s.
    bool Ready() { return m_host->isConnected() && QTest::qWaitFor([this] { return bool(m_menuSide); }, 5000); }
    QDBusConnection MenuSide() const { return *m_menuSide; }
    QDBusConnection Host() const { return *m_host; }

    QDBusMessage Call(const QString &method, const QVariantList &arguments) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QString(), MenuPath, MenuInterface, method);
        call.setArguments(arguments);
        return m_host->call(call, QDBus::BlockWithGui, 5000);
    }

private:
    QDBusServer m_server;
    std::unique_ptr<QDBusConnection> m_menuSide;
    std::unique_ptr<QDBusConnection> m_host;
    QString m_hostName;
};

// A method or signal as "name(direction signature, ...)", the form both
// the introspection and the exporter's own declarations are put in.
QStringList introspectedMembers(const QString &xml)
{
    QStringList members;
    QXmlStreamReader reader(xml);
    bool inMenu = false;
    QString current;
    QStringList args;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement() && name == u"interface") {
            inMenu = reader.attributes().value(QStringLiteral("name")) == MenuInterface;
        } else if (inMenu && reader.isStartElement() && (name == u"method" || name == u"signal")) {
            current = name.toString() + u' ' + reader.attributes().value(QStringLiteral("name")).toString();
            args.clear();
        } else if (inMenu && reader.isStartElement() && name == u"arg" && !current.isEmpty()) {
            const QString direction = reader.attributes().value(QStringLiteral("direction")).toString();
            args << (direction.isEmpty() ? QStringLiteral("out") : direction) + u' ' +
                        reader.attributes().value(QStringLiteral("type")).toString();
        } else if (inMenu && reader.isEndElement() && (name == u"method" || name == u"signal")) {
            members << current + u'(' + args.join(u", ") + u')';
            current.clear();
        } else if (reader.isEndElement() && name == u"interface") {
            inMenu = false;
        }
    }
    return members;
}

// A type's D-Bus signature found by its name, as QtDBus finds it for each
// parameter it dispatches to ("?" when it cannot).
QString signatureOf(const QByteArray &typeName)
{
    const char *signature = QDBusMetaType::typeToSignature(QMetaType::fromName(typeName));
    return signature ? QString::fromLatin1(signature) : QStringLiteral("?");
}

QStringList declaredMembers(const QMetaObject &meta)
{
    QStringList members;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const bool signal = method.methodType() == QMetaMethod::Signal;
        if (!signal && (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public))
            continue;
        // What is sent comes first, then what is answered: the value
        // returned, then each reference that is not const.
        QStringList args, answers;
        if (method.returnMetaType() != QMetaType::fromType<void>())
            answers << QStringLiteral("out ") + signatureOf(method.typeName());
        for (int p = 0; p < method.parameterCount(); ++p) {
            const QByteArray type = method.parameterTypes().at(p);
            const QString signature = signatureOf(type.endsWith('&') ? type.chopped(1) : type);
            if (signal || type.endsWith('&'))
                answers << QStringLiteral("out ") + signature;
            else
                args << QStringLiteral("in ") + signature;
        }
        args += answers;
        members << (signal ? QStringLiteral("signal ") : QStringLiteral("method ")) + method.name() + u'(' +
                       args.join(u", ") + u')';
    }
    return members;
}

// Keeps the signals a host hears. QtDBus connects a bus's signal only to a
// slot named as a string.
class Listener : public QObject {
    Q_OBJECT
public:
    QList<QDBusMessage> heard;
public slots:
    void hear(const QDBusMessage &message) { heard << message; }
};

platform::DBusMenuEventList clicksAt(const QList<int> &ids)
{
    platform::DBusMenuEventList events;
    // As libdbusmenu sends them: the data an int32 0, the time of the click.
    for (int id : ids)
        events << platform::DBusMenuEvent{id, QStringLiteral("clicked"), QDBusVariant(0), 732034};
    return events;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_DBusMenu : public QObject {
    Q_OBJECT

    // Not connected: the methods answer all the same.
    QDBusConnection m_bus = QDBusConnection(QStringLiteral("no bus"));

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(keepWarnings); }

    void init()
    {
        const QMutexLocker lock(&warningsLock);
        warnings.clear();
    }

    void cleanup()
    {
        const QMutexLocker lock(&warningsLock);
        QCOMPARE(warnings, QStringList());
    }

    void itemProperties_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QVariantMap>("properties");

        const Setup plain = [](QAction *) {};
        QTest::newRow("a mnemonic") << "&Minimize" << plain << map({{"label", "_Minimize"}});
        QTest::newRow("a mnemonic inside") << "Re&set Alarm" << plain << map({{"label", "Re_set Alarm"}});
        QTest::newRow("an ampersand of its own") << "Salt && pepper" << plain << map({{"label", "Salt & pepper"}});
        QTest::newRow("an underscore of its own") << "snake_case" << plain << map({{"label", "snake__case"}});
        QTest::newRow("an ampersand at the end") << "End&" << plain << map({{"label", "End"}});
        QTest::newRow("disabled") << "&Restore" << Setup([](QAction *a) { a->setEnabled(false); })
                                  << map({{"label", "_Restore"}, {"enabled", false}});
        QTest::newRow("hidden") << "Hidden" << Setup([](QAction *a) { a->setVisible(false); })
                                << map({{"label", "Hidden"}, {"visible", false}});
        QTest::newRow("a check mark, unchecked") << "Start with the Sessi&on"
                                                 << Setup([](QAction *a) { a->setCheckable(true); })
                                                 << map({{"label", "Start with the Sessi_on"},
                                                         {"toggle-type", "checkmark"},
                                                         {"toggle-state", 0}});
        QTest::newRow("a check mark, checked") << "On" << Setup([](QAction *a) {
            a->setCheckable(true);
            a->setChecked(true);
        }) << map({{"label", "On"}, {"toggle-type", "checkmark"}, {"toggle-state", 1}});
        QTest::newRow("one of a group") << "One" << Setup([](QAction *a) {
            a->setCheckable(true);
            (new QActionGroup(a))->addAction(a);
        }) << map({{"label", "One"}, {"toggle-type", "radio"}, {"toggle-state", 0}});
        QTest::newRow("a separator") << "" << Setup([](QAction *a) { a->setSeparator(true); })
                                     << map({{"type", "separator"}});
    }

    void itemProperties()
    {
        QFETCH(QString, text);
        QFETCH(Setup, setup);
        QFETCH(QVariantMap, properties);
        QMenu menu;
        QAction *action = menu.addAction(text);
        setup(action);
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QVERIFY(!exporter.Published());
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QCOMPARE(layout.id, 0);
        QCOMPARE(layout.properties, map({{"children-display", "submenu"}}));
        QCOMPARE(layout.children.size(), 1);
        QCOMPARE(layout.children.first().properties, properties);
        // The same, one item at a time.
        const int id = layout.children.first().id;
        const platform::DBusMenuItemList group = exporter.GetGroupProperties({id}, {});
        QCOMPARE(group.size(), 1);
        QCOMPARE(group.first().properties, properties);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            QCOMPARE(exporter.GetProperty(id, it.key()).variant(), it.value());
    }

    void layoutKeepsTheMenusOrderAndTheAskedProperties()
    {
        QMenu menu;
        menu.addAction("&One");
        menu.addSeparator();
        QMenu *sub = menu.addMenu("&More");
        sub->addAction("&Two");
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {QStringLiteral("label")}, layout);
        QCOMPARE(layout.children.size(), 3);
        QCOMPARE(layout.children[0].properties, map({{"label", "_One"}}));
        QCOMPARE(layout.children[1].properties, QVariantMap());
        QCOMPARE(layout.children[2].properties, map({{"label", "_More"}}));
        QCOMPARE(layout.children[2].children.size(), 1);
        QCOMPARE(layout.children[2].children[0].properties, map({{"label", "_Two"}}));
        // One level only: the submenu's items are left out.
        exporter.GetLayout(0, 1, {}, layout);
        QCOMPARE(layout.children[2].children.size(), 0);
        // Ids stay with their items.
        DBusMenuLayout again;
        exporter.GetLayout(0, -1, {}, again);
        QCOMPARE(again.children[2].children[0].id, layout.children[2].id + 1);
        QCOMPARE(exporter.ActionOf(again.children[0].id), menu.actions().first());
    }

    // A click runs the command after the host has its answer, once; an item
    // that cannot be used now, or is not there, runs nothing.
    void clicks_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("runs");

        QTest::newRow("an item") << Setup([](QAction *) {}) << 1;
        QTest::newRow("a disabled item") << Setup([](QAction *a) { a->setEnabled(false); }) << 0;
        QTest::newRow("a hidden item") << Setup([](QAction *a) { a->setVisible(false); }) << 0;
        QTest::newRow("a separator") << Setup([](QAction *a) { a->setSeparator(true); }) << 0;
    }

    void clicks()
    {
        QFETCH(Setup, setup);
        QFETCH(int, runs);
        QMenu menu;
        QAction *action = menu.addAction("E&xit");
        setup(action);
        QSignalSpy triggered(action, &QAction::triggered);
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        const int id = layout.children.first().id;
        exporter.Event(id, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QCOMPARE(triggered.count(), 0); // not inside the call
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), runs);
        // EventGroup: the same, and an item that is not there is named back.
        const QList<int> errors =
            exporter.EventGroup({{id, QStringLiteral("clicked"), QDBusVariant(0), 0}, {99, "clicked", QDBusVariant(0), 0}});
        QCOMPARE(errors, QList<int>{99});
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 2 * runs);
    }

    // Before it shows the menu the host says so: the menu hears its
    // aboutToShow, as when it pops up itself, and an item it changes then
    // tells the host to read the menu again.
    void aboutToShowBringsTheMenuUpToDate()
    {
        QMenu menu;
        QAction *check = menu.addAction("Start with the Sessi&on");
        check->setCheckable(true);
        connect(&menu, &QMenu::aboutToShow, this, [check] { check->setChecked(true); });
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        DBusMenuLayout layout;
        const uint before = exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(exporter.AboutToShow(0));
        const uint after = exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(after > before);
        QCOMPARE(layout.children.first().properties.value("toggle-state"), QVariant(1));
        // Shown again with nothing to change: nothing to read again.
        QCoreApplication::processEvents();
        QVERIFY(!exporter.AboutToShow(0));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).toUInt(), after);
        QVERIFY(!exporter.AboutToShow(42)); // no such menu
        QList<int> errors;
        QCOMPARE(exporter.AboutToShowGroup({0, 42}, errors), QList<int>());
        QCOMPARE(errors, QList<int>{42});
    }

    // Items added, removed or changed: one LayoutUpdated for the burst, with
    // the new revision.
    void changesAreAnnouncedOnce()
    {
        QMenu menu;
        QAction *minimize = menu.addAction("&Minimize");
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        minimize->setEnabled(false);
        menu.addAction("&Restore");
        menu.removeAction(minimize);
        QCOMPARE(updated.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).toUInt(), exporter.Revision());
        QCOMPARE(updated.first().at(1).toInt(), 0);
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QCOMPARE(layout.children.size(), 1);
        QCOMPARE(layout.children.first().properties.value("label"), QVariant("_Restore"));
    }

    // What a host learns from Introspect is what the exporter takes and
    // answers, every method and signal of the protocol, nothing left out.
    void introspectionNamesEveryMember()
    {
        PeerBus bus;
        QVERIFY(bus.Ready());
        QMenu menu;
        menu.addAction("&Exit");
        DBusMenuExporter exporter(&menu, bus.MenuSide(), MenuPath);
        QVERIFY(exporter.Published());
        QDBusMessage introspect = QDBusMessage::createMethodCall(
            QString(), MenuPath, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
        const QDBusMessage reply = bus.Host().call(introspect, QDBus::BlockWithGui, 5000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QStringList introspected = introspectedMembers(reply.arguments().value(0).toString());
        QStringList declared = declaredMembers(DBusMenuExporter::staticMetaObject);
        introspected.sort();
        declared.sort();
        QCOMPARE(introspected, declared);
        const QStringList protocol = {
            "method AboutToShow(in i, out b)",
            "method AboutToShowGroup(in ai, out ai, out ai)",
            "method Event(in i, in s, in v, in u)",
            "method EventGroup(in a(isvu), out ai)",
            "method GetGroupProperties(in ai, in as, out a(ia{sv}))",
            "method GetLayout(in i, in i, in as, out u, out (ia{sv}av))",
            "method GetProperty(in i, in s, out v)",
            "signal ItemActivationRequested(out i, out u)",
            "signal ItemsPropertiesUpdated(out a(ia{sv}), out a(ias))",
            "signal LayoutUpdated(out u, out i)",
        };
        QCOMPARE(introspected, protocol);
    }

    // Each method, called with the protocol's types, is answered with the
    // protocol's types.
    void methodsOverTheBus_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("answered");

        const QStringList names = {"type", "label", "visible", "enabled", "children-display", "accessible-desc"};
        QTest::newRow("GetLayout") << "GetLayout" << QVariantList{0, -1, names} << "iias" << "u(ia{sv}av)";
        QTest::newRow("GetGroupProperties")
            << "GetGroupProperties" << QVariantList{QVariant::fromValue(QList<int>{0, 1}), QStringList()} << "aias"
            << "a(ia{sv})";
        QTest::newRow("GetProperty") << "GetProperty" << QVariantList{1, QStringLiteral("label")} << "is" << "v";
        QTest::newRow("Event") << "Event"
                               << QVariantList{1, QStringLiteral("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u}
                               << "isvu" << "";
        QTest::newRow("EventGroup") << "EventGroup"
                                    << QVariantList{QVariant::fromValue(platform::DBusMenuEventList{
                                           {1, QStringLiteral("hovered"), QDBusVariant(0), 0}})}
                                    << "a(isvu)" << "ai";
        QTest::newRow("AboutToShow") << "AboutToShow" << QVariantList{0} << "i" << "b";
        QTest::newRow("AboutToShowGroup") << "AboutToShowGroup" << QVariantList{QVariant::fromValue(QList<int>{0})}
                                          << "ai" << "aiai";
    }

    void methodsOverTheBus()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, sent);
        QFETCH(QString, answered);
        PeerBus bus;
        QVERIFY(bus.Ready());
        QMenu menu;
        menu.addAction("&Restore");
        DBusMenuExporter exporter(&menu, bus.MenuSide(), MenuPath);
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout); // the item gets its id, 1
        QDBusMessage call = QDBusMessage::createMethodCall(QString(), MenuPath, MenuInterface, method);
        call.setArguments(arguments);
        QString signature;
        for (const QVariant &argument : arguments)
            signature += QString::fromLatin1(QDBusMetaType::typeToSignature(argument.metaType()));
        QCOMPARE(signature, sent);
        const QDBusMessage reply = bus.Host().call(call, QDBus::BlockWithGui, 5000);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QCOMPARE(reply.signature(), answered);
    }

    // A click as libdbusmenu sends it, and what the host hears back: the ids
    // that are not there, or, when none is, an error.
    void eventGroupOverTheBus_data()
    {
        QTest::addColumn<bool>("withItem");
        QTest::addColumn<QList<int>>("others");
        QTest::addColumn<QList<int>>("idErrors");
        QTest::addColumn<int>("runs");

        QTest::newRow("the item") << true << QList<int>() << QList<int>() << 1;
        QTest::newRow("the item and one not there") << true << QList<int>{99} << QList<int>{99} << 1;
        QTest::newRow("only items not there") << false << QList<int>{98, 99} << QList<int>() << 0;
    }

    void eventGroupOverTheBus()
    {
        QFETCH(bool, withItem);
        QFETCH(QList<int>, others);
        QFETCH(QList<int>, idErrors);
        QFETCH(int, runs);
        PeerBus bus;
        QVERIFY(bus.Ready());
        QMenu menu;
        QAction *action = menu.addAction("&Preferences");
        QSignalSpy triggered(action, &QAction::triggered);
        DBusMenuExporter exporter(&menu, bus.MenuSide(), MenuPath);
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        const QList<int> ids = (withItem ? QList<int>{layout.children.first().id} : QList<int>()) + others;
        const QDBusMessage reply = bus.Call(QStringLiteral("EventGroup"), {QVariant::fromValue(clicksAt(ids))});
        if (withItem) {
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), idErrors);
        } else {
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(triggered.count(), runs, 2000);
        QTest::qWait(50);
        QCOMPARE(triggered.count(), runs);
    }

    // The exporter's signals reach the host with the protocol's types.
    void signalsOverTheBus()
    {
        PeerBus bus;
        QVERIFY(bus.Ready());
        QMenu menu;
        QAction *action = menu.addAction("&Minimize");
        DBusMenuExporter exporter(&menu, bus.MenuSide(), MenuPath);
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        Listener listener;
        const QList<QDBusMessage> &heard = listener.heard;
        for (const char *name : {"ItemsPropertiesUpdated", "LayoutUpdated"})
            QVERIFY(bus.Host().connect(QString(), MenuPath, MenuInterface, QString::fromLatin1(name), &listener,
                                       SLOT(hear(QDBusMessage))));
        emit exporter.ItemsPropertiesUpdated({{1, map({{"label", "_Minimize"}})}},
                                             {{1, {QStringLiteral("enabled")}}});
        action->setEnabled(false);
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, 5000);
        QCOMPARE(heard.at(0).member(), QStringLiteral("ItemsPropertiesUpdated"));
        QCOMPARE(heard.at(0).signature(), QStringLiteral("a(ia{sv})a(ias)"));
        QCOMPARE(heard.at(1).member(), QStringLiteral("LayoutUpdated"));
        QCOMPARE(heard.at(1).signature(), QStringLiteral("ui"));
        QCOMPARE(heard.at(1).arguments().value(0).toUInt(), exporter.Revision());
    }

    void aDestroyedMenuLeavesAnEmptyTree()
    {
        auto menu = std::make_unique<QMenu>();
        menu->addAction("&Exit");
        DBusMenuExporter exporter(menu.get(), m_bus, QStringLiteral("/MenuBar"));
        menu.reset();
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(layout.children.isEmpty());
        exporter.Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_DBusMenu)
#include "tst_dbusmenu.moc"
