/*
 * Loads libpulse once and hands out a table of its functions, so that callers reach the library
 * through pointers instead of being linked to it. Both objects are function statics: the first
 * call fills them, and threads that arrive meanwhile wait until they are ready. An exception
 * during that leaves the static unset, so a later call tries again.
 */
#include "Pulse.h"

#include "LazyLibrary.h"

namespace platform {

const PulseFunctions &pulse()
{
    static LazyLibrary library(ZELK_PULSE_SONAME);
    // The entries stand in the order of the fields of PulseFunctions, which this initialization
    // relies on. A new function needs a field there and an entry at the same place here; a last
    // field without an entry would compile and be null.
    static const PulseFunctions functions{
        ZELK_LAZY_SYMBOL(library, pa_channel_map_init_extend),
        ZELK_LAZY_SYMBOL(library, pa_context_connect),
        ZELK_LAZY_SYMBOL(library, pa_context_disconnect),
        ZELK_LAZY_SYMBOL(library, pa_context_get_server_info),
        ZELK_LAZY_SYMBOL(library, pa_context_get_sink_info_by_name),
        ZELK_LAZY_SYMBOL(library, pa_context_get_state),
        ZELK_LAZY_SYMBOL(library, pa_context_new),
        ZELK_LAZY_SYMBOL(library, pa_context_unref),
        ZELK_LAZY_SYMBOL(library, pa_cvolume_max),
        ZELK_LAZY_SYMBOL(library, pa_cvolume_set),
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
        ZELK_LAZY_SYMBOL(library, pa_sw_volume_from_linear),
        ZELK_LAZY_SYMBOL(library, pa_usec_to_bytes),
    };
    return functions;
}

} // namespace platform
