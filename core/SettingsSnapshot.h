#pragma once
// The settings file as it stands, read once and never written, for a
// command line that asks --next or --list while no copy of the program
// runs: the alarms, the snoozes the last run kept, and the next ring as the
// running clock would name it. No folder is made, no first-run alarm added,
// nothing is cleared up beside the file, and a snooze whose time passed is
// left for the next start to list.

#include "Ring.h"
#include "SnoozeBook.h"
#include "TAlarmList.h"
#include "WakePlan.h"

#include <optional>
#include <string>

namespace core {

class SettingsSnapshot {
public:
    // Reads Settings.ini of the folder, and the kept snoozes from snoozeFile
    // (none when empty). Raises EFOpenError when the settings file cannot be
    // read; kept snoozes that cannot be read are left out.
    SettingsSnapshot(const std::string &folder, const std::string &snoozeFile);

    const zelk::TAlarmList &Alarms() const { return m_alarms; }
    const std::vector<PendingSnooze> &Snoozes() const { return m_snoozes.All(); }
    // The next ring at this moment: CurrentAlarm or a snooze due before it.
    std::optional<NextRing> Next() const;

private:
    zelk::TAlarmList m_alarms;
    SnoozeBook m_snoozes;
    WakePlan m_wakePlan;
};

} // namespace core
