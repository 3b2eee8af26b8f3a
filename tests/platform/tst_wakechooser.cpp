// The choice of the route that wakes this computer, over stand-in routes:
// the first that works, looked at only as far as needed; the hardware's
// answer before any route; the first route's reason when none works; and
// the arms and disarms going to the chosen route alone.

#include "WakeChooser.h"

#include <QtTest>

using platform::WakeChooser;
using platform::WakeRoute;

namespace {

// A route that works or not as told, and writes what is asked of it into
// a log the test shares: "NAME looked" at its first look (as a real route
// looks at the system once), "NAME arm MS", "NAME disarm".
class StandInRoute : public WakeRoute {
public:
    StandInRoute(QString name, QString whyNot, QStringList &log)
        : m_name(std::move(name))
        , m_whyNot(std::move(whyNot))
        , m_log(log)
    {}

    QString Name() const override { return m_name; }
    QString WhyNot() override
    {
        if (!m_looked)
            m_log << m_name + " looked";
        m_looked = true;
        return m_whyNot;
    }
    void Arm(int64_t utcMs) override { m_log << m_name + " arm " + QString::number(utcMs); }
    void Disarm() override { m_log << m_name + " disarm"; }

    QString m_name;
    QString m_whyNot;
    QStringList &m_log;
    bool m_looked = false;
};

} // namespace

class tst_WakeChooser : public QObject {
    Q_OBJECT

    QStringList m_log;
    std::vector<StandInRoute *> m_routes;

    // The three routes in order, with their reasons (empty: it works).
    std::unique_ptr<WakeChooser> chooser(const QStringList &whyNots, bool clockCanWake = true)
    {
        std::vector<std::unique_ptr<WakeRoute>> routes;
        m_routes.clear();
        const QStringList names{"timer", "waker", "systemd"};
        for (int i = 0; i < whyNots.size(); ++i) {
            auto route = std::make_unique<StandInRoute>(names.at(i), whyNots.at(i), m_log);
            m_routes.push_back(route.get());
            routes.push_back(std::move(route));
        }
        return std::make_unique<WakeChooser>(std::move(routes), [clockCanWake] { return clockCanWake; });
    }

private slots:
    void init() { m_log.clear(); }

    void theFirstThatWorks_data()
    {
        QTest::addColumn<bool>("clockCanWake");
        QTest::addColumn<QStringList>("whyNots");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("whyNot");
        QTest::addColumn<QStringList>("log");

        const QString permission = "Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).";
        const QString waker = "Zelk Alarm may not wake this computer: its waker lacks the permission (CAP_WAKE_ALARM).";
        const QString systemd = "Zelk Alarm may not wake this computer: its systemd (252) is older than 254.";
        QTest::newRow("the program's own timer: nothing else is looked at")
            << true << QStringList{"", "", ""} << "timer" << ""
            << QStringList{"timer looked", "timer arm 1000", "timer arm 2000", "timer disarm"};
        QTest::newRow("the waker, for a program without the permission")
            << true << QStringList{permission, "", ""} << "waker" << ""
            << QStringList{"timer looked", "waker looked", "waker arm 1000", "waker arm 2000", "waker disarm"};
        QTest::newRow("systemd, when neither timer may be had")
            << true << QStringList{permission, waker, ""} << "systemd" << ""
            << QStringList{"timer looked",     "waker looked",     "systemd looked",
                           "systemd arm 1000", "systemd arm 2000", "systemd disarm"};
        QTest::newRow("none: the first one's reason")
            << true << QStringList{permission, waker, systemd} << "none" << permission
            << QStringList{"timer looked", "waker looked", "systemd looked"};
        QTest::newRow("a clock that cannot wake: no route is looked at")
            << false << QStringList{"", "", ""} << "none" << "This computer's clock cannot wake it." << QStringList{};
        QTest::newRow("no routes at all")
            << true << QStringList{} << "none" << "Zelk Alarm has no way to wake this computer." << QStringList{};
    }

    void theFirstThatWorks()
    {
        QFETCH(bool, clockCanWake);
        QFETCH(QStringList, whyNots);
        QFETCH(QString, chosen);
        QFETCH(QString, whyNot);
        QFETCH(QStringList, log);
        const auto wake = chooser(whyNots, clockCanWake);
        QCOMPARE(wake->WhyNot(), whyNot);
        QCOMPARE(wake->Name(), chosen);
        QCOMPARE(wake->Chosen() != nullptr, whyNot.isEmpty());
        wake->Arm(1000);
        wake->Arm(2000);
        wake->Disarm();
        QCOMPARE(m_log, log);
    }

    // The first arm chooses as a question would; a disarm before any arm
    // has nothing to withdraw and looks at nothing.
    void theFirstArmChooses()
    {
        const auto wake = chooser({"no", "", ""});
        wake->Disarm();
        QCOMPARE(m_log, QStringList{});
        wake->Arm(1000);
        QCOMPARE(m_log, (QStringList{"timer looked", "waker looked", "waker arm 1000"}));
        QCOMPARE(wake->Name(), QString("waker"));
    }

    // The route chosen stops working (its waker ended): the chooser says
    // what it says.
    void theChosenRoutesLaterReason()
    {
        const auto wake = chooser({"no", "", ""});
        QVERIFY(wake->Works());
        const QString ended = "Zelk Alarm may not wake this computer: its waker program does not work.";
        m_routes.at(1)->m_whyNot = ended;
        QCOMPARE(wake->WhyNot(), ended);
        QCOMPARE(wake->Name(), QString("waker"));
    }
};

QTEST_MAIN(tst_WakeChooser)
#include "tst_wakechooser.moc"
