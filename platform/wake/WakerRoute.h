#pragma once
// The route through zelk-alarm-waker, the small helper the package installs
// with the file capability cap_wake_alarm+ep: the program starts it once,
// keeps it for as long as it lives, and tells it each new wake instant
// through its standard input; the waker holds the kernel's alarm timer and
// ends, taking the timer with it, when the program closes the pipe or ends.
//
// The first look starts the waker and waits (a second at most) for it to
// say that it holds its timer, or to end saying why it cannot. A waker that
// ends later is started again by the next Arm.

#include "WakeRoute.h"

#include <QProcess>
#include <QStringList>

namespace platform {

class WakerRoute : public WakeRoute {
public:
    // The installed waker, found from where the program is (beside the
    // program in the build folder, see waker/CMakeLists.txt).
    WakerRoute();
    // The waker started by another command: the program and its arguments
    // (tests start it as another user).
    WakerRoute(const QString &program, const QStringList &arguments);
    ~WakerRoute() override;
    WakerRoute(const WakerRoute &) = delete;
    WakerRoute &operator=(const WakerRoute &) = delete;

    static QString InstalledProgram();

    QString Name() const override { return QStringLiteral("waker"); }
    QString WhyNot() override;
    void Arm(int64_t utcMs) override;
    void Disarm() override;

    // The waker's latest line ("armed MS", "fired MS", ...), for the log.
    QString LastReply() const { return m_lastReply; }

private:
    bool start();
    void readReplies();
    QString whyEnded() const;

    QString m_program;
    QStringList m_arguments;
    QProcess m_waker;
    bool m_looked = false;
    bool m_ready = false;  // it said it holds its timer
    bool m_worked = false; // it did so once
    QString m_whyNot;
    QString m_lastReply;
};

} // namespace platform
