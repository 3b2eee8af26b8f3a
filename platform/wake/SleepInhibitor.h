#pragma once
// Keeps the computer from going to sleep while an alarm rings, so that one
// woken for an alarm does not fall asleep again during it: a "sleep" lock
// of logind (org.freedesktop.login1.Manager.Inhibit on the system bus, mode
// "block"), held as the file descriptor logind hands out and given back by
// closing it. `systemd-inhibit --list` shows it with the program's name and
// the alarm's message.
//
// The call is asynchronous, so that nothing waits on logind before a ring:
// a lock released before logind's answer came is given back as it arrives.
// Holding it again with another reason takes a new lock and gives back the
// old one once the new one is there. Without a system bus or logind, or
// when logind refuses, nothing happens and nothing is reported.

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace platform {

class SleepInhibitor {
public:
    // Over the system bus, or the given connection (tests use a bus of
    // their own).
    SleepInhibitor();
    explicit SleepInhibitor(const QDBusConnection &bus);
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor &) = delete;
    SleepInhibitor &operator=(const SleepInhibitor &) = delete;

    // Asks for the lock, with the reason logind shows (the alarm's message).
    void Hold(const QString &reason);
    // Gives the lock back, or drops the request on its way.
    void Release();

    // Whether a lock is held now (logind has answered).
    bool Holding() const { return m_fd >= 0; }

private:
    void answered(int request, int fd);
    void close();

    QDBusConnection m_bus;
    int m_fd = -1;
    QString m_heldReason; // the reason of the lock held or last asked for
    bool m_wanted = false;
    int m_request = 0; // the latest request; older answers are given back
    // Owns the answers on their way, which go unheard once the inhibitor is.
    QObject m_answers;
};

} // namespace platform
