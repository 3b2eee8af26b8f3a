// The smallest Qt Widgets program shaped like the clock window: a small
// window holding two tool buttons, and nothing else (no settings, no tray
// icon). bench/whole-program measures it beside the real program, on the
// same display and in the same run, so that what Qt costs on the machine
// can be told from what the program adds to it.
//
// With --ticker it also counts down once a second, setting the wide
// button's text and the title: the least a program that shows a seconds
// countdown can cost.

#include <QApplication>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool ticker = QCoreApplication::arguments().contains(QStringLiteral("--ticker"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(109, 29);
    auto *wide = new QToolButton(&window);
    wide->setText(QStringLiteral("None Due"));
    wide->setGeometry(2, 2, 79, 25);
    auto *small = new QToolButton(&window);
    small->setText(QStringLiteral("..."));
    small->setGeometry(82, 2, 25, 25);
    QTimer tick;
    if (ticker) {
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, &window, [&] {
            const QString left = QTime(0, 0)
                                     .addSecs(86399 - QTime::currentTime().msecsSinceStartOfDay() / 1000)
                                     .toString(QStringLiteral("H:mm:ss"));
            wide->setText(left);
            window.setWindowTitle(left);
        });
        tick.start(1000);
    }
    window.show();
    return QApplication::exec();
}
