#include "RunMark.h"

#include "MemIniFile.h"
#include "qzText.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace core {

using qz::toQ;

namespace {

constexpr char MarkSection[] = "Mark";
constexpr char NextSectionPrefix[] = "Next.";

std::optional<int64_t> readUtc(const zelk::TMemIniFile &file, const std::string &section, const std::string &key)
{
    const std::string text = file.ReadString(section, key, std::string());
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<RunMark::Kept> RunMark::Read(const zelk::TAlarmList &alarms) const
{
    if (m_file.empty() || !QFileInfo::exists(toQ(m_file)))
        return std::nullopt;
    const zelk::TMemIniFile file{m_file};
    const std::optional<int64_t> handled = readUtc(file, MarkSection, "HandledUtc");
    if (!handled)
        return std::nullopt;
    Kept kept;
    kept.HandledUtcMs = *handled;
    std::vector<bool> taken(std::size_t(alarms.Count()), false);
    // Each alarm's keys, made once, and only when a ring is kept.
    std::vector<std::string> listKeys;
    for (const std::string &section : file.SectionNames()) {
        if (section.rfind(NextSectionPrefix, 0) != 0)
            continue;
        const std::optional<int64_t> next = readUtc(file, section, "NextUtc");
        if (!next)
            continue;
        TAlarmSetting alarm;
        alarm.LoadFromIniLenient(file, section);
        const std::string keys = AlarmKeys(alarm);
        if (listKeys.empty())
            for (int i = 0; i < alarms.Count(); ++i)
                listKeys.push_back(alarms.Alarm(i)->Repeating ? AlarmKeys(*alarms.Alarm(i)) : std::string());
        for (int i = 0; i < alarms.Count(); ++i)
            if (!taken[std::size_t(i)] && alarms.Checked(i) && listKeys[std::size_t(i)] == keys) {
                taken[std::size_t(i)] = true;
                kept.Next.push_back({i, *next});
                break;
            }
    }
    return kept;
}

void RunMark::Write(int64_t handledUtcMs, const zelk::TAlarmList &alarms, const std::vector<NextRing> &next) const
{
    // Made anew: nothing of the old file is read.
    zelk::TMemIniFile file(zelk::TMemIniFile::FileContent(), m_file);
    file.WriteString(MarkSection, "HandledUtc", std::to_string(handledUtcMs));
    int number = 0;
    for (const NextRing &ring : next) {
        const std::string section = NextSectionPrefix + std::to_string(++number);
        file.WriteString(section, "NextUtc", std::to_string(ring.UtcMs));
        alarms.Alarm(ring.Index)->SaveToIni(file, section);
    }
    QDir().mkpath(QFileInfo(toQ(m_file)).path());
    file.UpdateFile();
}

} // namespace core
