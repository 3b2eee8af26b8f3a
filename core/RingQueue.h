#pragma once
// The rings waiting to be delivered, and the one that is out: one at a time,
// in the order they came. The ring that is out has its deadlines on the
// monotonic clock, from the moment it is handed over: the wait (during which
// it cannot be closed or snoozed) and the auto-dismissal. A timer wakes the
// alarm clock at the next deadline; what then happens is the clock's to do.
//
// It holds rings as values and decides nothing about alarms: the clock puts
// in what fell due and takes out what ended.

#include "ApplicationOptions.h"
#include "Ring.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QObject;
class QTimer;

namespace core {

class RingQueue {
public:
    // The timer lives under the parent given; onDeadline runs when a
    // deadline of the ring that is out comes.
    RingQueue(QObject *timerParent, std::function<void()> onDeadline);

    // A new ring waits at the end; it gets its id here, which it returns.
    uint64_t Push(Delivery delivery);
    // A ring waits (none is out, or one is).
    bool Waiting() const { return !m_queue.empty(); }
    // The notice that is out or waiting, if any, to take more missed alarms.
    Delivery *Notice(bool &out);
    // A new id, for a ring made in place.
    uint64_t NewId() { return ++m_lastId; }

    // The ring that is out, or none.
    const Delivery *Showing() const { return m_showing ? &*m_showing : nullptr; }
    bool IsShowing(uint64_t deliveryId) const { return m_showing && m_showing->Id == deliveryId; }

    // The first ring waiting goes out at that monotonic moment, with its
    // wait (the options' Wait Time; none for a notice) and its alarm's
    // auto-dismissal. None when one is out or none waits.
    const Delivery *HandOver(int64_t monotonicMs, const zelk::ApplicationOptions &options);

    // What the ring that is out allows at that moment.
    bool CanClose(int64_t monotonicMs) const;
    int64_t WaitLeftMs(int64_t monotonicMs) const;
    std::optional<int64_t> DismissLeftMs(int64_t monotonicMs) const;

    // The ring's deadlines at that moment: it is to close by itself, or its
    // wait has just ended (told once).
    enum class Deadline { None, Dismiss, WaitOver };
    Deadline Check(int64_t monotonicMs);
    // Sets the timer for the next deadline of the ring that is out.
    void Arm(int64_t monotonicMs);
    // Takes out the ring that is out (one must be).
    Delivery End();
    // Drops every waiting ring of that alarm; returns whether one of them
    // was its own (not a snooze's), which held the alarm.
    bool DropWaiting(uint64_t alarmId);
    // No deadline is told any more.
    void Stop();

private:
    std::deque<Delivery> m_queue;
    std::optional<Delivery> m_showing;
    int64_t m_waitUntilMs = 0;
    bool m_waitOver = true;
    std::optional<int64_t> m_dismissAtMs;
    uint64_t m_lastId = 0;
    QTimer *m_timer;
};

} // namespace core
