// The smallest Qt Widgets program shaped like the clock window: a small
// window holding two tool buttons, and nothing else (no settings, no
// timer, no tray icon). bench/whole-program measures it beside the real
// program, on the same display and in the same run, so that what Qt costs
// on the machine can be told from what the program adds to it.

#include <QApplication>
#include <QToolButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(109, 29);
    auto *wide = new QToolButton(&window);
    wide->setText(QStringLiteral("None Due"));
    wide->setGeometry(2, 2, 79, 25);
    auto *small = new QToolButton(&window);
    small->setText(QStringLiteral("..."));
    small->setGeometry(82, 2, 25, 25);
    window.show();
    return QApplication::exec();
}
