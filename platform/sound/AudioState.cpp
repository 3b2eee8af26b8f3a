/*
 * Finds out whether the default sink can be heard by running a short libpulse conversation on a
 * main loop of its own: connect, ask the server for its default sink's name, then ask for that
 * sink's mute and volume. Callbacks store the replies in one Answers object, and the loop moves to
 * the next question when it sees them. One deadline covers the whole exchange. Query adds whether
 * the theme has an alarm sound, and QueryInBackground runs the same on another thread.
 */
#include "AudioState.h"

#include "Pulse.h"
#include "SoundTheme.h"

#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Lives on queryOutput's stack while libpulse holds a pointer to it, so a pending operation must
// be cancelled before that function returns.
struct Answers {
    bool serverAnswered = false;
    std::string defaultSink;
    bool sinkAnswered = false;
    std::optional<AudioState::Output> sink; // what the default sink says
};

// The server's own answer to "which sink": none when it has no sink at all.
// module-always-sink puts a placeholder in the place of a missing device.
AudioState::Output queryOutput(std::chrono::milliseconds limit)
{
    const PulseFunctions *pa = nullptr;
    try {
        pa = &pulse();
    } catch (const std::exception &) {
        return AudioState::Output::NoServer;
    }
    pa_mainloop *loop = pa->pa_mainloop_new();
    if (!loop)
        return AudioState::Output::NoServer;
    pa_context *context = pa->pa_context_new(pa->pa_mainloop_get_api(loop), "Zelk Alarm");
    Answers answers;
    pa_operation *operation = nullptr;
    // Stays NoServer on each early way out: a refused connection, a failed request, a loop error
    // or the deadline, even when the server has already named its sink.
    AudioState::Output result = AudioState::Output::NoServer;
    const Clock::time_point deadline = Clock::now() + limit;
    // PA_CONTEXT_NOAUTOSPAWN keeps the question itself from starting a sound server.
    if (context && pa->pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (;;) {
            const pa_context_state_t state = pa->pa_context_get_state(context);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
                break;
            if (state == PA_CONTEXT_READY && !operation) {
                operation = pa->pa_context_get_server_info(
                    context,
                    [](pa_context *, const pa_server_info *info, void *data) {
                        auto &got = *static_cast<Answers *>(data);
                        got.serverAnswered = true;
                        // The info belongs to libpulse and is valid during the callback alone, so
                        // the name is copied.
                        if (info && info->default_sink_name)
                            got.defaultSink = info->default_sink_name;
                    },
                    &answers);
                if (!operation)
                    break;
            }
            // The operation is waited for as well as the flag, so that the first one is finished
            // and released before its variable takes the second.
            if (answers.serverAnswered && !answers.sinkAnswered && operation &&
                pa->pa_operation_get_state(operation) == PA_OPERATION_DONE) {
                pa->pa_operation_unref(operation);
                operation = nullptr;
                if (answers.defaultSink.empty() || answers.defaultSink == "auto_null") {
                    result = AudioState::Output::NoDevice;
                    break;
                }
                answers.sinkAnswered = true;
                operation = pa->pa_context_get_sink_info_by_name(
                    context, answers.defaultSink.c_str(),
                    [](pa_context *, const pa_sink_info *info, int end, void *data) {
                        auto &got = *static_cast<Answers *>(data);
                        // A sink query calls back once with the sink and once more with `end` set;
                        // on an error `end` is negative and `sink` stays empty.
                        if (end || !info || got.sink)
                            return;
                        // Mute is looked at first, so a sink both muted and at zero reports Muted.
                        // The loudest channel decides the volume: with left at zero and right
                        // above it, the sink is Audible.
                        if (info->mute)
                            got.sink = AudioState::Output::Muted;
                        else if (pulse().pa_cvolume_max(&info->volume) == PA_VOLUME_MUTED)
                            got.sink = AudioState::Output::ZeroVolume;
                        else
                            got.sink = AudioState::Output::Audible;
                    },
                    &answers);
                if (!operation)
                    break;
            }
            if (answers.sinkAnswered && operation && pa->pa_operation_get_state(operation) != PA_OPERATION_RUNNING) {
                // A default sink the server cannot describe is as good as none.
                result = answers.sink.value_or(AudioState::Output::NoDevice);
                break;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            // The timeout is in microseconds: 250 ms left become 250000. Poll thus wakes by the
            // deadline even if the server stays silent.
            if (pa->pa_mainloop_prepare(loop, int(left.count()) * 1000) < 0 || pa->pa_mainloop_poll(loop) < 0 ||
                pa->pa_mainloop_dispatch(loop) < 0)
                break;
        }
    }
    // Taken down in reverse order of creation: the context works through the loop's API, so the
    // loop is freed last.
    if (operation) {
        pa->pa_operation_cancel(operation);
        pa->pa_operation_unref(operation);
    }
    if (context) {
        pa->pa_context_disconnect(context);
        pa->pa_context_unref(context);
    }
    pa->pa_mainloop_free(loop);
    return result;
}

} // namespace

AudioState AudioState::Query(std::chrono::milliseconds limit)
{
    AudioState state;
    state.output = queryOutput(limit);
    state.themeSound = !SoundTheme::AlarmSound().isEmpty();
    return state;
}

std::future<AudioState> AudioState::QueryInBackground(std::chrono::milliseconds limit)
{
    // std::launch::async forces a new thread; the default policy could put the query off until
    // get(), and block the caller there.
    return std::async(std::launch::async, [limit] { return Query(limit); });
}

} // namespace platform
