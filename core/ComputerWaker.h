#pragma once
// What the alarm clock asks of the computer around its rings: to be woken
// from suspend at an instant (a minute before the first ring that asks for
// it), and to stay awake while a ring is out. The program gives it the
// system's routes; tests give it a double. Asking never waits and never
// throws: nothing here may stand between the clock and a ring.

#include <cstdint>
#include <string>

namespace core {

class ComputerWaker {
public:
    virtual ~ComputerWaker() = default;
    // Empty when the program can wake the computer here; else why not, in
    // one short line for the user.
    virtual std::string WhyNot() = 0;
    bool Works() { return WhyNot().empty(); }
    // The computer wakes at that instant (UTC milliseconds), in place of
    // the wake asked for before.
    virtual void Arm(int64_t utcMs) = 0;
    // No wake is wanted any more.
    virtual void Disarm() = 0;
    // A ring is out: the computer stays awake, for that reason (the
    // alarm's message), until LetSleep.
    virtual void StayAwake(const std::string &reason) = 0;
    virtual void LetSleep() = 0;
};

} // namespace core
