#pragma once
// Turns the signals that end a session (SIGTERM at shutdown or log-out,
// SIGINT, SIGHUP) into a Qt signal on the UI thread, so that they take the
// same way out as the Exit command and the settings are saved.
//
// The signal handler only writes the signal's number into one end of a
// socket pair (writing is safe in a handler; no Qt call is); a socket
// notifier on the other end reads it in the event loop.

#include <QObject>

class QSocketNotifier;

namespace platform {

class SessionSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one such object may exist.
    explicit SessionSignals(QObject *parent = nullptr);
    ~SessionSignals() override;

    // Whether a signal has arrived, also one whose notice was not yet seen.
    bool Received() const;

signals:
    void sessionEnding(int signalNumber);

private:
    void readSignal();

    // The handler writes to [0], the event loop reads from [1].
    int m_pair[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
