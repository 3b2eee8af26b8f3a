// logind's sleep lock, against a stand-in logind on a system bus of the
// test's own (DBUS_SYSTEM_BUS_ADDRESS, so that the inhibitor finds it where
// it finds the real one): what Inhibit is asked, the lock held for as long
// as it is held and given back when released, with a release before the
// answer and a new reason; and without logind, or any bus, nothing happens
// and nothing is said.

#include "DBusStandIn.h"
#include "PrivateBus.h"
#include "SleepInhibitor.h"

#include <QDBusUnixFileDescriptor>
#include <QtTest>

#include <poll.h>
#include <unistd.h>

#include <memory>

using platform::SleepInhibitor;

namespace {

// Whatever Qt would say (a warning from D-Bus, say), collected.
QStringList said;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    said << message;
}

} // namespace

class tst_SleepInhibitor : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    QDBusConnection m_logindConnection{QString()};
    std::unique_ptr<DBusStandIn> m_logind;
    // The far ends of the locks handed out: each tells when the lock's
    // every copy is closed. The stand-in answers on D-Bus's own thread.
    mutable QMutex m_mutex;
    QList<int> m_locks;
    int m_delayMs = 0;

    void startLogind()
    {
        m_logind = std::make_unique<DBusStandIn>([this](const StandInCall &call) {
            if (call.member != QLatin1String("Inhibit"))
                return DBusStandIn::Answer{{}, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")};
            if (m_delayMs)
                QThread::msleep(m_delayMs);
            int ends[2];
            if (::pipe(ends) != 0)
                return DBusStandIn::Answer{{}, QStringLiteral("org.freedesktop.DBus.Error.Failed")};
            {
                QMutexLocker lock(&m_mutex);
                m_locks << ends[0];
            }
            const QDBusUnixFileDescriptor lock(ends[1]); // a copy
            ::close(ends[1]);
            return DBusStandIn::Answer{{QVariant::fromValue(lock)}, {}};
        });
        QVERIFY(m_logind->Serve(m_logindConnection, QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1")));
    }

    QList<int> locks() const
    {
        QMutexLocker lock(&m_mutex);
        return m_locks;
    }

    // Whether every copy of the lock handed out as the index-th is closed.
    bool givenBack(int index) const
    {
        pollfd end{locks().value(index, -1), POLLIN, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & POLLHUP);
    }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateBus>();
        if (!m_bus->Start())
            QSKIP("dbus-daemon cannot be started");
        // Before anything asks for the system bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus->Address().toUtf8());
        m_logindConnection = m_bus->Connect();
        QVERIFY(m_logindConnection.isConnected());
        QVERIFY(QDBusConnection::systemBus().isConnected());
        QVERIFY(QDBusConnection::systemBus().connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing);
    }

    void cleanupTestCase()
    {
        m_logind.reset();
        m_bus.reset();
    }

    void cleanup()
    {
        if (m_logind)
            m_logindConnection.unregisterService(QStringLiteral("org.freedesktop.login1"));
        m_logindConnection.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        m_logind.reset();
        for (const int lock : m_locks)
            ::close(lock);
        m_locks.clear();
        m_delayMs = 0;
        said.clear();
    }

    void heldAndGivenBack()
    {
        startLogind();
        SleepInhibitor inhibitor;
        inhibitor.Hold(QStringLiteral("Pills & <water>"));
        QTRY_VERIFY(inhibitor.Holding());
        QCOMPARE(m_logind->Calls().size(), 1);
        const StandInCall call = m_logind->Calls().first();
        QCOMPARE(call.interface, QString("org.freedesktop.login1.Manager"));
        QCOMPARE(call.member, QString("Inhibit"));
        QCOMPARE(call.signature, QString("ssss"));
        QCOMPARE(call.arguments, (QVariantList{"sleep", "Zelk Alarm", "Pills & <water>", "block"}));

        // Held: the lock stays open, also over a while and a second Hold of
        // the same ring.
        QTest::qWait(200);
        inhibitor.Hold(QStringLiteral("Pills & <water>"));
        QTest::qWait(100);
        QCOMPARE(m_logind->Calls().size(), 1);
        QVERIFY(!givenBack(0));

        inhibitor.Release();
        QVERIFY(!inhibitor.Holding());
        QTRY_VERIFY(givenBack(0));
        inhibitor.Release();
    }

    void endedWithTheInhibitor()
    {
        startLogind();
        auto inhibitor = std::make_unique<SleepInhibitor>();
        inhibitor->Hold(QStringLiteral("Wake up"));
        QTRY_VERIFY(inhibitor->Holding());
        inhibitor.reset();
        QTRY_VERIFY(givenBack(0));
    }

    // Released before logind answered: the lock is given back as it comes.
    void releasedBeforeTheAnswer()
    {
        m_delayMs = 300;
        startLogind();
        SleepInhibitor inhibitor;
        inhibitor.Hold(QStringLiteral("Wake up"));
        QTest::qWait(50);
        inhibitor.Release();
        QTRY_COMPARE(locks().size(), 1);
        QTRY_VERIFY(givenBack(0));
        QTest::qWait(200);
        QVERIFY(!inhibitor.Holding());
    }

    // Another ring's message: a new lock with it, and the old one given
    // back once the new one is held.
    void anotherReason()
    {
        startLogind();
        SleepInhibitor inhibitor;
        inhibitor.Hold(QStringLiteral("First"));
        QTRY_VERIFY(inhibitor.Holding());
        inhibitor.Hold(QStringLiteral("Second"));
        QTRY_COMPARE(m_logind->Calls().size(), 2);
        QCOMPARE(m_logind->Calls().at(1).arguments.at(2).toString(), QString("Second"));
        QTRY_VERIFY(givenBack(0));
        QVERIFY(inhibitor.Holding());
        QVERIFY(!givenBack(1));
        inhibitor.Release();
        QTRY_VERIFY(givenBack(1));
    }

    void withoutLogindNothingHappens_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("a system bus without logind") << true;
        QTest::newRow("no system bus") << false;
    }

    void withoutLogindNothingHappens()
    {
        QFETCH(bool, bus);
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            auto inhibitor = bus ? std::make_unique<SleepInhibitor>()
                                 : std::make_unique<SleepInhibitor>(QDBusConnection(QStringLiteral("no bus")));
            inhibitor->Hold(QStringLiteral("Wake up"));
            QTest::qWait(200);
            QVERIFY(!inhibitor->Holding());
            inhibitor->Release();
        }
        qInstallMessageHandler(previous);
        QCOMPARE(said, QStringList());
    }
};

QTEST_MAIN(tst_SleepInhibitor)
#include "tst_sleepinhibitor.moc"
