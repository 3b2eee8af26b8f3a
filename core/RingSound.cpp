/*
 * Keeps one record of the sound last started: its owner, id, message and whether it repeats. Start
 * overwrites it, so an earlier ring's Ends no longer matches and leaves the newer sound alone.
 * Playing and stopping are left to the caller, who acts on the values returned.
 */
#include "RingSound.h"

#include "StoredSettings.h"

#include <algorithm>

namespace core {

SoundRequest RingSound::Start(const zelk::TAlarmSetting &alarm, const zelk::ApplicationOptions &options, Owner owner,
                              uint64_t id)
{
    SoundRequest request;
    request.File = alarm.SoundFile;
    request.Repeat = alarm.RepeatSound && owner != Owner::Away;
    request.Volume = std::clamp(alarm.SoundVolume, zelk::MinSoundVolume, zelk::MaxSoundVolume);
    request.FadeInSeconds = std::clamp(alarm.SoundFadeIn, 0, zelk::MaxSoundFadeIn);
    if (request.Repeat)
        request.StopAfterMs =
            int64_t(std::clamp(options.RingMinutes, zelk::MinRingMinutes, zelk::MaxRingMinutes)) * 60000;
    m_owner = owner;
    m_id = id;
    m_message = alarm.Message;
    m_repeat = request.Repeat;
    m_playing = true;
    return request;
}

bool RingSound::Ends(Owner owner, uint64_t id)
{
    if (!m_playing || m_owner != owner || m_id != id)
        return false;
    m_owner = Owner::None;
    // A sound that plays once stays marked as playing without an owner, so Stop still returns true
    // for it.
    if (m_repeat)
        m_playing = false;
    return m_repeat;
}

bool RingSound::Stop()
{
    const bool was = m_playing;
    Ended();
    return was;
}

void RingSound::Ended()
{
    m_playing = false;
    m_owner = Owner::None;
    m_id = 0;
}

std::optional<uint64_t> RingSound::SoundOnlyRing() const
{
    if (m_playing && m_owner == Owner::SoundOnly)
        return m_id;
    return std::nullopt;
}

std::optional<std::string> RingSound::RingPlaying() const
{
    // A dialog's sound that plays once does not count, even while its dialog is out.
    const bool own = m_owner == Owner::SoundOnly || (m_owner == Owner::Delivery && m_repeat);
    if (m_playing && own)
        return m_message;
    return std::nullopt;
}

} // namespace core
