#pragma once
// The desktop's notifications (org.freedesktop.Notifications on the session
// bus): the program posts a notification, replaces it, and withdraws it, and
// hears when the user chose one of its actions or the notification closed.
// GNOME, Plasma, dunst and mako all serve it; on GNOME under Wayland, where
// a window cannot come to the front, it is how an alarm reaches the user.
//
// Every call is asynchronous: the server's id for a notification arrives
// with the answer to its Notify, so the program names each notification by
// a handle of its own, and a replacement or a withdrawal asked for before
// the id came is sent once it does. Only what the server that gave the id
// says about that id is heard: ActionInvoked and NotificationClosed from any
// other connection on the bus, or about a notification of another program,
// change nothing. With no session bus, or no notification server, nothing
// happens and nothing is reported; the rest of the program goes on.

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class QDBusMessage;

namespace platform {

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    enum class Urgency { Low = 0, Normal = 1, Critical = 2 };

    struct Notice {
        QString summary;
        // Plain text; written as markup for a server that reads markup.
        QString body;
        // Pairs of an action's key and its label, in order.
        QStringList actions;
        Urgency urgency = Urgency::Normal;
        // -1: as long as the server likes; 0: until it is closed.
        int timeoutMs = -1;
        // An update of what is up already: the server plays no sound of its
        // own for it ("suppress-sound").
        bool quiet = false;
    };

    // Over the session bus, or the given connection (tests use a bus of
    // their own).
    explicit DesktopNotifications(QObject *parent = nullptr);
    DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotifications() override;

    // Posts a notification and returns its handle (never 0).
    uint64_t Post(const Notice &notice);
    // Puts another notice in the place of a posted one (its actions, its
    // text), keeping its handle; a notification that is gone stays gone.
    void Replace(uint64_t handle, const Notice &notice);
    // Takes a posted notification away from the screen and the list.
    void Withdraw(uint64_t handle);
    // Forgets a notification, which stays where it is (in the server's list).
    void Forget(uint64_t handle);
    // Whether the handle names a notification that is up, or on its way.
    bool Knows(uint64_t handle) const { return m_notices.contains(handle); }

    // The program's icon as the server shows it: a name from the icon theme
    // when the program is installed, else its picture.
    static QString IconName();

signals:
    // The user chose the action with that key.
    void actionInvoked(uint64_t handle, const QString &actionKey);
    // The notification went (expired, closed by the user or by a
    // withdrawal), with the server's reason (1 expired, 2 dismissed by the
    // user, 3 withdrawn, 4 other); its handle is forgotten.
    void closed(uint64_t handle, uint reason);

private slots:
    void onActionInvoked(const QDBusMessage &message);
    void onNotificationClosed(const QDBusMessage &message);

private:
    struct Posted {
        uint serverId = 0;     // 0 until the answer came
        QString server;        // the unique bus name that gave the id
        bool pending = false;  // a Notify is on its way
        bool withdraw = false; // withdraw once the id is known
        bool replaced = false; // send `latest` once the id is known
        Notice latest;
    };

    void send(uint64_t handle, const Notice &notice, uint replacesId);
    void answered(uint64_t handle, const QDBusMessage &reply);
    void close(const Posted &posted);
    uint64_t handleOf(const QDBusMessage &signal, uint serverId) const;
    QString markup(const QString &text) const;

    QDBusConnection m_bus;
    QHash<uint64_t, Posted> m_notices;
    uint64_t m_lastHandle = 0;
    bool m_markup = true;
};

} // namespace platform
