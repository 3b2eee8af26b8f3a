// The route through the user's systemd, against a stand-in manager on a
// bus of the test's own: which versions it takes, the transient timer and
// service it asks for (WakeSystem, the instant, a service that does
// nothing), the old timer stopped before each new one and at the end, and
// a manager that refuses.

#include "DBusStandIn.h"
#include "PrivateBus.h"
#include "SystemdTimerRoute.h"

#include <QtTest>

#include <memory>

using platform::SystemdTimerRoute;

namespace {

// Compared in two places: with the first argument of a property Get, and with the interface of
// each recorded call. A Get itself arrives on org.freedesktop.DBus.Properties, so reading the
// version never counts as a unit call.
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");

// A unit's properties from StartTransientUnit's a(sv), by name.
QMap<QString, Typed> propertiesOf(const QVariant &list)
{
    QMap<QString, Typed> properties;
    // Each entry is a two-element list, the name and then the value with its D-Bus signature; a
    // shorter entry would assert in at(). A property that was not sent later reads as a default
    // Typed, so the comparison fails instead of crashing.
    for (const QVariant &pair : list.toList())
        properties.insert(pair.toList().at(0).toString(), pair.toList().at(1).value<Typed>());
    return properties;
}

} // namespace

class tst_WakeSystemd : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    // Null until startManager runs, and again after each test.
    std::unique_ptr<DBusStandIn> m_manager;
    QString m_version = QStringLiteral("255");
    bool m_refuse = false;
    // Never reset, so job paths stay distinct over the whole run.
    int m_jobs = 0;

    // A manager of that version on the bus.
    void startManager(const QString &version)
    {
        m_version = version;
        // The handler reads m_version and m_refuse when a call comes in, not when it is made.
        // value() yields an invalid QVariant for a missing argument, so a short call falls through
        // to the later cases.
        m_manager = std::make_unique<DBusStandIn>([this](const StandInCall &call) {
            if (call.member == QLatin1String("Get") && call.arguments.value(0) == ManagerInterface &&
                call.arguments.value(1) == QLatin1String("Version"))
                return DBusStandIn::Answer{{QVariant::fromValue(QDBusVariant(m_version))}, {}};
            // Only the start is refused; the version is still answered, so a route can look usable
            // until it first arms.
            if (call.member == QLatin1String("StartTransientUnit") && m_refuse)
                return DBusStandIn::Answer{{}, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")};
            // Whatever is left, StopUnit included, succeeds with a job path; the first is job/1,
            // as the counter is raised before use.
            return DBusStandIn::Answer{
                {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(++m_jobs)))},
                {}};
        });
        QVERIFY(m_manager->Serve(m_bus->Connect(), QStringLiteral("/org/freedesktop/systemd1"),
                                 QStringLiteral("org.freedesktop.systemd1")));
    }

    // The manager's own calls in the order recorded, which lets tests pick them by position. Needs
    // a started manager, since m_manager is dereferenced unchecked.
    QList<StandInCall> unitCalls() const
    {
        QList<StandInCall> found;
        for (const StandInCall &call : m_manager->Calls())
            if (call.interface == ManagerInterface)
                found << call;
        return found;
    }

private slots:
    // Runs before every test and every data row, so no calls or refusal carry over from the one
    // before.
    void init()
    {
        m_bus = std::make_unique<PrivateBus>();
        if (!m_bus->Start())
            QSKIP("dbus-daemon cannot be started");
        m_refuse = false;
    }

    void cleanup()
    {
        m_bus.reset();
        m_manager.reset();
    }

    void whetherItWorks_data()
    {
        QTest::addColumn<QString>("version"); // empty: no manager on the bus
        QTest::addColumn<QString>("whyNot");

        QTest::newRow("255") << "255" << "";
        QTest::newRow("254, the first that may wake") << "254" << "";
        QTest::newRow("a distribution's 256") << "256.4-2-arch" << "";
        // Only the leading number counts and is quoted: 252.38-1~deb12u1 is reported as 252. Text
        // with no number is quoted whole, as in the next row.
        QTest::newRow("Debian 12's 252")
            << "252.38-1~deb12u1" << "Zelk Alarm may not wake this computer: its systemd (252) is older than 254.";
        QTest::newRow("no number") << "unknown"
                                   << "Zelk Alarm may not wake this computer: its systemd (unknown) is older than 254.";
        QTest::newRow("no manager")
            << "" << "Zelk Alarm may not wake this computer: the session has no systemd user manager.";
    }

    // A route that does not work asks for no timer.
    void whetherItWorks()
    {
        QFETCH(QString, version);
        QFETCH(QString, whyNot);
        if (!version.isEmpty())
            startManager(version);
        SystemdTimerRoute route(m_bus->Connect());
        QCOMPARE(route.WhyNot(), whyNot);
        // A minute ahead, so the instant itself is no reason to send nothing.
        route.Arm(QDateTime::currentMSecsSinceEpoch() + 60000);
        // A call that must not come cannot be waited for, so the test gives it a fixed time to
        // show up.
        QTest::qWait(100);
        // The row with no manager leaves m_manager null, and there is nothing to count.
        if (m_manager)
            QCOMPARE(unitCalls().size(), whyNot.isEmpty() ? 1 : 0);
    }

    void noBus()
    {
        // No connection was ever opened under this name, so it is a disconnected one. The route
        // must report that like a missing manager, and Arm and Disarm must still return.
        SystemdTimerRoute route(QDBusConnection(QStringLiteral("no bus")));
        QCOMPARE(route.WhyNot(),
                 QString("Zelk Alarm may not wake this computer: the session has no systemd user manager."));
        route.Arm(QDateTime::currentMSecsSinceEpoch() + 60000);
        route.Disarm();
    }

    void calendarTime_data()
    {
        QTest::addColumn<qint64>("utcMs");
        QTest::addColumn<QString>("calendar");

        QTest::newRow("a whole second") << Q_INT64_C(1799049540000) << "2027-01-04 07:59:00 UTC";
        QTest::newRow("a fraction is dropped, never to wake late")
            << Q_INT64_C(1799049540999) << "2027-01-04 07:59:00 UTC";
        QTest::newRow("a leap day") << Q_INT64_C(1835395200000) << "2028-02-29 00:00:00 UTC";
        // -1500 ms is 23:59:58.5. Rounding down gives -2 s, 23:59:58; cutting towards zero would
        // give -1 s, 23:59:59, which is after the instant.
        QTest::newRow("before 1970 rounds down too") << Q_INT64_C(-1500) << "1969-12-31 23:59:58 UTC";
    }

    void calendarTime()
    {
        QFETCH(qint64, utcMs);
        QFETCH(QString, calendar);
        QCOMPARE(SystemdTimerRoute::CalendarTime(utcMs), calendar);
    }

    // What systemd is asked for: a timer that wakes the computer at the
    // instant and then goes, for a service that does nothing.
    void theTimerAskedFor()
    {
        startManager(QStringLiteral("255"));
        SystemdTimerRoute route(m_bus->Connect());
        QVERIFY(route.Works());
        // The extra 250 ms must vanish from the calendar time checked below.
        route.Arm(Q_INT64_C(1799049540250));
        QTRY_COMPARE(unitCalls().size(), 1);
        const StandInCall start = unitCalls().first();
        QCOMPARE(start.member, QString("StartTransientUnit"));
        QCOMPARE(start.signature, QString("ssa(sv)a(sa(sv))"));
        const QString timerName = start.arguments.at(0).toString();
        QVERIFY2(timerName.startsWith("zelk-alarm-wake-") && timerName.endsWith(".timer"), qPrintable(timerName));
        QCOMPARE(start.arguments.at(1).toString(), QString("fail"));

        const QMap<QString, Typed> timer = propertiesOf(start.arguments.at(2));
        // Signatures are checked beside values because systemd rejects a property sent with the
        // wrong D-Bus type, even if the value looks right.
        QCOMPARE(timer.value("WakeSystem").signature, QString("b"));
        QCOMPARE(timer.value("WakeSystem").value.toBool(), true);
        QCOMPARE(timer.value("TimersCalendar").signature, QString("a(ss)"));
        QCOMPARE(timer.value("TimersCalendar").value.toList(),
                 (QVariantList{QVariant(QVariantList{"OnCalendar", "2027-01-04 07:59:00 UTC"})}));
        QCOMPARE(timer.value("RemainAfterElapse").signature, QString("b"));
        QCOMPARE(timer.value("RemainAfterElapse").value.toBool(), false);
        QCOMPARE(timer.value("AccuracyUSec").signature, QString("t"));
        // One second in microseconds. systemd's default accuracy is a minute, which would let the
        // timer elapse that much late.
        QCOMPARE(timer.value("AccuracyUSec").value.toULongLong(), 1000000ull);

        const QVariantList aux = start.arguments.at(3).toList();
        QCOMPARE(aux.size(), 1);
        // A timer starts the service of the same name unless told otherwise, so the two names may
        // differ only in their suffix.
        QCOMPARE(aux.first().toList().at(0).toString(), QString(timerName).replace(".timer", ".service"));
        const QMap<QString, Typed> service = propertiesOf(aux.first().toList().at(1));
        QCOMPARE(service.value("Type").value.toString(), QString("oneshot"));
        QCOMPARE(service.value("ExecStart").signature, QString("a(sasb)"));
        // The path, the argument list beginning with the program's own name, and whether a failure
        // is ignored.
        QCOMPARE(service.value("ExecStart").value.toList(),
                 (QVariantList{QVariant(QVariantList{"/bin/true", QStringList{"/bin/true"}, false})}));
    }

    // Each new instant stops the timer before it and starts one under a new
    // name; a disarm stops it, and so does the end of the route.
    void replacedDisarmedAndEnded()
    {
        startManager(QStringLiteral("255"));
        auto route = std::make_unique<SystemdTimerRoute>(m_bus->Connect());
        route->Arm(Q_INT64_C(1799049540000));
        // 3,600,000 ms after the first, hence 08:59 below. The three calls are start, stop, start.
        route->Arm(Q_INT64_C(1799053140000));
        QTRY_COMPARE(unitCalls().size(), 3);
        QList<StandInCall> calls = unitCalls();
        const QString first = calls.at(0).arguments.at(0).toString();
        QCOMPARE(calls.at(1).member, QString("StopUnit"));
        QCOMPARE(calls.at(1).arguments, (QVariantList{first, "replace"}));
        QCOMPARE(calls.at(2).member, QString("StartTransientUnit"));
        const QString second = calls.at(2).arguments.at(0).toString();
        QVERIFY(second != first);
        QCOMPARE(propertiesOf(calls.at(2).arguments.at(2)).value("TimersCalendar").value.toList(),
                 (QVariantList{QVariant(QVariantList{"OnCalendar", "2027-01-04 08:59:00 UTC"})}));

        route->Disarm();
        QTRY_COMPARE(unitCalls().size(), 4);
        QCOMPARE(unitCalls().at(3).member, QString("StopUnit"));
        QCOMPARE(unitCalls().at(3).arguments, (QVariantList{second, "replace"}));
        // Must send nothing: the next Arm brings the count from 4 to 5, and a stray StopUnit would
        // make it 6.
        route->Disarm(); // nothing left to stop

        route->Arm(Q_INT64_C(1799056740000));
        QTRY_COMPARE(unitCalls().size(), 5);
        const QString third = unitCalls().at(4).arguments.at(0).toString();
        route.reset();
        // Compared at once, without QTRY: the stop must already be recorded when the destructor
        // returns, not merely queued.
        QCOMPARE(unitCalls().size(), 6); // stopped before the route went
        QCOMPARE(unitCalls().at(5).member, QString("StopUnit"));
        QCOMPARE(unitCalls().at(5).arguments, (QVariantList{third, "replace"}));
    }

    // An instant past never elapses: the timer before is stopped, and no
    // new one asked for.
    void anInstantPastOnlyStops()
    {
        startManager(QStringLiteral("255"));
        SystemdTimerRoute route(m_bus->Connect());
        route.Arm(QDateTime::currentMSecsSinceEpoch() + 60000);
        route.Arm(QDateTime::currentMSecsSinceEpoch() - 1000);
        QTRY_COMPARE(unitCalls().size(), 2);
        // The count passes as soon as it reaches 2; the wait gives a wrongly sent third call time
        // to arrive.
        QTest::qWait(100);
        QCOMPARE(unitCalls().size(), 2);
        QCOMPARE(unitCalls().at(1).member, QString("StopUnit"));
        QVERIFY(route.Works());
    }

    // A manager that refuses the timer: the route says so from then on.
    void refused()
    {
        m_refuse = true;
        startManager(QStringLiteral("255"));
        SystemdTimerRoute route(m_bus->Connect());
        // Still true, as nothing has been refused before the first Arm.
        QVERIFY(route.Works());
        route.Arm(Q_INT64_C(1799049540000));
        QTRY_COMPARE(route.WhyNot(),
                     QString("Zelk Alarm may not wake this computer: systemd refused its wake timer."));
        route.Arm(Q_INT64_C(1799053140000));
        QTest::qWait(100);
        // The one call is the refused start. The second Arm sends neither another start nor a
        // StopUnit for a timer that never existed.
        QCOMPARE(unitCalls().size(), 1);
    }
};

QTEST_MAIN(tst_WakeSystemd)
#include "tst_wakesystemd.moc"
