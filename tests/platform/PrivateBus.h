#pragma once
// For tests of the program's D-Bus clients: a bus of the test's own (a
// dbus-daemon that starts no service on demand), on which stand-ins for
// system services answer, and connections of its own to it.

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class PrivateBus {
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

    ~PrivateBus()
    {
        for (const QString &name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QString Address() const { return m_address; }

    // A connection of its own to the bus.
    QDBusConnection Connect()
    {
        // Connections are named for the whole process: a name stays with
        // its bus even once that bus is gone.
        static int count = 0;
        m_connections << QStringLiteral("private-bus-%1").arg(++count);
        return QDBusConnection::connectToBus(m_address, m_connections.last());
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
