#include "SoundPlayer.h"

#include "WaveFile.h"

#include <pulse/channelmap.h>
#include <pulse/sample.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The server keeps this much queued ahead, so that a busy machine that keeps
// the thread waiting a while does not make the sound stutter. A new sound
// does not wait for it: the queue is dropped.
constexpr pa_usec_t kQueued = 500'000;
// Written per step, and so how often the thread looks for a newer request.
// Playback starts once one step is queued.
constexpr pa_usec_t kStep = 20'000;

pa_sample_format_t sampleFormat(const WaveFile::Format &format)
{
    const bool be = format.bigEndian;
    switch (format.encoding) {
    case WaveFile::Encoding::Unsigned8:
        return PA_SAMPLE_U8;
    case WaveFile::Encoding::Signed16:
        return be ? PA_SAMPLE_S16BE : PA_SAMPLE_S16LE;
    case WaveFile::Encoding::Signed24:
        return be ? PA_SAMPLE_S24BE : PA_SAMPLE_S24LE;
    case WaveFile::Encoding::Signed32:
        return be ? PA_SAMPLE_S32BE : PA_SAMPLE_S32LE;
    case WaveFile::Encoding::Float32:
        return be ? PA_SAMPLE_FLOAT32BE : PA_SAMPLE_FLOAT32LE;
    case WaveFile::Encoding::ALaw:
        return PA_SAMPLE_ALAW;
    case WaveFile::Encoding::MuLaw:
        return PA_SAMPLE_ULAW;
    }
    return PA_SAMPLE_INVALID;
}

struct StreamDeleter {
    void operator()(pa_simple *stream) const { pa_simple_free(stream); }
};
using Stream = std::unique_ptr<pa_simple, StreamDeleter>;

} // namespace

SoundPlayer &SoundPlayer::instance()
{
    // Never destroyed, see the header; the thread starts with the first sound.
    static SoundPlayer *const player = [] {
        auto *created = new SoundPlayer;
        std::thread([created] { created->run(); }).detach();
        return created;
    }();
    return *player;
}

void SoundPlayer::play(const QString &file)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = file;
    }
    m_wake.notify_one();
}

void SoundPlayer::setListener(Listener listener)
{
    const std::lock_guard lock(m_listenerMutex);
    m_listener = std::move(listener);
}

void SoundPlayer::run()
{
    for (;;) {
        QString file;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_pending.has_value(); });
            file = *std::exchange(m_pending, std::nullopt);
        }
        playOne(file);
    }
}

bool SoundPlayer::newerWaiting()
{
    const std::lock_guard lock(m_mutex);
    return m_pending.has_value();
}

void SoundPlayer::tell(Event::Kind kind, const QString &file, const QString &format)
{
    const std::lock_guard lock(m_listenerMutex);
    if (m_listener)
        m_listener(Event{kind, file, format});
}

void SoundPlayer::playOne(const QString &file)
{
    WaveFile wave;
    if (!wave.open(file)) {
        tell(Event::Unplayable, file);
        return;
    }
    const WaveFile::Format &format = wave.format();
    pa_sample_spec spec{sampleFormat(format), format.rate, std::uint8_t(format.channels)};
    pa_channel_map channels;
    if (format.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&spec) ||
        !pa_channel_map_init_extend(&channels, unsigned(format.channels), PA_CHANNEL_MAP_WAVEEX)) {
        tell(Event::Unplayable, file);
        return;
    }
    const QString described = wave.describe();

    // The default queue would be two seconds, and playback would wait until
    // it was full.
    const auto step = std::size_t(pa_usec_to_bytes(kStep, &spec));
    pa_buffer_attr queue{};
    queue.maxlength = std::uint32_t(-1);
    queue.tlength = std::uint32_t(pa_usec_to_bytes(kQueued, &spec));
    queue.prebuf = std::uint32_t(step);
    queue.minreq = std::uint32_t(-1);
    queue.fragsize = std::uint32_t(-1);
    int error = 0;
    const Stream stream(
        pa_simple_new(nullptr, "Zelk Alarm", PA_STREAM_PLAYBACK, nullptr, "Alarm", &spec, &channels, &queue, &error));
    if (!stream) {
        tell(Event::NoOutput, file, described);
        return;
    }
    tell(Event::Sounding, file, described);
    // A newer request stops this sound at once: what is queued is dropped.
    const auto makeWay = [&] {
        if (!newerWaiting())
            return false;
        pa_simple_flush(stream.get(), &error);
        tell(Event::Cut, file, described);
        return true;
    };

    std::vector<char> buffer(std::max(step, std::size_t(format.frameBytes)));
    while (const qint64 got = wave.read(buffer.data(), qint64(buffer.size()))) {
        if (makeWay())
            return;
        // Blocks while the queue is full, which paces the loop.
        if (pa_simple_write(stream.get(), buffer.data(), std::size_t(got), &error) < 0) {
            tell(Event::NoOutput, file, described);
            return;
        }
    }
    // Let the queue run out, still ready to make way for a new sound: a drain
    // could not be broken off. The drain then only starts a sound too short
    // to have started by itself, and waits for the last few samples.
    const pa_usec_t left = pa_simple_get_latency(stream.get(), &error);
    if (left == pa_usec_t(-1)) {
        tell(Event::NoOutput, file, described);
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(left);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        if (makeWay())
            return;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::microseconds(kStep)));
    }
    if (pa_simple_drain(stream.get(), &error) < 0) {
        tell(Event::NoOutput, file, described);
        return;
    }
    tell(Event::Finished, file, described);
}

} // namespace platform
