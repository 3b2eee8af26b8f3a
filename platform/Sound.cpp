#include "Sound.h"

#include "Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

Sound::Observer &observer()
{
    static Sound::Observer current;
    return current;
}

} // namespace

QSoundEffect *Sound::Effect()
{
    // One effect for the whole program, so that a new sound replaces the old.
    static QSoundEffect *effect = [] {
        auto *e = new QSoundEffect(QCoreApplication::instance());
        e->setObjectName("AlarmSound");
        return e;
    }();
    return effect;
}

void Sound::Play(const std::string &path)
{
    const QFileInfo file(toQ(path));
    if (path.empty() || !file.isFile())
        return;
    QSoundEffect *effect = Effect();
    effect->stop();
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect->source() == source) {
        effect->play(); // the same file again: start it over
    } else {
        effect->setSource(source); // plays once loaded; a file that fails to load stays silent
        effect->play();
    }
    if (observer())
        observer()(path);
}

void Sound::SetObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}

} // namespace platform
