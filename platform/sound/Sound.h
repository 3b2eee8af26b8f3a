#pragma once
// Plays sound files by path, once, in the background. Only a file that exists
// is played; a new play stops the one still sounding; a file that cannot be
// played gives silence and no message, never a substitute sound (a ring that
// wants the theme's sound, a repeat, a fade or a volume asks SoundPlayer for
// it). The playing itself is SoundPlayer's, on a thread of its own, which
// Shutdown ends.

#include "Use.h"

#include <functional>
#include <string>
#include <utility>

namespace platform {

class Sound {
public:
    // path holds UTF-8 bytes. Returns at once. Does nothing after Shutdown.
    static void Play(const std::string &path);
    // The editor's play button: `path` (UTF-8; empty, missing or unplayable:
    // the theme's alarm sound) plays once at `volume` percent, replacing any
    // sound; pressed while that preview sounds, it stops it instead. The
    // observer sees an existing file that starts.
    static void TogglePreview(const std::string &path, int volume);
    // Stops the sound playing, if any, and ends the player's thread, waiting
    // for it; it does not wait for the sound server. Called once, as the
    // program ends.
    static void Shutdown();
};

// Told of each existing file that Sound::Play was asked to sound, whether or
// not it turned out playable. The system's observer is no one; tests put one
// in through Use<SoundObserver>.
class SoundObserver {
public:
    virtual ~SoundObserver() = default;
    virtual void asked(const std::string &path) = 0;
};

template <>
SoundObserver &System<SoundObserver>();

// Hands each path to a function.
class SoundsTo : public SoundObserver {
public:
    explicit SoundsTo(std::function<void(const std::string &path)> take)
        : m_take(std::move(take))
    {}
    void asked(const std::string &path) override { m_take(path); }

private:
    std::function<void(const std::string &path)> m_take;
};

} // namespace platform
