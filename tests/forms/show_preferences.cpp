// Shows the preferences dialog on a real display for screenshots, with the
// program's fonts, over a settings file, at a fixed instant so that the texts
// of the alarms stay the same from one run to the next.
//
//   show_preferences SETTINGS SCENE [MESSAGE]
//
// SETTINGS is read with "@DATA@" replaced by the test data folder. SCENE:
//   alarms   the Alarms page, the alarm whose message starts with MESSAGE
//            selected; prints "item X Y", a point on its line in the dialog
//            in device pixels, for a pointer to hover over
//   detail   the editor page for that alarm, after the editor showed the
//            alarm whose message starts with "Caf" and was cancelled
//   add      the editor page for a new alarm, after the editor showed that alarm
//   error    an error report over the Alarms page
//   open     the picture chooser over the editor page
// The program runs until it is killed. ZELK_PALETTE=dark gives the
// application a dark palette (as a dark desktop theme does); the style comes
// from QT_STYLE_OVERRIDE as in the program.

#include "AlarmClock.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "TAlarmDetailPage.h"
#include "TAlarmsPage.h"
#include "TSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace forms;

namespace {

int indexOfMessage(const core::AlarmClock &clock, const std::string &start)
{
    for (int i = 0; i < clock.Alarms().Count(); ++i)
        if (clock.Alarms().Alarm(i)->Message.rfind(start, 0) == 0)
            return i;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As the program: a name but no display name, which Qt would append to titles.
    QApplication::setApplicationName("Zelk Alarm");
    platform::InstallFontSubstitutes();
    if (qgetenv("ZELK_PALETTE") == "dark") {
        QPalette dark;
        const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), greyed(127, 127, 127);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, base);
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::ToolTipBase, base);
        dark.setColor(QPalette::ToolTipText, text);
        dark.setColor(QPalette::PlaceholderText, greyed);
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, window);
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::BrightText, Qt::red);
        dark.setColor(QPalette::Light, QColor(80, 80, 80));
        dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
        dark.setColor(QPalette::Link, QColor(42, 130, 218));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, greyed);
        QApplication::setPalette(dark);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: show_preferences SETTINGS SCENE [MESSAGE]\n");
        return 2;
    }
    const QString scene = QString::fromLocal8Bit(argv[2]);
    const std::string message = argc > 3 ? argv[3] : "";

    QFile fixture(QString::fromLocal8Bit(argv[1]));
    if (!fixture.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray text = fixture.readAll();
    text.replace("@DATA@", ZELK_TEST_DATA);
    QTemporaryDir dir;
    QFile settings(dir.filePath("Settings.ini"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(text) != text.size())
        return 1;
    settings.close();

    const zelk::TestClock time(zelk::EncodeDateTime(zelk::SystemTime{2025, 6, 2, 7, 0, 0, 0}));
    core::AlarmClock clock;
    clock.OpenReadOnly(dir.path().toStdString());
    TSettings dialog(clock);
    TAlarmsPage &page = *dialog.TS_Alarms;
    dialog.show();
    if (scene == "detail") {
        page.SetSelectedIndex(indexOfMessage(clock, "Caf"));
        page.aEdit->trigger();
        dialog.TS_AlarmDetail->BT_Cancel->click();
    }
    page.SetSelectedIndex(indexOfMessage(clock, message));
    page.lbAlarms->setFocus();
    if (scene == "alarms")
        QTimer::singleShot(0, &dialog, [&dialog, &page] {
            QListView *list = page.lbAlarms;
            // A long line reaches past the list's edge: a point near its start.
            const QRect line = list->visualRect(list->currentIndex());
            const QPoint middle = list->viewport()->mapTo(&dialog, QPoint(line.left() + 60, line.center().y())) *
                                  dialog.devicePixelRatio();
            std::printf("item %d %d\n", middle.x(), middle.y());
            std::fflush(stdout);
        });

    if (scene == "detail" || scene == "add" || scene == "open")
        page.aEdit->trigger();
    if (scene == "add")
        page.aAdd->trigger();
    if (scene == "error")
        QTimer::singleShot(0, &dialog, [] {
            platform::ErrorReport::Show(
                std::string("Cannot create file \"/home/user/.config/Corvash Software/Settings.ini\". "
                            "No space left on device"));
        });
    if (scene == "open")
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.TS_AlarmDetail->SB_ChoosePicture->click(); });
    return QApplication::exec();
}
