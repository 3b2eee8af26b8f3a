/*
 * Wakes the computer through transient timer units of the systemd user manager. look() asks the
 * manager's version once and leaves its verdict in m_whyNot, where an empty text means the route
 * works. Arm relies on that verdict, stops the timer before and sends a new one without waiting; a
 * refusal that comes back later is written to m_whyNot too. m_unit names the timer last asked for
 * and ties Arm, stop and the late answer together. The unitwire types and their stream operators
 * give the call's arguments their D-Bus form.
 */
#include "SystemdTimerRoute.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDateTime>
#include <QRegularExpression>

namespace platform {

namespace {

const QString Service = QStringLiteral("org.freedesktop.systemd1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString Manager = QStringLiteral("org.freedesktop.systemd1.Manager");

// How long the first look at the manager may take.
constexpr int LookLimitMs = 1000;

} // namespace

namespace unitwire {

// The shapes of StartTransientUnit's arguments: properties as (name,
// value) pairs, a command as (path, argv, ignore failure), a calendar timer
// as (base, spec), and an auxiliary unit as (name, properties).
struct UnitProperty {
    QString name;
    QDBusVariant value;
};
struct ExecCommand {
    QString path;
    QStringList argv;
    bool ignoreFailure = false;
};
struct CalendarTimer {
    QString base;
    QString spec;
};
struct AuxUnit {
    QString name;
    QList<UnitProperty> properties;
};

// The order of the fields in these operators is the wire format: (sv) for a property, (sasb) for a
// command, (ss) for a calendar timer and (sa(sv)) for an auxiliary unit. Reading and writing must
// keep the same order, and a changed field changes the signature systemd checks.
QDBusArgument &operator<<(QDBusArgument &argument, const UnitProperty &property)
{
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, UnitProperty &property)
{
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const ExecCommand &command)
{
    argument.beginStructure();
    argument << command.path << command.argv << command.ignoreFailure;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, ExecCommand &command)
{
    argument.beginStructure();
    argument >> command.path >> command.argv >> command.ignoreFailure;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const CalendarTimer &timer)
{
    argument.beginStructure();
    argument << timer.base << timer.spec;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, CalendarTimer &timer)
{
    argument.beginStructure();
    argument >> timer.base >> timer.spec;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const AuxUnit &unit)
{
    argument.beginStructure();
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, AuxUnit &unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

} // namespace unitwire

} // namespace platform

// The macro has to stand at global scope, hence the namespace closed above and opened again below.
// It must also come before the code that puts these types into a QVariant.
Q_DECLARE_METATYPE(platform::unitwire::UnitProperty)
Q_DECLARE_METATYPE(platform::unitwire::ExecCommand)
Q_DECLARE_METATYPE(platform::unitwire::CalendarTimer)
Q_DECLARE_METATYPE(platform::unitwire::AuxUnit)

namespace platform {

namespace {

using namespace unitwire;

void registerTypes()
{
    // The static's initializer runs once per process, however many routes are made. The lists are
    // registered beside their elements because QtDBus can only marshal types it knows, and the
    // arguments contain both.
    static const bool registered = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<QList<UnitProperty>>();
        qDBusRegisterMetaType<ExecCommand>();
        qDBusRegisterMetaType<QList<ExecCommand>>();
        qDBusRegisterMetaType<CalendarTimer>();
        qDBusRegisterMetaType<QList<CalendarTimer>>();
        qDBusRegisterMetaType<AuxUnit>();
        qDBusRegisterMetaType<QList<AuxUnit>>();
        return true;
    }();
    (void)registered;
}

// T decides the D-Bus type inside the variant, so callers must pass the exact type systemd expects
// for the property: quint64{1000000} travels as an unsigned 64-bit number, where a plain 1000000
// would travel as an int.
template <typename T>
UnitProperty property(const QString &name, const T &value)
{
    return UnitProperty{name, QDBusVariant(QVariant::fromValue(value))};
}

QDBusMessage managerCall(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, ManagerPath, Manager, method);
}

// The leading number of a version such as "252.38-1~deb12u1" or "255";
// 0 when there is none.
int majorVersion(const QString &version)
{
    // Digits count only at the start: "v255" gives 0, which look() takes for too old.
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = leading.match(version);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

SystemdTimerRoute::SystemdTimerRoute()
    : SystemdTimerRoute(QDBusConnection::sessionBus())
{}

SystemdTimerRoute::SystemdTimerRoute(const QDBusConnection &bus)
    : m_bus(bus)
{
    registerTypes();
}

SystemdTimerRoute::~SystemdTimerRoute()
{
    // A transient timer outlives the program: it must not wake the computer
    // for a program that has gone.
    stop(true);
}

QString SystemdTimerRoute::CalendarTime(int64_t utcMs)
{
    // Division truncates toward zero, so instants before 1970 need the shift to round down: -1
    // gives -1000 / 1000 = -1, where -1 / 1000 would give 0. For 1999 the result is 1.
    const int64_t seconds = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" UTC");
}

void SystemdTimerRoute::look()
{
    if (m_looked)
        return;
    // Set before the call, so a failed look is remembered as well and the wait of up to
    // LookLimitMs happens once per route.
    m_looked = true;
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, ManagerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({Manager, QStringLiteral("Version")});
    // Without a connection the empty message stands in for a reply; its type is not ReplyMessage,
    // so it takes the same branch as an error or a timeout.
    const QDBusMessage reply = m_bus.isConnected() ? m_bus.call(get, QDBus::Block, LookLimitMs) : QDBusMessage();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_whyNot = QCoreApplication::translate(
            "WakeRoutes", "Zelk Alarm may not wake this computer: the session has no systemd user manager.");
        return;
    }
    // Properties.Get wraps its result in a variant, which is taken off before the text can be
    // read.
    const QString version = reply.arguments().first().value<QDBusVariant>().variant().toString();
    const int major = majorVersion(version);
    // "252.38-1" gives 252, below 254, and sets the reason; "255" leaves m_whyNot empty. A version
    // with no leading number counts as 0, and the message then quotes up to 20 characters of it.
    if (major < FirstWakingVersion)
        m_whyNot = QCoreApplication::translate(
                       "WakeRoutes", "Zelk Alarm may not wake this computer: its systemd (%1) is older than %2.")
                       .arg(major > 0 ? QString::number(major) : version.left(20))
                       .arg(FirstWakingVersion);
}

QString SystemdTimerRoute::WhyNot()
{
    look();
    return m_whyNot;
}

void SystemdTimerRoute::stop(bool wait)
{
    if (m_unit.isEmpty())
        return;
    QDBusMessage call = managerCall(QStringLiteral("StopUnit"));
    call.setArguments({m_unit, QStringLiteral("replace")});
    // Cleared only after the name is in the message. From here on, an error answer for that unit
    // no longer matches m_unit and is ignored. The name may also be of a timer that has already
    // elapsed, as nothing clears it then; systemd's answer is not looked at.
    m_unit.clear();
    if (wait)
        m_bus.call(call, QDBus::Block, LookLimitMs);
    else
        m_bus.send(call);
}

void SystemdTimerRoute::Arm(int64_t utcMs)
{
    look();
    if (!m_whyNot.isEmpty())
        return;
    // Comes before the check of the time, so that arming for an instant past still withdraws the
    // earlier wake.
    stop(false);
    // A calendar time past never elapses, and systemd may refuse a timer
    // for it: a wake at an instant past is none.
    if (utcMs <= QDateTime::currentMSecsSinceEpoch())
        return;

    // Named after the process too: another copy of the program (over other
    // settings) has timers of its own.
    const QString name = QStringLiteral("zelk-alarm-wake-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_units);
    const QString description = QStringLiteral("Zelk Alarm: wake the computer for an alarm");
    // WakeSystem is what makes the timer resume a suspended computer; without it the timer would
    // elapse only after something else had woken it. With RemainAfterElapse off, systemd unloads
    // the timer once it has fired.
    const QList<UnitProperty> timer{
        property(QStringLiteral("Description"), description),
        property(QStringLiteral("WakeSystem"), true),
        property(QStringLiteral("RemainAfterElapse"), false),
        // systemd's default accuracy is a minute.
        property(QStringLiteral("AccuracyUSec"), quint64{1000000}),
        property(QStringLiteral("TimersCalendar"),
                 QList<CalendarTimer>{{QStringLiteral("OnCalendar"), CalendarTime(utcMs)}}),
    };
    // A timer needs a unit to start, and by default that is the service sharing its name, so both
    // are built from the same stem. The command's path appears twice because argv includes the
    // program's own name first.
    const QList<UnitProperty> service{
        property(QStringLiteral("Description"), description),
        property(QStringLiteral("Type"), QStringLiteral("oneshot")),
        property(QStringLiteral("ExecStart"),
                 QList<ExecCommand>{{QStringLiteral("/bin/true"), {QStringLiteral("/bin/true")}, false}}),
    };
    QDBusMessage call = managerCall(QStringLiteral("StartTransientUnit"));
    call.setArguments({name + QStringLiteral(".timer"), QStringLiteral("fail"), QVariant::fromValue(timer),
                       QVariant::fromValue(QList<AuxUnit>{{name + QStringLiteral(".service"), service}})});
    // Noted before systemd answers, so a Disarm or another Arm in the meantime can already stop
    // this timer.
    m_unit = name + QStringLiteral(".timer");

    // A manager that refuses the timer (it would need the permission it
    // was said to have) makes the route one that does not work.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_answers);
    const QString unit = m_unit;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_answers, [this, watcher, unit] {
        watcher->deleteLater();
        // If timer 1 is refused after Arm has moved on to timer 2, the names differ and the
        // refusal is dropped. A refusal of the current timer sets m_whyNot for good: look() does
        // not run again, and later calls to Arm return early.
        if (!watcher->isError() || m_unit != unit)
            return;
        m_unit.clear();
        m_whyNot = QCoreApplication::translate(
            "WakeRoutes", "Zelk Alarm may not wake this computer: systemd refused its wake timer.");
    });
}

void SystemdTimerRoute::Disarm()
{
    // Does not wait for systemd, and leaves m_whyNot alone, so a working route can be armed again.
    stop(false);
}

} // namespace platform
