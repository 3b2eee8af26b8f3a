// A window for the end-to-end check of the foreground requests under a real
// X server and window manager (run_foreground.sh drives it).
//
//   foreground_probe other    shows a plain window and waits to be killed
//   foreground_probe target GO
//                             shows a window that stays on top on every
//                             desktop and prints "window <id>"; once the file
//                             GO exists and another program's window is
//                             active, it makes the forced request and prints
//                             "active" when it holds the focus; it then waits
//                             to be killed. Exit code 1 if it never gets it.

#include "Foreground.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace platform;

namespace {

void say(const char *format, unsigned long value = 0)
{
    std::printf(format, value);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("target");
    const QString go = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QWidget window;
    window.setWindowTitle("probe-" + mode);
    window.resize(300, 200);
    if (mode == "other") {
        window.move(600, 100);
        window.show();
        return app.exec();
    }

    window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window.move(100, 100);
    const WindowId self = WindowIdOf(&window);
    KeepOnAllDesktops(self); // before mapping, as a withdrawn window must
    window.show();
    say("window %lu", self);

    enum class Step { WaitForOther, Forced, Done } step = Step::WaitForOther;
    QElapsedTimer stepClock;
    stepClock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const WindowId active = ForegroundWindow();
        switch (step) {
        case Step::WaitForOther:
            if (QFileInfo::exists(go) && active != 0 && active != self) {
                say("other %lu", active);
                ForceForegroundWindow(self);
                step = Step::Forced;
                stepClock.restart();
            } else if (stepClock.elapsed() > 20000) {
                say("no other window became active");
                app.exit(1);
            }
            break;
        case Step::Forced:
            if (active == self) {
                say("active");
                step = Step::Done;
            } else if (stepClock.elapsed() > 5000) {
                say("forced request not granted; active is %lu", active);
                app.exit(1);
            }
            break;
        case Step::Done:
            break;
        }
    });
    poll.start(50);
    return app.exec();
}
