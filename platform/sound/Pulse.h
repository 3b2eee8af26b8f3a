#pragma once
// libpulse for the sound player and the audio state, opened when the first
// of them needs it: a run that plays no sound does not load it, nor the
// dozen libraries it brings with it. The functions keep the names and types
// of <pulse/pulseaudio.h>.

#include <pulse/pulseaudio.h>

namespace platform {

struct PulseFunctions {
    decltype(&::pa_channel_map_init_extend) pa_channel_map_init_extend;
    decltype(&::pa_context_connect) pa_context_connect;
    decltype(&::pa_context_disconnect) pa_context_disconnect;
    decltype(&::pa_context_get_server_info) pa_context_get_server_info;
    decltype(&::pa_context_get_sink_info_by_name) pa_context_get_sink_info_by_name;
    decltype(&::pa_context_get_state) pa_context_get_state;
    decltype(&::pa_context_new) pa_context_new;
    decltype(&::pa_context_unref) pa_context_unref;
    decltype(&::pa_cvolume_max) pa_cvolume_max;
    decltype(&::pa_cvolume_set) pa_cvolume_set;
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
    decltype(&::pa_sw_volume_from_linear) pa_sw_volume_from_linear;
    decltype(&::pa_usec_to_bytes) pa_usec_to_bytes;
};

// Opens libpulse on the first call; raises zelk::Exception when it or one
// of the functions is missing.
const PulseFunctions &pulse();

} // namespace platform
