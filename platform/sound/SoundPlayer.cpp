#include "SoundPlayer.h"

#include "Pulse.h"
#include "SoundFile.h"
#include "SoundTheme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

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

// A sound that ends by its stop-after time fades out over this long rather
// than stopping in the middle of a wave, which clicks.
constexpr double kFadeOutSeconds = 0.02;

// Frames decoded at a time.
constexpr std::int64_t kChunkFrames = 4096;

SoundPlayer::Request bounded(SoundPlayer::Request request)
{
    request.volume = std::clamp(request.volume, 1, 100);
    request.fadeInSeconds = std::clamp(request.fadeInSeconds, 0, 300);
    request.stopAfter = std::max(request.stopAfter, std::chrono::milliseconds(0));
    return request;
}

} // namespace

// One sound on its way to the server: its own connection and stream, driven
// by the player's loop. Destroying it closes the connection, which stops the
// sound at once; nothing in it waits for the server.
class SoundPlayer::Playback {
public:
    enum class State { Going, Unplayable, NoOutput, Finished };

    Playback(Request request, RequestId id)
        : m_request(std::move(request))
        , m_id(id)
        , m_file(m_request.file)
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

    Event event(Event::Kind kind) const
    {
        return Event{kind, m_file,    kind == Event::Unplayable ? QString() : m_format,
                     m_id, m_standIn, m_request.preview};
    }
    RequestId id() const { return m_id; }
    bool preview() const { return m_request.preview; }

    // Reads the file through and starts connecting to the server.
    State start(pa_mainloop_api *api)
    {
        if (!openFile())
            return State::Unplayable;
        m_spec = {PA_SAMPLE_FLOAT32NE, m_sound.rate(), std::uint8_t(m_sound.channels())};
        if (m_sound.channels() > int(PA_CHANNELS_MAX) || !pulse().pa_sample_spec_valid(&m_spec) ||
            !pulse().pa_channel_map_init_extend(&m_channels, unsigned(m_sound.channels()), PA_CHANNEL_MAP_WAVEEX))
            return State::Unplayable;
        m_format = m_sound.describe();
        if (m_request.stopAfter.count() > 0)
            m_limit = std::int64_t(double(m_request.stopAfter.count()) * m_sound.rate() / 1000.0);
        m_fadeFrames = std::int64_t(m_request.fadeInSeconds) * m_sound.rate();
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
    // The request's file, or the theme's alarm sound in its place.
    bool openFile()
    {
        if (!m_request.file.isEmpty() && m_sound.open(m_request.file))
            return true;
        if (!m_request.standIn)
            return false;
        const QString theme = SoundTheme::AlarmSound();
        if (theme.isEmpty() || !m_sound.open(theme))
            return false;
        m_file = theme;
        m_standIn = true;
        return true;
    }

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
        // The stream's own volume, as a share of the sink's: the desktop's
        // volume and mute still apply. Linear, so that 50 % is 6 dB down.
        pa_cvolume volume{};
        pulse().pa_cvolume_set(&volume, m_spec.channels, pulse().pa_sw_volume_from_linear(m_request.volume / 100.0));
        if (pulse().pa_stream_connect_playback(m_stream, nullptr, &queue, PA_STREAM_RELATIVE_VOLUME, &volume, nullptr) <
            0)
            return State::NoOutput;
        return State::Going;
    }

    // Up to `frames` frames of the sound as it goes on: the file, again from
    // its start for a repeating request, to the stop-after time; 0 once it
    // is all written.
    std::int64_t next(float *buffer, std::int64_t frames)
    {
        if (m_limit >= 0)
            frames = std::min(frames, m_limit - m_written);
        std::int64_t got = 0;
        // A file that reads as empty from its start would spin forever.
        for (int emptyReads = 0; got < frames && emptyReads < 2;) {
            const std::int64_t read = m_sound.read(buffer + got * m_spec.channels, frames - got);
            if (read > 0) {
                got += read;
                emptyReads = 0;
                continue;
            }
            if (!m_request.repeat || !m_sound.rewind())
                break;
            ++emptyReads;
        }
        shape(buffer, got);
        m_written += got;
        return got;
    }

    // The fade-in, from silence, over the request's first seconds, rising as
    // the ear hears a volume slider move (a cube, as the server's own volume
    // scale); and the fade-out before a stop-after end.
    void shape(float *buffer, std::int64_t frames) const
    {
        const int channels = m_spec.channels;
        const std::int64_t fadeOut = m_limit >= 0 ? std::int64_t(kFadeOutSeconds * m_sound.rate()) : 0;
        for (std::int64_t i = 0; i < frames; ++i) {
            const std::int64_t at = m_written + i;
            double gain = 1;
            if (at < m_fadeFrames) {
                const double x = double(at) / double(m_fadeFrames);
                gain = x * x * x;
            }
            if (fadeOut > 0 && m_limit - at < fadeOut)
                gain *= double(m_limit - at) / double(fadeOut);
            if (gain < 1) {
                for (int c = 0; c < channels; ++c)
                    buffer[i * channels + c] *= float(gain);
            }
        }
    }

    // Fills the server's queue; once the sound is all written, asks the
    // server to play out what it holds, which also starts a sound too short
    // to fill the queue.
    State write()
    {
        const std::size_t frame = sizeof(float) * m_spec.channels;
        for (;;) {
            const std::size_t room = pulse().pa_stream_writable_size(m_stream);
            if (room == std::size_t(-1))
                return State::NoOutput;
            if (room < frame)
                return State::Going; // the server asks for more when it has room
            const std::int64_t frames = std::min(std::int64_t(room / frame), kChunkFrames);
            m_buffer.resize(std::size_t(frames) * m_spec.channels);
            const std::int64_t got = next(m_buffer.data(), frames);
            if (got == 0)
                break;
            if (pulse().pa_stream_write(m_stream, m_buffer.data(), std::size_t(got) * frame, nullptr, 0,
                                        PA_SEEK_RELATIVE) < 0)
                return State::NoOutput;
        }
        m_drain = pulse().pa_stream_drain(
            m_stream,
            [](pa_stream *, int success, void *self) { static_cast<Playback *>(self)->m_drained = success != 0; },
            this);
        return m_drain ? State::Going : State::NoOutput;
    }

    Request m_request;
    RequestId m_id;
    QString m_file; // what plays
    bool m_standIn = false;
    QString m_format;
    SoundFile m_sound;
    std::int64_t m_written = 0;    // frames handed to the server
    std::int64_t m_limit = -1;     // frames to the stop-after time, -1: none
    std::int64_t m_fadeFrames = 0; // frames of the fade-in
    pa_sample_spec m_spec{};
    pa_channel_map m_channels{};
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_operation *m_drain = nullptr;
    std::optional<bool> m_drained; // whether the drain succeeded, once it ended
    bool m_started = false;
    std::vector<float> m_buffer;
};

template <>
SoundPlayer &System<SoundPlayer>()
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

SoundPlayer::RequestId SoundPlayer::play(const QString &file)
{
    Request request;
    request.file = file;
    request.standIn = false;
    return play(std::move(request));
}

SoundPlayer::RequestId SoundPlayer::play(Request request)
{
    const std::lock_guard lock(m_mutex);
    if (m_ending)
        return 0;
    if (!m_loop && !(m_loop = newLoop()))
        return 0;
    if (m_pending)
        m_dropped.push_back(std::move(*m_pending));
    m_pending = Pending{bounded(std::move(request)), ++m_lastId};
    const RequestId id = m_lastId;
    if (!m_running) {
        // Not started yet, or its loop failed and it ended (or is just
        // returning, having seen no request): a thread again, on a fresh loop.
        if (m_thread.joinable()) {
            m_thread.join();
            pulse().pa_mainloop_free(m_loop);
            m_loop = newLoop();
            if (!m_loop) {
                m_pending.reset();
                return 0;
            }
        }
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }
    pulse().pa_mainloop_wakeup(m_loop);
    return id;
}

void SoundPlayer::stop(RequestId id)
{
    const std::lock_guard lock(m_mutex);
    if (m_pending && (id == 0 || m_pending->id == id)) {
        m_dropped.push_back(std::move(*m_pending));
        m_pending.reset();
    }
    if (m_playing && (id == 0 || m_playing == id))
        m_stopPlaying = m_playing;
    if (m_loop)
        pulse().pa_mainloop_wakeup(m_loop);
}

SoundPlayer::RequestId SoundPlayer::togglePreview(const QString &file, int volume)
{
    {
        const std::lock_guard lock(m_mutex);
        RequestId preview = 0;
        if (m_pending && m_pending->request.preview)
            preview = m_pending->id;
        else if (m_playing && m_playingPreview && m_stopPlaying != m_playing)
            preview = m_playing;
        if (preview) {
            if (m_pending && m_pending->id == preview) {
                m_dropped.push_back(std::move(*m_pending));
                m_pending.reset();
            } else {
                m_stopPlaying = preview;
            }
            if (m_loop)
                pulse().pa_mainloop_wakeup(m_loop);
            return 0;
        }
    }
    Request request;
    request.file = file;
    request.volume = volume;
    request.preview = true;
    return play(std::move(request));
}

bool SoundPlayer::isActive(RequestId id) const
{
    const std::lock_guard lock(m_mutex);
    return id != 0 && ((m_pending && m_pending->id == id) || (m_playing == id && m_stopPlaying != id));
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

void SoundPlayer::tell(const Event &event)
{
    const std::lock_guard lock(m_listenerMutex);
    if (m_listener)
        m_listener(event);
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
        if (m_pending || m_ending || !m_dropped.empty() || m_stopPlaying)
            pulse().pa_mainloop_wakeup(m_loop);
    }
    return pulse().pa_mainloop_poll(m_loop) >= 0 && pulse().pa_mainloop_dispatch(m_loop) >= 0;
}

void SoundPlayer::run()
{
    std::unique_ptr<Playback> playing;
    const auto end = [&](Event::Kind kind) {
        tell(playing->event(kind));
        playing.reset();
        const std::lock_guard lock(m_mutex);
        m_playing = 0;
        m_playingPreview = false;
        m_stopPlaying = 0;
    };
    // Requests that never got as far as the server: replaced while they
    // waited, stopped, or left when the player ends.
    const auto tellDropped = [&](std::vector<Pending> dropped) {
        for (const Pending &pending : dropped)
            tell(Event{Event::Cut, pending.request.file, QString(), pending.id, false, pending.request.preview});
    };
    for (;;) {
        std::optional<Pending> next;
        std::vector<Pending> dropped;
        bool ending = false;
        bool stopPlaying = false;
        {
            const std::lock_guard lock(m_mutex);
            ending = m_ending;
            next = std::exchange(m_pending, std::nullopt);
            dropped = std::exchange(m_dropped, {});
            stopPlaying = playing && m_stopPlaying == playing->id();
            if (ending && next) {
                dropped.push_back(std::move(*next));
                next.reset();
            }
        }
        if (playing && (ending || next || stopPlaying))
            end(Event::Cut);
        tellDropped(std::move(dropped));
        if (ending)
            return;
        if (next) {
            {
                const std::lock_guard lock(m_mutex);
                m_playing = next->id;
                m_playingPreview = next->request.preview;
            }
            playing = std::make_unique<Playback>(std::move(next->request), next->id);
            const Playback::State state = playing->start(pulse().pa_mainloop_get_api(m_loop));
            if (state == Playback::State::Unplayable)
                end(Event::Unplayable);
            else if (state == Playback::State::NoOutput)
                end(Event::NoOutput);
        }
        if (playing) {
            const Playback::State state = playing->advance();
            if (playing->takeStarted())
                tell(playing->event(Event::Sounding));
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
