#pragma once
// How far the program has handled time, kept in a file of the program's
// state folder beside the snoozes, so that the next start can tell what fell
// due while nobody ran it: the instant (UTC) up to which every ring was rung
// or listed, and the next ring of each enabled repeating alarm, so that a
// start inside the alarm's window keeps its step instead of counting an
// interval from the start. A kept ring finds its alarm by a digest of the
// alarm's keys as the settings file holds them (a kept snooze finds its
// alarm by the keys themselves; the mark, written every minute for every
// repeating alarm, keeps only their digest).
//
// It takes the alarm list as a value and returns what the file said; the
// alarm clock decides what follows.

#include "Ring.h"
#include "TAlarmList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace core {

class RunMark {
public:
    // The longest the mark waits to be written while nothing rings.
    static constexpr int64_t RefreshMs = 60 * 1000;

    // Where the mark is kept (made when needed); none: nothing is kept.
    void SetFile(const std::string &path) { m_file = path; }
    bool HasFile() const { return !m_file.empty(); }

    // A repeating alarm's next ring, as an index in the list and an instant.
    struct NextRing {
        int Index = -1;
        int64_t UtcMs = 0;
    };
    struct Kept {
        int64_t HandledUtcMs = 0;
        // Each for an enabled repeating alarm whose keys are the same.
        std::vector<NextRing> Next;
    };
    // What the last run kept, if it kept a mark. Raises when the file
    // cannot be read.
    std::optional<Kept> Read(const zelk::TAlarmList &alarms) const;

    // Writes the mark over its file: handled up to that instant, and each
    // repeating alarm's next ring (indexes in the list). Raises the store's
    // errors.
    void Write(int64_t handledUtcMs, const zelk::TAlarmList &alarms, const std::vector<NextRing> &next) const;

    // The digest a kept ring names its alarm by: of the keys the settings
    // file holds for it, 16 hexadecimal digits.
    static std::string KeysDigest(const TAlarmSetting &alarm);

private:
    std::string m_file;
    // Each alarm's keys' digest as the mark holds it, by its index in the
    // list, and a digest of the fields it was made from: a minute's mark of
    // many alarms then makes only the digests of the alarms that changed.
    struct Keys {
        std::size_t Digest = 0;
        std::string Text;
    };
    mutable std::vector<Keys> m_keys;
};

} // namespace core
