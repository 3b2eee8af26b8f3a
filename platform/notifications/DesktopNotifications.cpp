/*
 * Turns post, replace and withdraw requests into asynchronous D-Bus calls and turns the server's
 * signals back into handles. Post stores an entry in m_notices and sends Notify; answered later
 * fills in the server's id and the bus name that gave it, then carries out whatever was asked
 * meanwhile. While an entry is pending, Replace and Withdraw only leave a note in it, so one
 * Notify per handle is in flight at a time. Incoming signals are matched to an entry by id and
 * sender together, and those that match none are dropped.
 */
#include "DesktopNotifications.h"

#include "Environment.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>
#include <QVariantMap>

namespace platform {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The name icon themes know the program's icon by, when it is installed.
const QString ThemeIconName = QStringLiteral("zelk-alarm");

// The program's picture for a server that cannot find it in the icon theme:
// (iiibiiay), RGBA rows.
QVariant imageData()
{
    const QImage image = ProgramIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGBA8888);
    // The constructor copies the pixels, so the bytes outlive the local image. A 48 by 48 image
    // has rows of 192 bytes, 9216 in all.
    QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    QDBusArgument argument;
    argument.beginStructure();
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4 << bytes;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject *parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), parent)
{}

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // From any sender: each signal is checked against the server that gave
    // the id it names. (Qt's D-Bus connections take slots by name.)
    m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(QDBusMessage)));
    m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(QDBusMessage)));
    // Whether the body is read as markup, so that a "<" or "&" of a message
    // is shown as it is.
    const QDBusMessage capabilities =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    // Until the answer comes, and also when the call fails, m_markup keeps its initial true, so
    // bodies are escaped.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(capabilities), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QStringList> reply = *call;
        if (!reply.isError())
            m_markup = reply.value().contains(QStringLiteral("body-markup"));
        call->deleteLater();
    });
}

DesktopNotifications::~DesktopNotifications() = default;

QString DesktopNotifications::IconName()
{
    return QIcon::hasThemeIcon(ThemeIconName) ? ThemeIconName : QString();
}

QString DesktopNotifications::markup(const QString &text) const
{
    return m_markup ? text.toHtmlEscaped() : text;
}

uint64_t DesktopNotifications::Post(const Notice &notice)
{
    // Counting up before use makes the first handle 1, which leaves 0 free to mean "no entry" in
    // handleOf. Without a bus the caller still gets a fresh handle, but no entry is stored and
    // Knows is false for it.
    const uint64_t handle = ++m_lastHandle;
    if (!m_bus.isConnected())
        return handle;
    Posted &posted = m_notices[handle];
    posted.pending = true;
    send(handle, notice, 0);
    return handle;
}

void DesktopNotifications::Replace(uint64_t handle, const Notice &notice)
{
    auto it = m_notices.find(handle);
    if (it == m_notices.end())
        return;
    // Only the newest notice is kept: after Post, Replace with A and Replace with B before the
    // answer, the server gets the first notice and then B, never A.
    if (it->pending) {
        it->latest = notice;
        it->replaced = true;
        return;
    }
    it->pending = true;
    send(handle, notice, it->serverId);
}

void DesktopNotifications::Withdraw(uint64_t handle)
{
    auto it = m_notices.find(handle);
    if (it == m_notices.end())
        return;
    if (it->pending) {
        it->withdraw = true;
        return;
    }
    close(*it);
    m_notices.erase(it);
}

void DesktopNotifications::Forget(uint64_t handle)
{
    m_notices.remove(handle);
}

void DesktopNotifications::send(uint64_t handle, const Notice &notice, uint replacesId)
{
    QVariantMap hints;
    // The urgency hint has to travel as a D-Bus byte, hence the cast to uchar; a plain int would
    // go out as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("com.corvash.ZelkAlarm"));
    if (notice.quiet)
        hints.insert(QStringLiteral("suppress-sound"), true);
    const QString icon = IconName();
    if (icon.isEmpty())
        hints.insert(QStringLiteral("image-data"), imageData());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The order and C++ types of these arguments form the call's D-Bus signature, so the id must
    // stay unsigned and the timeout a signed int. Only the body is escaped, as the summary is
    // plain text.
    call << QCoreApplication::applicationName() << replacesId << icon << notice.summary << markup(notice.body)
         << notice.actions << hints << notice.timeoutMs;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The handle is captured rather than the entry, which may be erased before the answer comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, handle](QDBusPendingCallWatcher *answer) {
        answered(handle, answer->reply());
        answer->deleteLater();
    });
}

void DesktopNotifications::answered(uint64_t handle, const QDBusMessage &reply)
{
    auto it = m_notices.find(handle);
    if (it == m_notices.end())
        return; // forgotten meanwhile
    // No server, or one that refused: the notification is not there.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // Any replacement or withdrawal noted in the entry goes with it, and closed is not
        // emitted; Knows turning false is the only trace.
        m_notices.erase(it);
        return;
    }
    it->serverId = reply.arguments().first().toUInt();
    it->server = reply.service();
    it->pending = false;
    // A withdrawal wins over a noted replacement, which is then never sent.
    if (it->withdraw) {
        close(*it);
        m_notices.erase(it);
    } else if (it->replaced) {
        it->replaced = false;
        // Pending again before the send, so that a further Replace or Withdraw waits for this
        // second answer too.
        it->pending = true;
        send(handle, it->latest, it->serverId);
    }
}

void DesktopNotifications::close(const Posted &posted)
{
    if (posted.serverId == 0)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(posted.server, Path, Interface, QStringLiteral("CloseNotification"));
    call << posted.serverId;
    m_bus.asyncCall(call);
}

uint64_t DesktopNotifications::handleOf(const QDBusMessage &signal, uint serverId) const
{
    if (serverId == 0)
        return 0;
    // The table is keyed by our handle, so the server's id needs a scan. An entry whose
    // replacement is in flight keeps its earlier id and still matches.
    for (auto it = m_notices.cbegin(); it != m_notices.cend(); ++it)
        if (it->serverId == serverId && it->server == signal.service())
            return it.key();
    return 0;
}

void DesktopNotifications::onActionInvoked(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    if (const uint64_t handle = handleOf(message, arguments.at(0).toUInt()))
        emit actionInvoked(handle, arguments.at(1).toString());
}

void DesktopNotifications::onNotificationClosed(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const uint64_t handle = handleOf(message, arguments.at(0).toUInt());
    if (!handle)
        return;
    // Removed before the signal goes out, so a directly connected slot already finds the handle
    // unknown.
    m_notices.remove(handle);
    emit closed(handle, arguments.at(1).toUInt());
}

} // namespace platform
