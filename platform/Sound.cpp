#include "Sound.h"

#include "Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

Sound::Observer &observer()
{
    static Sound::Observer current;
    return current;
}

// Whether Qt can read a wave file to its end. Qt's sound effect waits for
// the rest of a file that ends early (an empty file, a cut header, fewer
// samples than the header promises) and never gives up; Qt 6.4 also loses
// its place after a chunk of odd size, whose pad byte it does not skip, and
// then waits in the same way. While one file hangs in loading like that,
// switching the effect to any other file blocks the whole program, so such
// files are never handed over. What is in the format chunk is left to Qt,
// which refuses what it cannot play without hanging.
bool isCompleteWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileSize = file.size();
    char riff[12];
    if (file.read(riff, sizeof riff) != qint64(sizeof riff))
        return false;
    const bool bigEndian = std::memcmp(riff, "RIFX", 4) == 0;
    if ((!bigEndian && std::memcmp(riff, "RIFF", 4) != 0) || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    bool haveFormat = false;
    qint64 at = sizeof riff;
    while (at + 8 <= fileSize) {
        char header[8];
        if (!file.seek(at) || file.read(header, sizeof header) != qint64(sizeof header))
            return false;
        const qint64 size = bigEndian ? qFromBigEndian<quint32>(header + 4) : qFromLittleEndian<quint32>(header + 4);
        const qint64 body = at + qint64(sizeof header);
        if (std::memcmp(header, "data", 4) == 0) {
            // A size of 0 (left by some recorders) would make Qt guess
            // the length; treat it like the silence it declares.
            return haveFormat && size > 0 && body + size <= fileSize;
        }
        if (size % 2 != 0)
            return false; // see above: Qt would read on from the pad byte
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (body + size > fileSize)
                return false;
            haveFormat = true;
        }
        at = body + size;
    }
    return false; // no samples
}

QPointer<QSoundEffect> &current()
{
    static QPointer<QSoundEffect> effect;
    return effect;
}

} // namespace

QSoundEffect *Sound::Effect()
{
    if (!current()) {
        auto *effect = new QSoundEffect(QCoreApplication::instance());
        effect->setObjectName("AlarmSound");
        current() = effect;
    }
    return current();
}

void Sound::Play(const std::string &path)
{
    const QFileInfo file(toQ(path));
    if (path.empty() || !file.isFile())
        return;
    // Every sound gets an effect of its own and the old one goes: Qt 6.4's
    // audio output can lock the whole program up once a single effect has
    // been switched between files a dozen times.
    if (QSoundEffect *old = current()) {
        old->stop();
        old->deleteLater();
        current() = nullptr;
    }
    QSoundEffect *effect = Effect();
    const QString absolute = file.absoluteFilePath();
    if (isCompleteWave(absolute)) {
        // Started once loaded. A file Qt cannot decode never gets there and
        // stays silent, also when Qt remembers the failure from an earlier
        // try and never reports it to the new effect.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
                effect->play();
        });
        effect->setSource(QUrl::fromLocalFile(absolute));
        if (effect->status() == QSoundEffect::Ready)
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
