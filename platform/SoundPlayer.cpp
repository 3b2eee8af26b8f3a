#include "SoundPlayer.h"

#include "LazyLibrary.h"
#include "WaveFile.h"

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/sample.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// libpulse, opened when the first sound plays: a run that plays none does
// not load it, nor the dozen libraries it brings with it.
struct Pulse {
    decltype(&::pa_channel_map_init_extend) pa_channel_map_init_extend;
    decltype(&::pa_context_connect) pa_context_connect;
    decltype(&::pa_context_disconnect) pa_context_disconnect;
    decltype(&::pa_context_get_state) pa_context_get_state;
    decltype(&::pa_context_new) pa_context_new;
    decltype(&::pa_context_unref) pa_context_unref;
    decltype(&::pa_mainloop_dispatch) pa_mainloop_dispatch;
    decltype(&::pa_mainloop_free) pa_mainloop_free;
    decltype(&::pa_mainloop_get_api) pa_mainloop_get_api;
    decltype(&::pa_mainloop_new) pa_mainloop_new;
    decltype(&::pa_mainloop_poll) pa_mainloop_poll;
    decltype(&::pa_mainloop_prepare) pa_mainloop_prepare;
    decltype(&::pa_mainloop_quit) pa_mainloop_quit;
    decltype(&::pa_mainloop_wakeup) pa_mainloop_wakeup;
    decltype(&::pa_operation_cancel) pa_operation_cancel;
    decltype(&::pa_operation_get_state) pa_operation_get_state;
    decltype(&::pa_operation_unref) pa_operation_unref;
    decltype(&::pa_sample_spec_valid) pa_sample_spec_valid;
    decltype(&::pa_stream_connect_playback) pa_stream_connect_playback;
    decltype(&::pa_stream_disconnect) pa_stream_disconnect;
    decltype(&::pa_stream_drain) pa_stream_drain;
    decltype(&::pa_stream_get_state) pa_stream_get_state;
    decltype(&::pa_stream_new) pa_stream_new;
    decltype(&::pa_stream_set_started_callback) pa_stream_set_started_callback;
    decltype(&::pa_stream_unref) pa_stream_unref;
    decltype(&::pa_stream_writable_size) pa_stream_writable_size;
    decltype(&::pa_stream_write) pa_stream_write;
    decltype(&::pa_usec_to_bytes) pa_usec_to_bytes;
};

const Pulse &pulse()
{
    static LazyLibrary library(ZELK_PULSE_SONAME);
    static const Pulse functions{
        ZELK_LAZY_SYMBOL(library, pa_channel_map_init_extend),
        ZELK_LAZY_SYMBOL(library, pa_context_connect),
        ZELK_LAZY_SYMBOL(library, pa_context_disconnect),
        ZELK_LAZY_SYMBOL(library, pa_context_get_state),
        ZELK_LAZY_SYMBOL(library, pa_context_new),
        ZELK_LAZY_SYMBOL(library, pa_context_unref),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_dispatch),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_free),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_get_api),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_new),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_poll),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_prepare),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_quit),
        ZELK_LAZY_SYMBOL(library, pa_mainloop_wakeup),
        ZELK_LAZY_SYMBOL(library, pa_operation_cancel),
        ZELK_LAZY_SYMBOL(library, pa_operation_get_state),
        ZELK_LAZY_SYMBOL(library, pa_operation_unref),
        ZELK_LAZY_SYMBOL(library, pa_sample_spec_valid),
        ZELK_LAZY_SYMBOL(library, pa_stream_connect_playback),
        ZELK_LAZY_SYMBOL(library, pa_stream_disconnect),
        ZELK_LAZY_SYMBOL(library, pa_stream_drain),
        ZELK_LAZY_SYMBOL(library, pa_stream_get_state),
        ZELK_LAZY_SYMBOL(library, pa_stream_new),
        ZELK_LAZY_SYMBOL(library, pa_stream_set_started_callback),
        ZELK_LAZY_SYMBOL(library, pa_stream_unref),
        ZELK_LAZY_SYMBOL(library, pa_stream_writable_size),
        ZELK_LAZY_SYMBOL(library, pa_stream_write),
        ZELK_LAZY_SYMBOL(library, pa_usec_to_bytes),
    };
    return functions;
}

// A loop for the player's thread, or none when the sound library cannot be
// had (said once on standard error: an alarm must not fail for it).
pa_mainloop *newLoop()
{
    try {
        return pulse().pa_mainloop_new();
    } catch (const std::exception &error) {
        static bool told = false;
        if (!std::exchange(told, true))
            std::fprintf(stderr, "zelk-alarm: no sound: %s\n", error.what());
        return nullptr;
    }
}

// The server keeps this much queued, and starts a sound only once it holds
// this much of it, or all of a shorter one. A stream started with less runs
// dry whenever the server renders further ahead than what it holds, as it
// may while it wakes a sink or when a client (a recorder, say) has set a long
// latency: each time, the part it had not yet been given goes unheard. The
// whole queue is written at once, in milliseconds, so the start is not
// delayed by it; and the sink's latency is left to the server, as for
// paplay, which is heard whole in the same conditions.
constexpr pa_usec_t kQueued = 2'000'000;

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

} // namespace

// One sound on its way to the server: its own connection and stream, driven
// by the player's loop. Destroying it closes the connection, which stops the
// sound at once; nothing in it waits for the server.
class SoundPlayer::Playback {
public:
    enum class State { Going, Unplayable, NoOutput, Finished };

    explicit Playback(QString file)
        : m_file(std::move(file))
    {}
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    ~Playback()
    {
        if (m_drain) {
            if (pulse().pa_operation_get_state(m_drain) == PA_OPERATION_RUNNING)
                pulse().pa_operation_cancel(m_drain);
            pulse().pa_operation_unref(m_drain);
        }
        if (m_stream) {
            pulse().pa_stream_set_started_callback(m_stream, nullptr, nullptr);
            pulse().pa_stream_disconnect(m_stream);
            pulse().pa_stream_unref(m_stream);
        }
        if (m_context) {
            pulse().pa_context_disconnect(m_context);
            pulse().pa_context_unref(m_context);
        }
    }

    const QString &file() const { return m_file; }
    const QString &format() const { return m_format; }

    // Reads the file's header and starts connecting to the server.
    State start(pa_mainloop_api *api)
    {
        if (!m_wave.open(m_file))
            return State::Unplayable;
        const WaveFile::Format &format = m_wave.format();
        m_spec = {sampleFormat(format), format.rate, std::uint8_t(format.channels)};
        if (format.channels > int(PA_CHANNELS_MAX) || !pulse().pa_sample_spec_valid(&m_spec) ||
            !pulse().pa_channel_map_init_extend(&m_channels, unsigned(format.channels), PA_CHANNEL_MAP_WAVEEX))
            return State::Unplayable;
        m_format = m_wave.describe();
        m_context = pulse().pa_context_new(api, "Zelk Alarm");
        if (!m_context || pulse().pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return State::NoOutput;
        return State::Going;
    }

    // Takes the next step that the server's answers so far allow.
    State advance()
    {
        switch (pulse().pa_context_get_state(m_context)) {
        case PA_CONTEXT_READY:
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return State::NoOutput;
        default:
            return State::Going; // still connecting
        }
        if (!m_stream)
            return openStream();
        switch (pulse().pa_stream_get_state(m_stream)) {
        case PA_STREAM_READY:
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            return State::NoOutput;
        default:
            return State::Going;
        }
        if (m_drained)
            return *m_drained ? State::Finished : State::NoOutput;
        return m_drain ? State::Going : write();
    }

    // Whether the server has started playing it since the last call.
    bool takeStarted() { return std::exchange(m_started, false); }

private:
    State openStream()
    {
        m_stream = pulse().pa_stream_new(m_context, "Alarm", &m_spec, &m_channels);
        if (!m_stream)
            return State::NoOutput;
        pulse().pa_stream_set_started_callback(
            m_stream, [](pa_stream *, void *self) { static_cast<Playback *>(self)->m_started = true; }, this);
        pa_buffer_attr queue{};
        queue.maxlength = std::uint32_t(-1);
        queue.tlength = std::uint32_t(pulse().pa_usec_to_bytes(kQueued, &m_spec));
        queue.prebuf = std::uint32_t(-1); // the whole queue, see kQueued
        queue.minreq = std::uint32_t(-1);
        queue.fragsize = std::uint32_t(-1);
        if (pulse().pa_stream_connect_playback(m_stream, nullptr, &queue, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            return State::NoOutput;
        return State::Going;
    }

    // Fills the server's queue; once the file is all written, asks the server
    // to play out what it holds, which also starts a sound too short to fill
    // the queue.
    State write()
    {
        const std::size_t frame = std::size_t(m_wave.format().frameBytes);
        for (;;) {
            const std::size_t room = pulse().pa_stream_writable_size(m_stream);
            if (room == std::size_t(-1))
                return State::NoOutput;
            if (room < frame)
                return State::Going; // the server asks for more when it has room
            m_buffer.resize(std::max(frame, std::min(room, std::size_t(64 * 1024))));
            const qint64 got = m_wave.read(m_buffer.data(), qint64(std::min(room, m_buffer.size())));
            if (got == 0)
                break;
            if (pulse().pa_stream_write(m_stream, m_buffer.data(), std::size_t(got), nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return State::NoOutput;
        }
        m_drain = pulse().pa_stream_drain(
            m_stream,
            [](pa_stream *, int success, void *self) { static_cast<Playback *>(self)->m_drained = success != 0; },
            this);
        return m_drain ? State::Going : State::NoOutput;
    }

    QString m_file;
    QString m_format;
    WaveFile m_wave;
    pa_sample_spec m_spec{};
    pa_channel_map m_channels{};
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_operation *m_drain = nullptr;
    std::optional<bool> m_drained; // whether the drain succeeded, once it ended
    bool m_started = false;
    std::vector<char> m_buffer;
};

SoundPlayer &SoundPlayer::instance()
{
    static SoundPlayer *const player = new SoundPlayer;
    return *player;
}

// The loop is made by the first sound.
SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    shutdown();
}

void SoundPlayer::play(const QString &file)
{
    const std::lock_guard lock(m_mutex);
    if (m_ending)
        return;
    if (!m_loop && !(m_loop = newLoop()))
        return;
    m_pending = file;
    if (!m_running) {
        // Not started yet, or its loop failed and it ended (or is just
        // returning, having seen no request): a thread again, on a fresh loop.
        if (m_thread.joinable()) {
            m_thread.join();
            pulse().pa_mainloop_free(m_loop);
            m_loop = newLoop();
            if (!m_loop)
                return;
        }
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }
    pulse().pa_mainloop_wakeup(m_loop);
}

void SoundPlayer::simulateBrokenLoop()
{
    const std::lock_guard lock(m_mutex);
    if (m_loop)
        pulse().pa_mainloop_quit(m_loop, 1);
}

void SoundPlayer::shutdown()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_ending)
            return;
        m_ending = true;
        if (m_loop)
            pulse().pa_mainloop_wakeup(m_loop);
    }
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard lock(m_mutex);
    if (m_loop)
        pulse().pa_mainloop_free(std::exchange(m_loop, nullptr));
}

bool SoundPlayer::isShutDown() const
{
    const std::lock_guard lock(m_mutex);
    return m_ending;
}

void SoundPlayer::setListener(Listener listener)
{
    const std::lock_guard lock(m_listenerMutex);
    m_listener = std::move(listener);
}

void SoundPlayer::tell(Event::Kind kind, const QString &file, const QString &format)
{
    const std::lock_guard lock(m_listenerMutex);
    if (m_listener)
        m_listener(Event{kind, file, format});
}

bool SoundPlayer::waitForWork()
{
    // Until the server answers or a request wakes the loop. The loop forgets
    // the wake-ups it was given as it prepares to wait, and a request may
    // have come since the requests were last looked at (while the thread
    // told how a sound ended, say): they are looked at again once it is
    // prepared, and anything there wakes it at once.
    if (pulse().pa_mainloop_prepare(m_loop, -1) < 0)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending || m_ending)
            pulse().pa_mainloop_wakeup(m_loop);
    }
    return pulse().pa_mainloop_poll(m_loop) >= 0 && pulse().pa_mainloop_dispatch(m_loop) >= 0;
}

void SoundPlayer::run()
{
    std::unique_ptr<Playback> playing;
    const auto end = [&](Event::Kind kind) {
        tell(kind, playing->file(), kind == Event::Unplayable ? QString() : playing->format());
        playing.reset();
    };
    for (;;) {
        std::optional<QString> next;
        bool ending = false;
        {
            const std::lock_guard lock(m_mutex);
            ending = m_ending;
            next = std::exchange(m_pending, std::nullopt);
        }
        if (playing && (ending || next))
            end(Event::Cut);
        if (ending)
            return;
        if (next) {
            playing = std::make_unique<Playback>(*next);
            const Playback::State state = playing->start(pulse().pa_mainloop_get_api(m_loop));
            if (state == Playback::State::Unplayable)
                end(Event::Unplayable);
            else if (state == Playback::State::NoOutput)
                end(Event::NoOutput);
        }
        if (playing) {
            const Playback::State state = playing->advance();
            if (playing->takeStarted())
                tell(Event::Sounding, playing->file(), playing->format());
            if (state == Playback::State::Finished)
                end(Event::Finished);
            else if (state == Playback::State::NoOutput)
                end(Event::NoOutput);
        }
        if (!waitForWork()) {
            if (playing)
                end(Event::NoOutput);
            const std::lock_guard lock(m_mutex);
            if (!m_pending || m_ending) {
                m_running = false;
                return;
            }
            // A request came as the loop failed: a fresh loop takes it up.
            pulse().pa_mainloop_free(m_loop);
            m_loop = pulse().pa_mainloop_new();
            if (!m_loop) {
                m_running = false;
                return;
            }
        }
    }
}

} // namespace platform
