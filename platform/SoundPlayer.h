#pragma once
// Plays one wave file at a time through the PulseAudio server, on a thread of
// its own, so that asking for a sound never waits for the server, for the
// disk or for the sound to end. A new request stops the sound still playing;
// requests that pile up while the thread is busy collapse into the latest.
// With no server to talk to, or a file it cannot play, it stays silent.
//
// The thread runs the server connection's event loop itself and is woken by
// every request, so it never sits in a call it cannot leave: a newer sound
// or the end of the player is acted on at once, whatever the server does.
// Should that loop ever fail, the thread ends, and the next request starts a
// thread again on a fresh loop (a request that comes as it fails is taken up
// by a fresh loop at once), so that one failure does not silence every later
// sound.
// A sound is handed to the server in full, or as much of it as the server
// queues, before the server starts it, so that a server still rendering
// ahead (or waking from suspend) cannot run dry and lose its beginning.

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct pa_mainloop;

namespace platform {

class SoundPlayer {
public:
    // What became of one request, told from the player's thread.
    struct Event {
        enum Kind {
            Unplayable, // not a complete wave file in a layout the server takes
            NoOutput,   // no server, or it went away: nothing was heard
            Sounding,   // the server has started playing it
            Finished,   // played to its end
            Cut,        // stopped early, by a newer request or by shutdown()
        };
        Kind kind;
        QString file;
        QString format; // how the samples were read, empty when unplayable
    };
    using Listener = std::function<void(const Event &event)>;

    // The one player of the process. It is never destroyed: end it with
    // shutdown() instead, once, when the program ends.
    static SoundPlayer &instance();

    // Players of their own, for tests; the destructor shuts the player down.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // file is an absolute path. Returns at once; does nothing after shutdown().
    void play(const QString &file);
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

    void run();
    // Waits for the server or a request, and handles what the server said;
    // false once the loop cannot go on.
    bool waitForWork();
    void tell(Event::Kind kind, const QString &file, const QString &format = {});

    // Guards everything below but the listener, m_loop's contents (the
    // thread's own) and m_thread (joined by play() once it has ended, and by
    // shutdown()).
    mutable std::mutex m_mutex;
    std::optional<QString> m_pending;
    bool m_ending = false;
    bool m_shutDown = false;
    bool m_running = false;        // the thread runs its loop
    pa_mainloop *m_loop = nullptr; // replaced after a failure, freed after the join
    std::thread m_thread;          // started by the first sound, again after a failure

    std::mutex m_listenerMutex;
    Listener m_listener;
};

} // namespace platform
