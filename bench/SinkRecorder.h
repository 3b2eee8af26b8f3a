#pragma once
// The two null sinks of a bench's own PulseAudio server ("program" and
// "control"), recorded from their monitors through libpulse: every sample,
// each piece stamped with the time it came back. Shared by bench_sound and
// bench_ring; bench/sound-timing and bench/ring-timing start the server.

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <spawn.h>

extern char **environ;

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kRate = 48000;

// One sink's monitor: every sample, each piece stamped with when it came.
struct Track {
    std::mutex mutex;
    std::vector<float> samples;
    std::vector<std::pair<std::size_t, Clock::time_point>> arrivals; // end index, time
    pa_stream *stream = nullptr;

    void clear()
    {
        const std::lock_guard lock(mutex);
        samples.clear();
        arrivals.clear();
    }
    // When sample `index` had come back from the sink's monitor: later than
    // it reached the server by the server's mixing and the monitor's
    // latency, so the figures are upper bounds, alike for both sinks.
    Clock::time_point timeOf(std::size_t index)
    {
        const std::lock_guard lock(mutex);
        for (const auto &[end, at] : arrivals) {
            if (index < end)
                return at;
        }
        return Clock::time_point{};
    }
    // The first sample above `level`, or -1.
    long first(float level)
    {
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(samples[i]) > level)
                return long(i);
        }
        return -1;
    }
};

struct Recorder {
    pa_threaded_mainloop *loop = pa_threaded_mainloop_new();
    pa_context *context = nullptr;
    Track tracks[2]; // "program", "control"

    static void read(pa_stream *stream, std::size_t, void *data)
    {
        auto &track = *static_cast<Track *>(data);
        const void *bytes = nullptr;
        std::size_t size = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &bytes, &size) == 0 && size > 0) {
            const auto now = Clock::now();
            const std::lock_guard lock(track.mutex);
            const auto *floats = static_cast<const float *>(bytes);
            const std::size_t n = size / sizeof(float);
            if (floats)
                track.samples.insert(track.samples.end(), floats, floats + n);
            else
                track.samples.resize(track.samples.size() + n);
            track.arrivals.emplace_back(track.samples.size(), now);
            pa_stream_drop(stream);
        }
    }

    bool start()
    {
        pa_threaded_mainloop_start(loop);
        pa_threaded_mainloop_lock(loop);
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "bench recorder");
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        while (pa_context_get_state(context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
                pa_threaded_mainloop_unlock(loop);
                return false;
            }
            pa_threaded_mainloop_unlock(loop);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pa_threaded_mainloop_lock(loop);
        }
        const char *sources[2] = {"program.monitor", "control.monitor"};
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, kRate, 1};
        for (int i = 0; i < 2; ++i) {
            tracks[i].stream = pa_stream_new(context, sources[i], &spec, nullptr);
            pa_stream_set_read_callback(tracks[i].stream, read, &tracks[i]);
            pa_buffer_attr attr{};
            attr.maxlength = std::uint32_t(-1);
            attr.fragsize = std::uint32_t(pa_usec_to_bytes(5'000, &spec));
            pa_stream_connect_record(tracks[i].stream, sources[i], &attr, PA_STREAM_ADJUST_LATENCY);
        }
        pa_threaded_mainloop_unlock(loop);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return true;
    }

    // The recording ends, and the loop's thread with it, before the
    // process does (libpulse's locks must not be held at its exit).
    void stop()
    {
        pa_threaded_mainloop_lock(loop);
        for (Track &track : tracks) {
            if (track.stream) {
                pa_stream_disconnect(track.stream);
                pa_stream_unref(track.stream);
                track.stream = nullptr;
            }
        }
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }

    // A fifth of a second of silence into each sink: the first stream to
    // reach an idle null sink after a recorder attached can go unrecorded
    // while the sink settles, and that must not be the one measured.
    void settle()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, kRate, 1};
        const std::vector<float> silence(kRate / 5, 0.0f);
        pa_stream *streams[2] = {};
        pa_threaded_mainloop_lock(loop);
        const char *sinks[2] = {"program", "control"};
        for (int i = 0; i < 2; ++i) {
            streams[i] = pa_stream_new(context, "settle", &spec, nullptr);
            pa_stream_connect_playback(streams[i], sinks[i], nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr);
        }
        pa_threaded_mainloop_unlock(loop);
        for (pa_stream *stream : streams) {
            for (int n = 0; n < 200; ++n) {
                pa_threaded_mainloop_lock(loop);
                const pa_stream_state_t state = pa_stream_get_state(stream);
                if (state == PA_STREAM_READY)
                    pa_stream_write(stream, silence.data(), silence.size() * sizeof(float), nullptr, 0,
                                    PA_SEEK_RELATIVE);
                pa_threaded_mainloop_unlock(loop);
                if (state != PA_STREAM_CREATING)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        pa_threaded_mainloop_lock(loop);
        for (pa_stream *stream : streams) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        pa_threaded_mainloop_unlock(loop);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};

inline pid_t spawn(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

inline double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace bench
