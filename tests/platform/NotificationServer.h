#pragma once
// For tests of the desktop's notifications: a private D-Bus bus of the
// test's own (a dbus-daemon that starts no service on demand) and a stand-in
// notification server on it, which answers Notify with ids from 7 on (the
// same id for a replacement), records every call, says whether it reads
// markup, and sends the server's signals.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

struct NotificationCall {
    QString member;
    QVariantList arguments;
};

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<NotificationCall> calls;
    bool markup = true;
    uint lastId = 6;

    QList<NotificationCall> Named(const QString &member) const
    {
        QList<NotificationCall> found;
        for (const NotificationCall &call : calls)
            if (call.member == member)
                found << call;
        return found;
    }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        calls << NotificationCall{QStringLiteral("Notify"),
                                  {appName, replacesId, appIcon, summary, body, actions, hints, timeout}};
        return replacesId ? replacesId : ++lastId;
    }
    void CloseNotification(uint id) { calls << NotificationCall{QStringLiteral("CloseNotification"), {id}}; }
    QStringList GetCapabilities()
    {
        return markup ? QStringList{"actions", "body", "body-markup"} : QStringList{"actions", "body"};
    }
};

class NotificationBus {
public:
    // Starts the bus; false when dbus-daemon cannot be started.
    bool Start()
    {
        if (!m_dir.isValid())
            return false;
        QFile config(m_dir.filePath("bus.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                     "<listen>unix:path=" +
                     m_dir.filePath("bus").toUtf8() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                     "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--config-file=" + config.fileName(), "--nofork", "--nopidfile", "--print-address"});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    ~NotificationBus()
    {
        StopServer();
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // A connection of its own to the bus.
    QDBusConnection Connect()
    {
        return QDBusConnection::connectToBus(m_address, QStringLiteral("client-%1").arg(++connections()));
    }

    FakeNotificationServer *StartServer(bool markup = true)
    {
        m_serverConnection = QStringLiteral("server-%1").arg(++connections());
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_serverConnection);
        m_server = std::make_unique<FakeNotificationServer>();
        m_server->markup = markup;
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_server.get(),
                                QDBusConnection::ExportAllSlots) ||
            !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
            m_server.reset();
        return m_server.get();
    }

    void StopServer()
    {
        if (!m_server)
            return;
        QDBusConnection(m_serverConnection).unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(m_serverConnection);
        m_server.reset();
    }

    // Sends one of the server's signals, from the server's connection or,
    // as another program would, from a connection of its own.
    bool SendSignal(const QString &name, const QVariantList &arguments, bool fromServer = true)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"), name);
        signal.setArguments(arguments);
        return (fromServer ? QDBusConnection(m_serverConnection) : Connect()).send(signal);
    }

private:
    // Connections are named for the whole process: a name stays with its
    // bus even once that bus is gone.
    static int &connections()
    {
        static int count = 0;
        return count;
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeNotificationServer> m_server;
    QString m_serverConnection;
};
