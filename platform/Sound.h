#pragma once
// Plays wave files by path, in the background. Only a file that exists is
// played; a new play stops the one still sounding; a file that cannot be
// played gives silence and no message, never a substitute sound.

#include <functional>
#include <memory>
#include <string>

class QSoundEffect;

namespace platform {

class Sound {
public:
    // path holds UTF-8 bytes. Returns at once.
    static void Play(const std::string &path);
    // Tests see each path actually handed to the audio output.
    using Observer = std::function<void(const std::string &path)>;
    static void SetObserver(Observer observer);
    static QSoundEffect *Effect();
};

} // namespace platform
