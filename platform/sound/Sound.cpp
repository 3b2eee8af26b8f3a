/*
 * Checks paths and passes them to the current SoundPlayer, then tells the current SoundObserver of
 * files that exist. Once the player is shut down, Play and TogglePreview do nothing.
 */
#include "Sound.h"

#include "SoundPlayer.h"
#include "Text.h"

#include <QFileInfo>

namespace platform {

namespace {

class NoOne : public SoundObserver {
public:
    void asked(const std::string &) override {}
};

} // namespace

template <>
SoundObserver &System<SoundObserver>()
{
    static NoOne none;
    return none;
}

void Sound::Play(const std::string &path)
{
    const QFileInfo file(toQ(path));
    SoundPlayer &player = Current<SoundPlayer>();
    if (path.empty() || !file.isFile() || player.isShutDown())
        return;
    // By its absolute name: the working directory may change before the
    // player's thread gets round to opening it.
    player.play(file.absoluteFilePath());
    Current<SoundObserver>().asked(path);
}

void Sound::TogglePreview(const std::string &path, int volume)
{
    SoundPlayer &player = Current<SoundPlayer>();
    if (player.isShutDown())
        return;
    const QFileInfo file(toQ(path));
    // An empty or missing file still goes to the player, which then falls back to the theme's
    // sound; the observer hears of neither, nor of a press that returns 0.
    const QString name = path.empty() ? QString() : file.absoluteFilePath();
    if (player.togglePreview(name, volume) != 0 && file.isFile())
        Current<SoundObserver>().asked(path);
}

void Sound::Shutdown()
{
    Current<SoundPlayer>().shutdown();
}

} // namespace platform
