#pragma once
// The sound of a ring, and which ring it belongs to. One sound plays at a
// time: a new ring's sound replaces the one playing. A sound that repeats
// belongs to its ring and ends with it (the dialog's ring closed, snoozed or
// dismissed by itself; a sound-only ring stopped); a sound that plays once
// is left to end by itself, as closing a dialog never cut it. Every sound
// ends by Stop Sound, and a repeating one by itself after Ring For.
//
// It holds values and decides only whose the sound is: the clock asks it
// for the request to play and whether a ring's end stops the sound, and
// tells it when the player says the sound ended.

#include "ApplicationOptions.h"
#include "TAlarmSetting.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// What the player is asked to play.
struct SoundRequest {
    std::string File;        // UTF-8; empty: the desktop's alarm sound
    bool Repeat = false;     // until it is stopped, or StopAfterMs
    int Volume = 100;        // percent of the stream
    int FadeInSeconds = 0;   // the rise from silence, once per ring
    int64_t StopAfterMs = 0; // 0: no limit
    bool operator==(const SoundRequest &) const = default;
};

class RingSound {
public:
    // Whose the sound is: a ring that is out (its delivery's id), a
    // sound-only ring (its alarm's id), or the wake's sound for what was
    // missed.
    enum class Owner { None, Delivery, SoundOnly, Away };

    // The request for an alarm's ring; the sound is that ring's from now on.
    // The wake's sound for what was missed plays once, whatever the alarm
    // says: the notice is no ring of its own.
    SoundRequest Start(const zelk::TAlarmSetting &alarm, const zelk::ApplicationOptions &options, Owner owner,
                       uint64_t id);
    // The ring ended: whether the sound playing is its own and repeats, and
    // so stops with it. A sound that plays once is nobody's from then on.
    bool Ends(Owner owner, uint64_t id);
    // Stop Sound: whether a sound was playing; none is now.
    bool Stop();
    // The player says the sound it was last asked for ended.
    void Ended();
    // A sound plays (as far as the clock knows).
    bool Playing() const { return m_playing; }
    // The sound-only ring whose sound plays, if any: its alarm's id.
    std::optional<uint64_t> SoundOnlyRing() const;
    // The message of the ring whose own sound plays (a sound-only ring's,
    // or one that repeats until its ring ends), if any: the computer stays
    // awake for it as for a dialog. A sound played once after its dialog
    // closed is nobody's, and holds nothing.
    std::optional<std::string> RingPlaying() const;

private:
    Owner m_owner = Owner::None;
    uint64_t m_id = 0;
    std::string m_message;
    bool m_repeat = false;
    bool m_playing = false;
};

} // namespace core
