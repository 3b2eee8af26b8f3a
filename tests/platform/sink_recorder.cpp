// Records a PulseAudio source (a sink's monitor) into a 16-bit mono wave
// file, as parecord does, but without keeping the sink awake: a sink that
// nobody plays to may suspend under the recorder, as it would with nobody
// listening. While it sleeps nothing arrives, and the recording is filled
// with silence as the time passes, so that its time line keeps up with the
// clock (within the recorder's latency) and the start of a sound that wakes
// the sink can be measured against the moment it was asked for.
//
// Usage: sink_recorder SOURCE FILE. Prints "recording" once the stream is
// attached; ends at SIGINT or SIGTERM, with the file's header completed.

#include <pulse/context.h>
#include <pulse/mainloop-signal.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 44100;
// How often the silence of a sleeping sink is written.
constexpr pa_usec_t kTick = 50'000;

struct Recorder {
    const char *source = nullptr;
    std::FILE *file = nullptr;
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    std::uint64_t frames = 0;
    bool asleep = false;
    std::chrono::steady_clock::time_point asleepSince;
    std::uint64_t asleepFrames = 0; // silence written for the present sleep
    bool failed = false;
};

void PutLe(std::FILE *file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        std::fputc(int(value >> (8 * i) & 0xFF), file);
}

void WriteHeader(std::FILE *file, std::uint64_t frames)
{
    const auto data = std::uint32_t(frames * 2);
    std::fseek(file, 0, SEEK_SET);
    std::fputs("RIFF", file);
    PutLe(file, 36 + data, 4);
    std::fputs("WAVEfmt ", file);
    PutLe(file, 16, 4);
    PutLe(file, 1, 2); // PCM
    PutLe(file, 1, 2); // mono
    PutLe(file, kRate, 4);
    PutLe(file, kRate * 2, 4);
    PutLe(file, 2, 2);
    PutLe(file, 16, 2);
    std::fputs("data", file);
    PutLe(file, data, 4);
    std::fseek(file, 0, SEEK_END);
}

void WriteSilence(Recorder &recorder, std::uint64_t frames)
{
    const std::vector<char> zeros(std::size_t(frames) * 2);
    std::fwrite(zeros.data(), 1, zeros.size(), recorder.file);
    recorder.frames += frames;
}

// Silence for the time the sink has been asleep so far.
void CatchUp(Recorder &recorder)
{
    if (!recorder.asleep)
        return;
    const double slept = std::chrono::duration<double>(std::chrono::steady_clock::now() - recorder.asleepSince).count();
    const auto due = std::uint64_t(slept * kRate);
    if (due > recorder.asleepFrames) {
        WriteSilence(recorder, due - recorder.asleepFrames);
        recorder.asleepFrames = due;
    }
}

void Tick(pa_mainloop_api *, pa_time_event *event, const struct timeval *, void *userdata)
{
    auto &recorder = *static_cast<Recorder *>(userdata);
    CatchUp(recorder);
    pa_context_rttime_restart(recorder.context, event, pa_rtclock_now() + kTick);
}

void Suspended(pa_stream *stream, void *userdata)
{
    auto &recorder = *static_cast<Recorder *>(userdata);
    CatchUp(recorder);
    recorder.asleep = pa_stream_is_suspended(stream) > 0;
    recorder.asleepSince = std::chrono::steady_clock::now();
    recorder.asleepFrames = 0;
}

void Read(pa_stream *stream, std::size_t, void *userdata)
{
    auto &recorder = *static_cast<Recorder *>(userdata);
    const void *data = nullptr;
    std::size_t size = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &size) == 0 && size > 0) {
        if (data) {
            std::fwrite(data, 1, size / 2 * 2, recorder.file);
            recorder.frames += size / 2;
        } else {
            WriteSilence(recorder, size / 2); // a hole in the stream
        }
        pa_stream_drop(stream);
    }
}

void StreamState(pa_stream *stream, void *userdata)
{
    auto &recorder = *static_cast<Recorder *>(userdata);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        Suspended(stream, userdata);
        std::puts("recording");
        std::fflush(stdout);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        recorder.failed = true;
        pa_mainloop_quit(recorder.loop, 1);
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE FILE\n", argv[0]);
        return 2;
    }
    Recorder recorder;
    recorder.source = argv[1];
    recorder.file = std::fopen(argv[2], "wb");
    if (!recorder.file) {
        std::perror(argv[2]);
        return 1;
    }
    WriteHeader(recorder.file, 0);

    recorder.loop = pa_mainloop_new();
    pa_mainloop_api *api = pa_mainloop_get_api(recorder.loop);
    pa_signal_init(api);
    const auto stop = [](pa_mainloop_api *loopApi, pa_signal_event *, int, void *) { loopApi->quit(loopApi, 0); };
    pa_signal_new(SIGINT, stop, nullptr);
    pa_signal_new(SIGTERM, stop, nullptr);

    pa_context *context = pa_context_new(api, "sink_recorder");
    recorder.context = context;
    pa_context_rttime_new(context, pa_rtclock_now() + kTick, Tick, &recorder);
    pa_context_set_state_callback(
        context,
        [](pa_context *ctx, void *userdata) {
            auto &rec = *static_cast<Recorder *>(userdata);
            const pa_context_state_t state = pa_context_get_state(ctx);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
                rec.failed = true;
                pa_mainloop_quit(rec.loop, 1);
            }
            if (state != PA_CONTEXT_READY || rec.stream)
                return;
            const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
            rec.stream = pa_stream_new(ctx, "sink_recorder", &spec, nullptr);
            pa_stream_set_state_callback(rec.stream, StreamState, &rec);
            pa_stream_set_read_callback(rec.stream, Read, &rec);
            pa_stream_set_suspended_callback(rec.stream, Suspended, &rec);
            pa_buffer_attr attr;
            std::memset(&attr, 0xFF, sizeof attr);
            attr.fragsize = std::uint32_t(pa_usec_to_bytes(20'000, &spec));
            const auto flags =
                pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
            if (pa_stream_connect_record(rec.stream, rec.source, &attr, flags) < 0) {
                rec.failed = true;
                pa_mainloop_quit(rec.loop, 1);
            }
        },
        &recorder);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return 1;
    int status = 0;
    pa_mainloop_run(recorder.loop, &status);

    WriteHeader(recorder.file, recorder.frames);
    std::fclose(recorder.file);
    if (recorder.stream) {
        pa_stream_disconnect(recorder.stream);
        pa_stream_unref(recorder.stream);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_signal_done();
    pa_mainloop_free(recorder.loop);
    return recorder.failed ? 1 : 0;
}
