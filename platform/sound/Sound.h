#pragma once
// Plays sound files by path, once, in the background. Only a file that exists
// is played; a new play stops the one still sounding; a file that cannot be
// played gives silence and no message, never a substitute sound (a ring that
// wants the theme's sound, a repeat, a fade or a volume asks SoundPlayer for
// it). The playing itself is SoundPlayer's, on a thread of its own, which
// Shutdown ends.

#include <functional>
#include <string>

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
    // Tests see each existing file that Play was asked to sound, whether or
    // not it turned out playable.
    using Observer = std::function<void(const std::string &path)>;
    static void SetObserver(Observer observer);
};

} // namespace platform
