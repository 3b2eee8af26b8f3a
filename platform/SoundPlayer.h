#pragma once
// Plays one wave file at a time through the PulseAudio server, on a thread of
// its own, so that asking for a sound never waits for the server, for the
// disk or for the sound to end. A new request stops the sound still playing;
// requests that pile up while the thread is busy collapse into the latest.
// With no server to talk to, or a file it cannot play, it stays silent.

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace platform {

class SoundPlayer {
public:
    // What became of one request, told from the player's thread.
    struct Event {
        enum Kind {
            Unplayable, // not a complete wave file in a layout the server takes
            NoOutput,   // no server, or it went away: nothing was heard
            Sounding,   // the server has the stream and is playing it
            Finished,   // played to its end
            Cut,        // stopped by a newer request
        };
        Kind kind;
        QString file;
        QString format; // how the samples were read, empty when unplayable
    };
    using Listener = std::function<void(const Event &event)>;

    // The one player of the process. It lives until the process ends: its
    // thread may be waiting on the server at exit, and must find it there.
    static SoundPlayer &instance();

    // file is an absolute path. Returns at once.
    void play(const QString &file);
    // Tests see what the player did. Once this returns, the old listener is
    // no longer being called.
    void setListener(Listener listener);

private:
    SoundPlayer() = default;
    [[noreturn]] void run();
    void playOne(const QString &file);
    bool newerWaiting();
    void tell(Event::Kind kind, const QString &file, const QString &format = {});

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QString> m_pending;

    std::mutex m_listenerMutex;
    Listener m_listener;
};

} // namespace platform
