#include "Sound.h"

#include "SoundPlayer.h"
#include "Text.h"

#include <QFileInfo>

namespace platform {

namespace {

Sound::Observer &observer()
{
    static Sound::Observer current;
    return current;
}

} // namespace

void Sound::Play(const std::string &path)
{
    const QFileInfo file(toQ(path));
    if (path.empty() || !file.isFile() || SoundPlayer::instance().isShutDown())
        return;
    // By its absolute name: the working directory may change before the
    // player's thread gets round to opening it.
    SoundPlayer::instance().play(file.absoluteFilePath());
    if (observer())
        observer()(path);
}

void Sound::TogglePreview(const std::string &path, int volume)
{
    if (SoundPlayer::instance().isShutDown())
        return;
    const QFileInfo file(toQ(path));
    const QString name = path.empty() ? QString() : file.absoluteFilePath();
    if (SoundPlayer::instance().togglePreview(name, volume) != 0 && file.isFile() && observer())
        observer()(path);
}

void Sound::Shutdown()
{
    SoundPlayer::instance().shutdown();
}

void Sound::SetObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}

} // namespace platform
