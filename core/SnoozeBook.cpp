/*
 * Keeps a list of snoozes, each an alarm id with a UTC due time in milliseconds, and carries it
 * between runs through an ini file. While the program runs, snoozes are matched to alarms by id.
 * The file holds no ids: Write stores a copy of the alarm's keys beside each due time, and Read
 * finds the alarm again by comparing those keys. Changing the book does not touch the file, so a
 * caller must call Write after a change to have it kept.
 */
#include "SnoozeBook.h"

#include "MemIniFile.h"
#include "qzText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace core {

using qz::toQ;

// Saves under one fixed section name, so the texts of two alarms can be compared whichever section
// each was loaded from.
std::string AlarmKeys(const TAlarmSetting &alarm)
{
    zelk::TMemIniFile keys{std::string()};
    alarm.SaveToIni(keys, "Alarm");
    return keys.Text();
}

namespace {

constexpr char SnoozeSectionPrefix[] = "Snooze.";

} // namespace

bool SnoozeBook::HasKept() const
{
    return !m_file.empty() && QFileInfo::exists(toQ(m_file));
}

bool SnoozeBook::Has(uint64_t alarmId) const
{
    return std::any_of(m_snoozes.begin(), m_snoozes.end(),
                       [alarmId](const PendingSnooze &snooze) { return snooze.AlarmId == alarmId; });
}

void SnoozeBook::Put(uint64_t alarmId, int64_t dueUtcMs)
{
    // Dropping first keeps at most one snooze for each alarm; the new one goes to the end of the
    // book.
    Drop(alarmId);
    m_snoozes.push_back({alarmId, dueUtcMs});
}

bool SnoozeBook::Drop(uint64_t alarmId)
{
    const auto gone = std::remove_if(m_snoozes.begin(), m_snoozes.end(),
                                     [alarmId](const PendingSnooze &snooze) { return snooze.AlarmId == alarmId; });
    if (gone == m_snoozes.end())
        return false;
    m_snoozes.erase(gone, m_snoozes.end());
    return true;
}

bool SnoozeBook::Clear()
{
    if (m_snoozes.empty())
        return false;
    m_snoozes.clear();
    return true;
}

void SnoozeBook::Shift(int64_t ms)
{
    for (PendingSnooze &snooze : m_snoozes)
        snooze.DueUtcMs += ms;
}

std::vector<PendingSnooze> SnoozeBook::TakeDue(int64_t utcMs, const zelk::TAlarmList &alarms, bool &changed)
{
    changed = false;
    std::vector<PendingSnooze> due;
    if (m_snoozes.empty())
        return due;
    std::vector<PendingSnooze> waiting;
    for (const PendingSnooze &snooze : m_snoozes) {
        const int index = alarms.IndexOfId(snooze.AlarmId);
        // Goes into neither list, so the snooze leaves the book without being returned.
        if (index < 0 || !alarms.Checked(index))
            continue;
        // A snooze due exactly now counts as due: at 5000, one for 5000 is returned and one for
        // 5001 waits.
        if (utcMs < snooze.DueUtcMs)
            waiting.push_back(snooze);
        else
            due.push_back(snooze);
    }
    // Waiting is a subset in the same order, so equal sizes mean that nothing left.
    if (waiting.size() != m_snoozes.size()) {
        m_snoozes = std::move(waiting);
        changed = true;
    }
    return due;
}

void SnoozeBook::Write(const zelk::TAlarmList &alarms) const
{
    if (m_snoozes.empty()) {
        // With the file gone, HasKept is false at the next start.
        QFile::remove(toQ(m_file));
        return;
    }
    // Made anew: nothing of the old file is read.
    zelk::TMemIniFile file(zelk::TMemIniFile::FileContent(), m_file);
    int number = 0;
    for (const PendingSnooze &snooze : m_snoozes) {
        const int index = alarms.IndexOfId(snooze.AlarmId);
        if (index < 0)
            continue;
        // Counted only for snoozes written, so the sections run Snooze.1, Snooze.2 without gaps.
        const std::string section = SnoozeSectionPrefix + std::to_string(++number);
        file.WriteString(section, "DueUtc", std::to_string(snooze.DueUtcMs));
        alarms.Alarm(index)->SaveToIni(file, section);
    }
    QDir().mkpath(QFileInfo(toQ(m_file)).path());
    file.UpdateFile();
}

SnoozeBook::Kept SnoozeBook::Read(const zelk::TAlarmList &alarms, TDateTime now, int64_t utcMs)
{
    Kept kept;
    if (!HasKept())
        return kept;
    const zelk::TMemIniFile file{m_file};
    // Each alarm takes one kept snooze at most, so two alarms with identical keys get one each.
    std::vector<bool> taken(std::size_t(alarms.Count()), false);
    // Each alarm's keys, made once, and only when a snooze is kept.
    std::vector<std::string> listKeys;
    for (const std::string &section : file.SectionNames()) {
        if (section.rfind(SnoozeSectionPrefix, 0) != 0)
            continue;
        const std::string due = file.ReadString(section, "DueUtc", std::string());
        char *end = nullptr;
        const long long dueUtcMs = std::strtoll(due.c_str(), &end, 10);
        // Skips a section whose due time is missing or has anything after the number, such as
        // "12x".
        if (due.empty() || *end)
            continue;
        // Its alarm: the one whose keys are the same, as the file holds them.
        TAlarmSetting alarm;
        alarm.LoadFromIniLenient(file, section);
        const std::string keys = AlarmKeys(alarm);
        if (listKeys.empty())
            for (int i = 0; i < alarms.Count(); ++i)
                listKeys.push_back(AlarmKeys(*alarms.Alarm(i)));
        int index = -1;
        for (int i = 0; i < alarms.Count() && index < 0; ++i)
            if (!taken[std::size_t(i)] && alarms.Checked(i) && listKeys[std::size_t(i)] == keys)
                index = i;
        if (index < 0)
            continue; // removed, disabled or changed since: as with a removal while running
        taken[std::size_t(index)] = true;
        if (dueUtcMs > utcMs) {
            m_snoozes.push_back({alarms.Id(index), dueUtcMs});
        } else {
            // The difference is zero or negative here: 600000 ms past due at 08:00 gives 07:50
            // local time.
            const TDateTime dueAt = zelk::AddX(now, MsToDays(dueUtcMs - utcMs));
            kept.Passed.push_back({alarm.Message, dueAt, true, alarms.Id(index), 1, dueAt});
            // An empty sound name leaves the place open for a later missed snooze.
            if (alarm.PlaySound && kept.AwaySound.empty())
                kept.AwaySound = alarm.SoundFile;
        }
    }
    return kept;
}

} // namespace core
