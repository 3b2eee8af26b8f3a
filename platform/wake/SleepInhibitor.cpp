/*
 * Holds a logind sleep lock as a file descriptor that is open exactly while the lock is held. Hold
 * sends the request and returns; answered later keeps or closes the descriptor. Each Hold that
 * asks anew and each Release raises m_request, so an answer counts only if its number is still the
 * latest.
 */
#include "SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

SleepInhibitor::SleepInhibitor()
    : SleepInhibitor(QDBusConnection::systemBus())
{}

SleepInhibitor::SleepInhibitor(const QDBusConnection &bus)
    : m_bus(bus)
{}

SleepInhibitor::~SleepInhibitor()
{
    close();
}

void SleepInhibitor::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void SleepInhibitor::Hold(const QString &reason)
{
    if (m_wanted && reason == m_heldReason)
        return;
    m_wanted = true;
    m_heldReason = reason;
    const int request = ++m_request;
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call.setArguments({QStringLiteral("sleep"), QStringLiteral("Zelk Alarm"), reason, QStringLiteral("block")});
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_answers);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_answers, [this, watcher, request] {
        watcher->deleteLater();
        // The reply closes its own descriptor when it goes out of scope, which would end the lock
        // without the duplicate.
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        // The descriptor is the answer's; the lock is held by a copy of it.
        const int fd = reply.isValid() && reply.value().isValid()
                           ? ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0)
                           : -1;
        answered(request, fd);
    });
}

void SleepInhibitor::answered(int request, int fd)
{
    if (fd < 0)
        return;
    // After Hold("A") as request 1 and Hold("B") as 2, the answer to 1 is closed here.
    if (request != m_request || !m_wanted) {
        ::close(fd);
        return;
    }
    // The old lock goes only now, so changing the reason leaves no gap.
    close();
    m_fd = fd;
}

void SleepInhibitor::Release()
{
    m_wanted = false;
    m_heldReason.clear();
    ++m_request;
    close();
}

} // namespace platform
