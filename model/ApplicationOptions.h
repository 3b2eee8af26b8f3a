#pragma once
// The application's options, as values.

namespace zelk {

struct ApplicationOptions {
    int WindowCaption = 1;
    int ApplicationCaption = 1;
    bool MinimizeToTray = true;
    bool AlarmInFront = true;
    bool AlarmAgressive = true;
    bool WaitTime = true;
    int WaitTimeSeconds = 3;
    int Snooze = 10;
    bool operator==(const ApplicationOptions &) const = default;
};

} // namespace zelk
