#pragma once
// The pending snoozes and the file they are kept in. A snooze is kept, as it
// changes, in a file of the program's state folder (not in the settings
// file), so that neither an end nor a crash loses one: at the next start a
// snooze still ahead rings at its time, and one whose time passed is handed
// back as missed. A kept snooze finds its alarm by the alarm's keys as the
// settings file holds them, so a snooze whose alarm was changed or removed
// meanwhile goes with it.
//
// It takes the alarm list as a value to look in and returns what happened;
// the alarm clock decides what follows (a ring, the notice, a report).

#include "Ring.h"
#include "TAlarmList.h"

#include <string>
#include <vector>

namespace core {

class SnoozeBook {
public:
    // Where the snoozes are kept (made when needed); none: they live only
    // while the program runs.
    void SetFile(const std::string &path) { m_file = path; }
    bool HasFile() const { return !m_file.empty(); }
    // The file is there: the last run kept snoozes in it.
    bool HasKept() const;

    const std::vector<PendingSnooze> &All() const { return m_snoozes; }
    bool Empty() const { return m_snoozes.empty(); }
    bool Has(uint64_t alarmId) const;

    // The alarm rings once more at that instant, in place of a snooze it had.
    void Put(uint64_t alarmId, int64_t dueUtcMs);
    // Each returns whether a snooze went.
    bool Drop(uint64_t alarmId);
    bool Clear();
    // The wall clock was set back: a snooze keeps its length in real time.
    void Shift(int64_t ms);

    // The snoozes due by that instant whose alarms are there and enabled, in
    // the book's order; they leave the book, and so do those whose alarms
    // are gone or disabled. changed tells whether any left.
    std::vector<PendingSnooze> TakeDue(int64_t utcMs, const zelk::TAlarmList &alarms, bool &changed);

    // Writes the book over its file (removed when the book is empty).
    // Raises the store's errors.
    void Write(const zelk::TAlarmList &alarms) const;

    // What the file kept from the last run, read into the book: the snoozes
    // still ahead join it; those whose time passed are returned as missed,
    // with the sound of the first that had one. Raises when the file cannot
    // be read.
    struct Kept {
        std::vector<Missed> Passed;
        std::string AwaySound;
    };
    Kept Read(const zelk::TAlarmList &alarms, TDateTime now, int64_t utcMs);

private:
    std::string m_file;
    std::vector<PendingSnooze> m_snoozes;
};

} // namespace core
