#include "SettingsSnapshot.h"

#include "SettingsReader.h"

namespace core {

SettingsSnapshot::SettingsSnapshot(const std::string &folder, const std::string &snoozeFile)
{
    SettingsReader reader(folder, true);
    reader.Header(); // taken first, as the reader wants it
    StoreContent content = reader.Content();
    m_alarms.AddAll(std::move(content.Loaded.Alarms));
    m_snoozes.SetFile(snoozeFile);
    if (m_snoozes.HasKept()) {
        // A pending snooze is the next ring for --next too; one whose time
        // passed rings nowhere here.
        const zelk::ClockReading reading = zelk::Clock::ReadAll();
        try {
            m_snoozes.Read(m_alarms, zelk::EncodeDateTime(reading.Local), reading.UtcMs);
        } catch (const std::exception &) {
            // Said by the next start, which lists what it can.
        }
    }
    m_alarms.SelectNextAlarm();
}

std::optional<NextRing> SettingsSnapshot::Next() const
{
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    return NextRingAt(m_alarms, m_snoozes.All(), nullptr, reading, m_wakePlan, UtcOffsetMs(reading));
}

} // namespace core
