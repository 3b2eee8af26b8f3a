#pragma once
// The rings as desktop notifications, beside their windows, while the
// "Notify the Desktop" option is on: one more client of the alarm clock, as
// the dialog's buttons and the command line are.
//
// A ring out in its dialog is posted, critical and until it is closed, with
// the alarm's message under the program's name. Its Snooze and Close
// actions follow the dialog's rules: there are none while the wait runs,
// and the wait's end replaces the notification with one that has them.
// Acting on it snoozes or closes the ring through the clock, which closes
// the dialog; closing the ring anywhere withdraws the notification. A ring
// with a sound and no dialog gets one too, with Close alone, and one per
// alarm: the alarm's next such ring takes the place of its notification that
// is still up, so that an alarm ringing every few minutes leaves one on the
// desktop. What can be heard is asked at the ring and not waited for: when
// the answer comes after the notification, the notification is replaced,
// quietly, with the line it then needs, as the dialog's is. One that stays
// after its alarm was removed or disabled is the user's to close, until the
// program ends, which withdraws it. The "While you were away" notice is
// posted as a normal notification listing what was missed, which stays in
// the desktop's list after the notice is closed. A notification the user
// closed is not posted again for the same ring.

#include "AlarmClock.h"

#include <QHash>
#include <QObject>

#include <cstdint>

namespace platform {
class DesktopNotifications;
} // namespace platform

namespace app {

class RingNotifications : public QObject {
    Q_OBJECT
public:
    RingNotifications(core::AlarmClock &clock, platform::DesktopNotifications &notifications,
                      QObject *parent = nullptr);
    // The ring's notification goes with the program, and so do those of
    // the sounds that rang alone.
    ~RingNotifications() override;

    // The notification of the ring that is out, 0 when it has none.
    uint64_t RingHandle() const { return m_handle; }
    // How many notifications of sounds that rang alone are kept: at most
    // one per alarm, of those still up or on their way.
    int SoundOnlyCount() const { return int(m_soundOnly.size()); }

private:
    void ringOut(const core::Delivery &delivery);
    void ringChanged(const core::Delivery &delivery);
    void ringEnded(uint64_t deliveryId);
    void soundRang(uint64_t alarmId, const zelk::TAlarmSetting &alarm);
    void soundRangChanged(uint64_t alarmId, const zelk::TAlarmSetting &alarm);
    void acted(uint64_t handle, const QString &actionKey);
    void closed(uint64_t handle);

    core::AlarmClock &m_clock;
    platform::DesktopNotifications &m_notifications;
    // The ring that is out, and its notification.
    uint64_t m_deliveryId = 0;
    uint64_t m_handle = 0;
    bool m_awayNotice = false;
    bool m_withActions = false;
    // Notifications of sounds that rang alone, by the id of their alarm:
    // only those that are up, or on their way, with the alarm as it rang
    // and the line about its sound that the notification says.
    struct SoundOnly {
        uint64_t handle = 0;
        zelk::TAlarmSetting alarm;
        QString noSound;
    };
    QHash<uint64_t, SoundOnly> m_soundOnly;
    // The line about a sound that will not be heard, as the ring's
    // notification says it.
    QString m_noSound;
};

} // namespace app
