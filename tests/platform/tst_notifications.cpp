// The desktop's notifications over a private D-Bus session bus with a stand-in
// server: what Notify, CloseNotification and the replacements carry, calls
// made before the server's answer came, and that only the server's own
// signals about the program's own notifications are heard. With no server
// on the bus, or no bus at all, nothing happens. notifications.sh runs the
// same against a real server (dunst).

#include "DesktopNotifications.h"
#include "NotificationServer.h"

#include <QSignalSpy>
#include <QtTest>

using platform::DesktopNotifications;

class tst_Notifications : public QObject {
    Q_OBJECT

    std::unique_ptr<NotificationBus> m_bus;
    FakeNotificationServer *m_server = nullptr;

    QList<NotificationCall> callsNamed(const QString &member) const { return m_server->Named(member); }
    QDBusConnection connect() { return m_bus->Connect(); }
    void startServer(bool markup = true)
    {
        m_server = m_bus->StartServer(markup);
        QVERIFY(m_server);
    }

    // A ring's notice, with the given actions.
    static DesktopNotifications::Notice ring(const QStringList &actions = {})
    {
        DesktopNotifications::Notice notice;
        notice.summary = QStringLiteral("Zelk Alarm");
        notice.body = QStringLiteral("Pills & <water>");
        notice.actions = actions;
        notice.urgency = DesktopNotifications::Urgency::Critical;
        notice.timeoutMs = 0;
        return notice;
    }

private slots:
    void init()
    {
        m_bus = std::make_unique<NotificationBus>();
        if (!m_bus->Start())
            QSKIP("dbus-daemon cannot be started");
    }

    void cleanup()
    {
        m_bus.reset();
        m_server = nullptr;
    }

    void postReplaceAndWithdraw_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");

        QTest::newRow("a server that reads markup") << true << "Pills &amp; &lt;water&gt;";
        QTest::newRow("a server of plain text") << false << "Pills & <water>";
    }

    void postReplaceAndWithdraw()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        startServer(markup);
        DesktopNotifications notifications(connect());
        QTest::qWait(100); // the server's capabilities
        const uint64_t handle = notifications.Post(ring());
        QVERIFY(handle != 0);
        QTRY_COMPARE(callsNamed("Notify").size(), 1);
        const NotificationCall notify = callsNamed("Notify").first();
        QCOMPARE(notify.arguments.at(0).toString(), QCoreApplication::applicationName());
        QCOMPARE(notify.arguments.at(1).toUInt(), 0u);
        QCOMPARE(notify.arguments.at(3).toString(), QString("Zelk Alarm"));
        QCOMPARE(notify.arguments.at(4).toString(), body);
        QCOMPARE(notify.arguments.at(5).toStringList(), QStringList());
        const QVariantMap hints = notify.arguments.at(6).toMap();
        QCOMPARE(hints.value("urgency").userType(), QMetaType::UChar);
        QCOMPARE(hints.value("urgency").toInt(), 2);
        QCOMPARE(hints.value("desktop-entry").toString(), QString("com.corvash.ZelkAlarm"));
        // Not installed here: the picture goes along.
        QVERIFY(notify.arguments.at(2).toString().isEmpty() == hints.contains("image-data"));
        QCOMPARE(notify.arguments.at(7).toInt(), 0);

        // Replaced: the server's id goes along, and the handle stays.
        QTRY_VERIFY(notifications.Knows(handle));
        QTest::qWait(50);
        notifications.Replace(handle, ring({"snooze", "Snooze", "close", "Close"}));
        QTRY_COMPARE(callsNamed("Notify").size(), 2);
        const NotificationCall replaced = callsNamed("Notify").last();
        QCOMPARE(replaced.arguments.at(1).toUInt(), 7u);
        QCOMPARE(replaced.arguments.at(5).toStringList(), (QStringList{"snooze", "Snooze", "close", "Close"}));

        QTest::qWait(50);
        notifications.Withdraw(handle);
        QTRY_COMPARE(callsNamed("CloseNotification").size(), 1);
        QCOMPARE(callsNamed("CloseNotification").first().arguments.at(0).toUInt(), 7u);
        QVERIFY(!notifications.Knows(handle));
    }

    // Asked for before the server answered the first Notify: each is sent
    // once the id is known, in order.
    void callsBeforeTheAnswerWait()
    {
        startServer();
        DesktopNotifications notifications(connect());
        const uint64_t replaced = notifications.Post(ring());
        notifications.Replace(replaced, ring({"close", "Close"}));
        const uint64_t withdrawn = notifications.Post(ring());
        notifications.Withdraw(withdrawn);
        QTRY_COMPARE(m_server->calls.size(), 4);
        QTest::qWait(100);
        QCOMPARE(m_server->calls.size(), 4);
        const QList<NotificationCall> notifies = callsNamed("Notify");
        QCOMPARE(notifies.size(), 3);
        QCOMPARE(notifies.at(2).arguments.at(1).toUInt(), 7u); // the first one's replacement
        QCOMPARE(notifies.at(2).arguments.at(5).toStringList(), (QStringList{"close", "Close"}));
        QCOMPARE(callsNamed("CloseNotification").first().arguments.at(0).toUInt(), 8u);
        QVERIFY(notifications.Knows(replaced));
        QVERIFY(!notifications.Knows(withdrawn));
    }

    // Only the server that gave the id, and only about the program's own
    // notifications.
    void onlyTheServersOwnSignalsAreHeard_data()
    {
        QTest::addColumn<bool>("fromServer");
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("heard");

        QTest::newRow("the server, about ours") << true << 7u << true;
        QTest::newRow("the server, about another program's") << true << 99u << false;
        QTest::newRow("another connection, about ours") << false << 7u << false;
    }

    void onlyTheServersOwnSignalsAreHeard()
    {
        QFETCH(bool, fromServer);
        QFETCH(uint, id);
        QFETCH(bool, heard);
        startServer();
        DesktopNotifications notifications(connect());
        QSignalSpy actions(&notifications, &DesktopNotifications::actionInvoked);
        QSignalSpy closed(&notifications, &DesktopNotifications::closed);
        const uint64_t handle = notifications.Post(ring({"close", "Close"}));
        QTRY_COMPARE(callsNamed("Notify").size(), 1);
        QTest::qWait(100); // the answer, with the id

        QVERIFY(m_bus->SendSignal("ActionInvoked", {id, QStringLiteral("close")}, fromServer));
        QVERIFY(m_bus->SendSignal("NotificationClosed", {id, 2u}, fromServer));
        QTest::qWait(200);
        QCOMPARE(actions.count(), heard ? 1 : 0);
        QCOMPARE(closed.count(), heard ? 1 : 0);
        if (heard) {
            QCOMPARE(actions.first().at(0).value<uint64_t>(), handle);
            QCOMPARE(actions.first().at(1).toString(), QString("close"));
            QCOMPARE(closed.first().at(0).value<uint64_t>(), handle);
            QCOMPARE(closed.first().at(1).toUInt(), 2u);
        }
        // A notification that closed is forgotten; one that did not is not.
        QCOMPARE(notifications.Knows(handle), !heard);
    }

    void noServerChangesNothing()
    {
        DesktopNotifications notifications(connect());
        QSignalSpy closed(&notifications, &DesktopNotifications::closed);
        const uint64_t handle = notifications.Post(ring());
        QTRY_VERIFY(!notifications.Knows(handle));
        notifications.Replace(handle, ring());
        notifications.Withdraw(handle);
        QTest::qWait(100);
        QCOMPARE(closed.count(), 0);
    }

    void noBusChangesNothing()
    {
        DesktopNotifications notifications(QDBusConnection(QStringLiteral("no bus")));
        const uint64_t handle = notifications.Post(ring());
        QVERIFY(handle != 0);
        QVERIFY(!notifications.Knows(handle));
        notifications.Withdraw(handle);
    }
};

QTEST_MAIN(tst_Notifications)
#include "tst_notifications.moc"
