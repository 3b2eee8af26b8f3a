#pragma once
// The application's options as plain values: what the clock window and the
// taskbar show, how the program minimises, how an alarm dialog behaves, and
// whether rings reach the desktop's notifications.
// The settings file holds them in its [Application] section (StoredSettings
// reads and writes them); the preferences show and edit them, and everyone
// else reads them at the moment of use.

namespace zelk {

// The application's options, as values.
struct ApplicationOptions {
    int WindowCaption = 1;      // -1 (nothing), 0 time of next alarm, 1 time left
    int ApplicationCaption = 1; // the same choice for the taskbar title
    bool MinimizeToTray = true;
    bool AlarmInFront = true;
    bool AlarmAgressive = true;
    bool WaitTime = true;
    int WaitTimeSeconds = 3; // 0..100
    int Snooze = 10;         // minutes, 1..120
    // Rings are posted to the desktop's notifications too.
    bool NotifyDesktop = true;
    // A repeating sound stops by itself after this many minutes, 1..60.
    int RingMinutes = 5;
    bool operator==(const ApplicationOptions &) const = default;
};

} // namespace zelk
