// Program entry. Until the clock window exists this shows an empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelk Alarm");
    QMainWindow window;
    window.setWindowTitle("Zelk Alarm");
    window.show();
    return app.exec();
}
