/*
 * Rings wait in m_queue first in, first out, and move one at a time into m_showing. HandOver fixes
 * the ring's deadlines as absolute monotonic times, Check compares them with the moment given, and
 * Arm sets a one-shot timer for the nearest. Neither HandOver nor Check starts that timer, so Arm
 * has to follow them for the next deadline to be told. End empties m_showing, without which
 * HandOver gives out nothing more.
 */
#include "RingQueue.h"

#include "StoredSettings.h"

#include <QTimer>

#include <algorithm>

namespace core {

RingQueue::RingQueue(QObject *timerParent, std::function<void()> onDeadline)
    : m_timer(new QTimer(timerParent))
{
    m_timer->setSingleShot(true);
    // Qt's default coarse timer may fire up to 5% early, when Check would still find no deadline
    // reached.
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(onDeadline));
}

uint64_t RingQueue::Push(Delivery delivery)
{
    delivery.Id = NewId();
    m_queue.push_back(std::move(delivery));
    return m_queue.back().Id;
}

Delivery *RingQueue::Notice(bool &out)
{
    // The pointer returned leads into m_showing or m_queue, so it must not be kept past a
    // HandOver, End or DropWaiting.
    out = m_showing && m_showing->IsAwayNotice();
    if (out)
        return &*m_showing;
    for (Delivery &queued : m_queue)
        if (queued.IsAwayNotice())
            return &queued;
    return nullptr;
}

const Delivery *RingQueue::HandOver(int64_t monotonicMs, const zelk::ApplicationOptions &options)
{
    if (m_showing || m_queue.empty())
        return nullptr;
    m_showing = std::move(m_queue.front());
    m_queue.pop_front();
    const bool notice = m_showing->IsAwayNotice();
    const int64_t wait =
        !notice && options.WaitTime ? int64_t(std::max<int32_t>(options.WaitTimeSeconds, 0)) * 1000 : 0;
    // A wait of 5 seconds handed over at 10000 ends at 15000: CanClose is still false at 15000 and
    // true from 15001.
    m_waitUntilMs = monotonicMs + wait;
    m_waitOver = wait == 0;
    // A time the dialog cannot count (read from a file by hand, reported at
    // start) leaves the dialog up until it is closed.
    const TAlarmSetting &alarm = m_showing->Alarm;
    m_dismissAtMs.reset();
    if (!notice && alarm.AutoDismiss && alarm.Dismiss >= 0 && alarm.Dismiss <= zelk::MaxDismiss)
        m_dismissAtMs = monotonicMs + int64_t(alarm.Dismiss) * 1000;
    return &*m_showing;
}

bool RingQueue::CanClose(int64_t monotonicMs) const
{
    return m_showing && (m_waitOver || monotonicMs > m_waitUntilMs);
}

int64_t RingQueue::WaitLeftMs(int64_t monotonicMs) const
{
    if (!m_showing || m_waitOver)
        return 0;
    return std::max<int64_t>(0, m_waitUntilMs - monotonicMs);
}

std::optional<int64_t> RingQueue::DismissLeftMs(int64_t monotonicMs) const
{
    if (!m_showing || !m_dismissAtMs)
        return std::nullopt;
    return std::max<int64_t>(0, *m_dismissAtMs - monotonicMs);
}

RingQueue::Deadline RingQueue::Check(int64_t monotonicMs)
{
    if (!m_showing)
        return Deadline::None;
    // Auto-dismissal closes the ring, also while the wait still runs.
    if (m_dismissAtMs && monotonicMs >= *m_dismissAtMs)
        return Deadline::Dismiss;
    if (!m_waitOver && monotonicMs > m_waitUntilMs) {
        m_waitOver = true;
        return Deadline::WaitOver;
    }
    return Deadline::None;
}

void RingQueue::Arm(int64_t monotonicMs)
{
    if (!m_showing) {
        m_timer->stop();
        return;
    }
    std::optional<int64_t> next;
    if (!m_waitOver)
        next = m_waitUntilMs + 1; // strictly past the wait's end
    if (m_dismissAtMs && (!next || *m_dismissAtMs < *next))
        next = *m_dismissAtMs;
    if (!next) {
        m_timer->stop();
        return;
    }
    // A deadline already past fires at once. One more than a day off wakes after 24 hours, when
    // Check tells None and Arm is needed again.
    m_timer->start(int(std::clamp<int64_t>(*next - monotonicMs, 0, 24 * 3600 * 1000)));
}

Delivery RingQueue::End()
{
    Delivery done = std::move(*m_showing);
    // The old deadlines stay behind, but each reader tests m_showing first and HandOver sets them
    // anew.
    m_showing.reset();
    m_timer->stop();
    return done;
}

bool RingQueue::DropWaiting(uint64_t alarmId)
{
    // This has to look before the erase below, which takes the alarm's snoozes too.
    const bool held = std::any_of(m_queue.begin(), m_queue.end(), [alarmId](const Delivery &delivery) {
        return delivery.AlarmId == alarmId && !delivery.Snoozed;
    });
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [alarmId](const Delivery &delivery) { return delivery.AlarmId == alarmId; }),
                  m_queue.end());
    return held;
}

void RingQueue::Stop()
{
    m_timer->stop();
}

} // namespace core
