#include "RunMark.h"

#include "MemIniFile.h"
#include "qzText.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <functional>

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

// Of everything TAlarmSetting::SaveToIni writes; alarms that differ in it
// have different digests but for a collision a 64-bit hash makes unlikely.
std::size_t digestOf(const TAlarmSetting &alarm)
{
    std::size_t digest = 0;
    auto add = [&digest](std::size_t value) { digest = (digest ^ value) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; };
    add(std::hash<double>()(alarm.StartTime));
    add(std::hash<double>()(alarm.EndTime));
    add(std::size_t(alarm.Interval));
    add(std::size_t(alarm.Dismiss));
    add(std::size_t(alarm.Days));
    add(std::size_t(alarm.Repeating) | std::size_t(alarm.AutoDismiss) << 1 | std::size_t(alarm.PlaySound) << 2 |
        std::size_t(alarm.ShowDialog) << 3 | std::size_t(alarm.WakeComputer) << 4 |
        std::size_t(alarm.RepeatSound) << 5);
    add(std::size_t(alarm.SoundVolume));
    add(std::size_t(alarm.SoundFadeIn));
    for (const std::string *text : {&alarm.Message, &alarm.Picture, &alarm.SoundFile}) {
        add(text->size());
        add(std::hash<std::string>()(*text));
    }
    return digest;
}

} // namespace

std::string RunMark::KeysDigest(const TAlarmSetting &alarm)
{
    // FNV-1a over the keys as the settings file holds them: the same on
    // every machine and in every build, unlike std::hash.
    uint64_t digest = 0xcbf29ce484222325ULL;
    for (const char c : AlarmKeys(alarm)) {
        digest ^= uint64_t(static_cast<unsigned char>(c));
        digest *= 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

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
        const std::string keys = file.ReadString(section, "Keys", std::string());
        if (!next || keys.empty())
            continue;
        if (listKeys.empty())
            for (int i = 0; i < alarms.Count(); ++i)
                listKeys.push_back(alarms.Alarm(i)->Repeating ? KeysDigest(*alarms.Alarm(i)) : std::string());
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
    // Made anew: nothing of the old file is read. The text is the one a
    // store written section by section would give. Each ring names its
    // alarm by a digest of the alarm's keys, so that a minute's mark of many
    // alarms stays small.
    std::string text = std::string("[") + MarkSection + "]\r\nHandledUtc=" + std::to_string(handledUtcMs) + "\r\n\r\n";
    // Made in one piece: every minute, for every repeating alarm.
    text.reserve(text.size() + next.size() * 72);
    m_keys.resize(std::size_t(alarms.Count()));
    int number = 0;
    for (const NextRing &ring : next) {
        const TAlarmSetting &alarm = *alarms.Alarm(ring.Index);
        Keys &keys = m_keys[std::size_t(ring.Index)];
        const std::size_t digest = digestOf(alarm);
        if (keys.Text.empty() || keys.Digest != digest) {
            keys.Text = KeysDigest(alarm);
            keys.Digest = digest;
        }
        text.append(1, '[').append(NextSectionPrefix).append(std::to_string(++number));
        text.append("]\r\nNextUtc=").append(std::to_string(ring.UtcMs));
        text.append("\r\nKeys=").append(keys.Text).append("\r\n\r\n");
    }
    QDir().mkpath(QFileInfo(toQ(m_file)).path());
    zelk::TMemIniFile(zelk::TMemIniFile::FileContent(), m_file).UpdateFile(text);
}

} // namespace core
