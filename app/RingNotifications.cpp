#include "RingNotifications.h"

#include "DesktopNotifications.h"
#include "ErrorReport.h"
#include "RingTexts.h"
#include "Text.h"

#include <QCoreApplication>
#include <algorithm>

using platform::DesktopNotifications;

namespace app {

namespace {

const QString Snooze = QStringLiteral("snooze");
const QString Close = QStringLiteral("close");

// The actions' buttons, as the alarm dialog names them.
QString snoozeLabel()
{
    return QCoreApplication::translate("RingNotifications", "Snooze");
}

QString closeLabel()
{
    return QCoreApplication::translate("RingNotifications", "Close");
}

DesktopNotifications::Notice ringNotice(const zelk::TAlarmSetting &alarm, const QStringList &actions,
                                        const QString &noSound)
{
    DesktopNotifications::Notice notice;
    notice.summary = QStringLiteral("Zelk Alarm");
    notice.body = core::ShownText(platform::toQ(alarm.Message));
    if (!noSound.isEmpty())
        notice.body += u'\n' + noSound;
    notice.actions = actions;
    notice.urgency = DesktopNotifications::Urgency::Critical;
    notice.timeoutMs = 0;
    return notice;
}

DesktopNotifications::Notice awayNotice(const core::Delivery &delivery)
{
    DesktopNotifications::Notice notice;
    notice.summary = QCoreApplication::translate("RingNotifications", "While you were away");
    notice.body = core::MissedLines(delivery, zelk::Now()).join(u'\n');
    notice.urgency = DesktopNotifications::Urgency::Normal;
    return notice;
}

} // namespace

RingNotifications::RingNotifications(core::AlarmClock &clock, DesktopNotifications &notifications, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_notifications(notifications)
{
    connect(&m_clock, &core::AlarmClock::deliveryReady, this, &RingNotifications::ringOut);
    connect(&m_clock, &core::AlarmClock::deliveryChanged, this, &RingNotifications::ringChanged);
    connect(&m_clock, &core::AlarmClock::deliveryEnded, this, &RingNotifications::ringEnded);
    connect(&m_clock, &core::AlarmClock::soundRang, this, &RingNotifications::soundRang);
    connect(&m_clock, &core::AlarmClock::soundRangChanged, this, &RingNotifications::soundRangChanged);
    // A sound-only ring ended elsewhere (Stop Sound, --dismiss): its notification goes.
    connect(&m_clock, &core::AlarmClock::soundOnlyRingEnded, this, [this](uint64_t alarmId) {
        if (const auto it = m_soundOnly.constFind(alarmId); it != m_soundOnly.cend()) {
            m_notifications.Withdraw(it->handle);
            m_soundOnly.remove(alarmId);
        }
    });
    connect(&m_notifications, &DesktopNotifications::actionInvoked, this, &RingNotifications::acted);
    connect(&m_notifications, &DesktopNotifications::closed, this, [this](uint64_t handle) { closed(handle); });
}

RingNotifications::~RingNotifications()
{
    if (m_handle && !m_awayNotice)
        m_notifications.Withdraw(m_handle);
    // The sounds end with the program, and so do their rings.
    for (const SoundOnly &soundOnly : std::as_const(m_soundOnly))
        m_notifications.Withdraw(soundOnly.handle);
}

void RingNotifications::ringOut(const core::Delivery &delivery)
{
    m_deliveryId = delivery.Id;
    m_handle = 0;
    m_awayNotice = delivery.IsAwayNotice();
    m_withActions = false;
    if (!m_clock.Options().NotifyDesktop)
        return;
    if (m_awayNotice) {
        m_handle = m_notifications.Post(awayNotice(delivery));
        return;
    }
    m_withActions = m_clock.CanClose();
    m_noSound = m_clock.NoSoundText(delivery.Alarm);
    m_handle = m_notifications.Post(
        ringNotice(delivery.Alarm,
                   m_withActions ? QStringList{Snooze, snoozeLabel(), Close, closeLabel()} : QStringList(), m_noSound));
}

void RingNotifications::ringChanged(const core::Delivery &delivery)
{
    if (!m_handle || delivery.Id != m_deliveryId)
        return;
    if (m_awayNotice) {
        m_notifications.Replace(m_handle, awayNotice(delivery));
    } else if ((!m_withActions && m_clock.CanClose()) || m_clock.NoSoundText(delivery.Alarm) != m_noSound) {
        // The wait is over, or what can be heard changed: a new notification
        // in the old one's place, with the actions once the wait is over.
        m_withActions = m_withActions || m_clock.CanClose();
        m_noSound = m_clock.NoSoundText(delivery.Alarm);
        DesktopNotifications::Notice notice = ringNotice(
            delivery.Alarm, m_withActions ? QStringList{Snooze, snoozeLabel(), Close, closeLabel()} : QStringList(),
            m_noSound);
        notice.quiet = true; // the same ring, heard of already
        m_notifications.Replace(m_handle, notice);
    }
}

void RingNotifications::ringEnded(uint64_t deliveryId)
{
    if (deliveryId != m_deliveryId)
        return;
    if (m_handle) {
        // The notice's list stays where the desktop keeps notifications.
        if (m_awayNotice)
            m_notifications.Forget(m_handle);
        else
            m_notifications.Withdraw(m_handle);
    }
    m_deliveryId = 0;
    m_handle = 0;
}

void RingNotifications::soundRang(uint64_t alarmId, const zelk::TAlarmSetting &alarm)
{
    if (!m_clock.Options().NotifyDesktop)
        return;
    // A notification can go without a word of it (no server answered, or
    // it refused), so the alarms of those that went are dropped here.
    m_soundOnly.removeIf([this](const auto &entry) { return !m_notifications.Knows(entry.value().handle); });
    const QString noSound = m_clock.NoSoundText(alarm);
    const DesktopNotifications::Notice notice = ringNotice(alarm, {Close, closeLabel()}, noSound);
    const auto it = m_soundOnly.find(alarmId);
    if (it != m_soundOnly.end()) {
        m_notifications.Replace(it->handle, notice);
        it->alarm = alarm;
        it->noSound = noSound;
    } else {
        m_soundOnly.insert(alarmId, {m_notifications.Post(notice), alarm, noSound});
    }
}

void RingNotifications::soundRangChanged(uint64_t alarmId, const zelk::TAlarmSetting &)
{
    // Only the one still up; one the user closed stays closed.
    const auto it = m_soundOnly.find(alarmId);
    if (it == m_soundOnly.end() || !m_notifications.Knows(it->handle))
        return;
    const QString noSound = m_clock.NoSoundText(it->alarm);
    if (noSound == it->noSound)
        return;
    it->noSound = noSound;
    DesktopNotifications::Notice notice = ringNotice(it->alarm, {Close, closeLabel()}, noSound);
    notice.quiet = true; // its ring was heard of already, if anything was
    m_notifications.Replace(it->handle, notice);
}

void RingNotifications::acted(uint64_t handle, const QString &actionKey)
{
    if (const auto it = std::find_if(m_soundOnly.begin(), m_soundOnly.end(),
                                     [handle](const SoundOnly &soundOnly) { return soundOnly.handle == handle; });
        it != m_soundOnly.end()) {
        if (actionKey == Close) {
            // The ring ends, and with it the sound that goes on until then.
            const uint64_t alarmId = it.key();
            m_soundOnly.erase(it);
            m_notifications.Withdraw(handle);
            platform::Guard([&] { m_clock.EndSoundOnlyRing(alarmId); });
        }
        return;
    }
    if (!handle || handle != m_handle || m_awayNotice)
        return;
    // As the dialog's buttons do; the clock ends the ring, and with it the
    // dialog and this notification.
    const uint64_t deliveryId = m_deliveryId;
    if (actionKey == Snooze)
        platform::Guard([&] { m_clock.Snooze(deliveryId); });
    else if (actionKey == Close)
        platform::Guard([&] { m_clock.Dismiss(deliveryId); });
}

void RingNotifications::closed(uint64_t handle)
{
    m_soundOnly.removeIf([handle](const auto &entry) { return entry.value().handle == handle; });
    if (handle == m_handle)
        m_handle = 0;
}

} // namespace app
