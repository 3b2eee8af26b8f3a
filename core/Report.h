#pragma once
// What the command line prints about the alarm clock: the next ring
// (--next) and every alarm (--list), as lines for people and status bars or
// as JSON for scripts. Times are local; in JSON they carry their UTC offset.
// The running clock and a snapshot of the settings file give the same
// values, so both print alike.

#include "Ring.h"

#include <QByteArray>

#include <optional>

namespace zelk {
class TAlarmList;
} // namespace zelk

namespace core {

class AlarmClock;

struct Report {
    int status = 0; // 1 for --next when nothing is due
    QByteArray text;
};

// "2025-06-02T08:00:00<tab>3600<tab>Wake up", or nothing (status 1).
Report NextRingReport(const std::optional<NextRing> &next, bool json);
Report NextRingReport(const AlarmClock &clock, bool json);
// One line per alarm, in the list's order: "1 on<tab>summary", with the
// number of the alarm's section in the settings file as it stands ("-" for
// an alarm it does not hold yet). The next save numbers the sections in the
// list's order. In JSON each alarm says whether it will wake the computer:
// it asks to, and computerWakes (a route works for the running copy).
Report AlarmListReport(const zelk::TAlarmList &alarms, bool json, bool computerWakes = false);
Report AlarmListReport(const AlarmClock &clock, bool json);

} // namespace core
