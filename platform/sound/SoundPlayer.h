#pragma once
// Plays one sound at a time through the PulseAudio server, on a thread of its
// own, so that asking for a sound never waits for the server, for the disk or
// for the sound to end. A new request stops the sound still playing (two
// rings never sound at once); requests that pile up while the thread is busy
// collapse into the latest, and each request is told how it ended.
//
// A request may repeat its file until it is stopped, fed to the server as
// one unbroken stream (the file read again from its start as its end is
// written), so there is no gap and no click between plays; it may rise from
// silence to its volume over a fade-in, once for the whole request; and it
// may end by itself after a while. Its volume is the stream's own, so the
// desktop's volume and mute still apply. A request whose file is missing,
// empty or cannot be decoded whole plays the sound theme's alarm sound
// instead, unless it asks for its own file or nothing.
//
// The thread runs the server connection's event loop itself and is woken by
// every request, so it never sits in a call it cannot leave: a newer sound,
// a stop or the end of the player is acted on at once, whatever the server
// does. Should that loop ever fail, the thread ends, and the next request
// starts a thread again on a fresh loop (a request that comes as it fails is
// taken up by a fresh loop at once), so that one failure does not silence
// every later sound.
// A sound is handed to the server in full, or as much of it as the server
// queues, before the server starts it, so that a server still rendering
// ahead (or waking from suspend) cannot run dry and lose its beginning.

#include "Use.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct pa_mainloop;

namespace platform {

class SoundPlayer {
public:
    // Tells one request from another in the events; never 0.
    using RequestId = std::uint64_t;

    struct Request {
        QString file;          // an absolute path; empty: the theme's alarm sound
        bool repeat = false;   // again and again until stopped
        int volume = 100;      // percent of the stream, 1 to 100
        int fadeInSeconds = 0; // 0 to 300: the rise from silence to the volume
        // Ends it after this long, as if stopped (zero: no limit).
        std::chrono::milliseconds stopAfter{0};
        // Whether the theme's alarm sound stands in for a file that cannot be
        // played (and for an empty file name).
        bool standIn = true;
        bool preview = false; // the editor's trial of a sound: see togglePreview()
    };

    // What became of one request, told from the player's thread. Each request
    // gets Sounding at most once, then exactly one of the other kinds.
    struct Event {
        enum Kind {
            Unplayable, // neither its file nor the stand-in could be decoded
            NoOutput,   // no server, or it went away: nothing was heard
            Sounding,   // the server has started playing it
            Finished,   // played to its end (its stop-after time included)
            Cut,        // stopped early, by a newer request, stop() or shutdown()
        };
        Kind kind;
        QString file;   // what plays: the request's file or the stand-in
        QString format; // how the samples were read, empty when unplayable
        RequestId id = 0;
        bool standIn = false; // the theme's sound plays in place of the file
        bool preview = false;
    };
    using Listener = std::function<void(const Event &event)>;

    // The process's player is System<SoundPlayer>(), Sound's is
    // Current<SoundPlayer>(); others are players of their own, for tests. The
    // destructor shuts the player down.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // Returns at once; 0 after shutdown() (nothing plays then). Values out of
    // range are brought to the nearer bound.
    RequestId play(Request request);
    // One play of `file` at full volume, with no stand-in.
    RequestId play(const QString &file);
    // Stops request `id` (0: whatever plays) if it has not ended yet; it is
    // told as Cut. The sound stops within a few tens of milliseconds.
    void stop(RequestId id = 0);
    // The editor's play button: a preview sounding (or about to) is stopped
    // and 0 returned; otherwise `file` plays once at `volume`, replacing any
    // sound, and its id is returned.
    RequestId togglePreview(const QString &file, int volume);
    // Whether request `id` is waiting or playing.
    bool isActive(RequestId id) const;

    // Stops the sound playing, if any, ends the thread and waits for it.
    // Returns as soon as the thread has closed its connection, which does not
    // wait for the server. Later calls do nothing.
    void shutdown();
    bool isShutDown() const;
    // Tests see what the player did. Once this returns, the old listener is
    // no longer being called.
    void setListener(Listener listener);
    // Tests: the loop fails at its next wait, as a broken poll would make it.
    void simulateBrokenLoop();

private:
    class Playback;
    struct Pending {
        Request request;
        RequestId id;
    };

    void run();
    // Waits for the server or a request, and handles what the server said;
    // false once the loop cannot go on.
    bool waitForWork();
    void tell(const Event &event);

    // Guards everything below but the listener, m_loop's contents (the
    // thread's own) and m_thread (joined by play() once it has ended, and by
    // shutdown()).
    mutable std::mutex m_mutex;
    std::optional<Pending> m_pending;
    std::vector<Pending> m_dropped; // replaced or stopped before they started: told as Cut
    RequestId m_lastId = 0;
    RequestId m_playing = 0; // the request the thread has taken up, till it ends
    bool m_playingPreview = false;
    RequestId m_stopPlaying = 0; // stop() asked to end m_playing
    bool m_ending = false;
    bool m_running = false;        // the thread runs its loop
    pa_mainloop *m_loop = nullptr; // replaced after a failure, freed after the join
    std::thread m_thread;          // started by the first sound, again after a failure

    std::mutex m_listenerMutex;
    Listener m_listener;
};

// The one player of the process. It is never destroyed: end it with
// shutdown() instead, once, when the program ends.
template <>
SoundPlayer &System<SoundPlayer>();

} // namespace platform
