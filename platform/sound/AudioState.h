#pragma once
// Whether a sound can be heard at all: an audio server to talk to, an output
// device behind its default sink, that sink neither muted nor at zero, and
// (for an alarm without a sound of its own) the theme's alarm sound. The
// alarm clock asks it to tell the person when a ring will make no sound.

#include <chrono>
#include <future>

namespace platform {

struct AudioState {
    enum class Output {
        Audible,    // the default sink plays
        NoServer,   // no audio server answers (or libpulse is missing)
        NoDevice,   // the server has no sink, or only its placeholder for none
        Muted,      // the default sink is muted
        ZeroVolume, // the default sink is at zero volume
    };
    Output output = Output::NoServer;
    bool themeSound = false; // the theme's alarm sound is there

    // Whether a ring with this sound file would be heard: a file of its own
    // (true) stands on the output alone, one without needs the theme sound.
    bool heard(bool ownSound) const { return output == Output::Audible && (ownSound || themeSound); }

    // Asks the server, waiting no longer than `limit` (a server that does not
    // answer in time counts as none). Blocks: call it off the event loop's
    // thread, or with a small limit.
    static AudioState Query(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));
    // The same on a thread of its own, for a caller that must not wait (a
    // ring): the answer is ready within about `limit`. Keep the future until
    // then: dropping it sooner waits for the answer, as std::async's do.
    static std::future<AudioState> QueryInBackground(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));
};

} // namespace platform
