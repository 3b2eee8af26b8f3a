// Program entry: the start-up and shutdown order.
//
// The three windows are made in a fixed order, each once: the clock window
// (which opens the settings file), the preferences dialog (which reads the
// options and alarms from it) and the alarm dialog. At the end they go in
// the reverse order: the alarm dialog, the preferences dialog (which writes
// options and alarms into the store), and last the clock window, whose
// destruction writes the settings file, the one write of the whole run.
// However the run ends (the Exit command, the close box, the end of the
// session by a signal), it ends here and takes this way out.

#include "Environment.h"
#include "SessionSignals.h"
#include "SingleInstance.h"
#include "TMain_Form.h"
#include "TSettings.h"
#include "Text.h"
#include "qzFILE.h"

#include <QApplication>
#include <QIcon>

#include <memory>

namespace {

// A Wayland client can neither place its windows nor bring one to the front,
// and this program does both; under Wayland it runs through XWayland unless
// the user chose a platform.
void preferX11UnderWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char *argv[])
{
    preferX11UnderWayland();

    // The date and time texts: the separators are fixed by the model; the
    // month names are the user's.
    platform::UseLocaleMonthNames();

    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title.
    QApplication::setApplicationName("Zelk Alarm");
    // The clock window ends the program; a dialog closing while the clock
    // window hides in the notification area must not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/zelk-alarm.svg"));
    platform::InstallFontSubstitutes();

    const std::string folder = qz::PathJoin(platform::AppDataFolder(), "Corvash Software");
    platform::SingleInstance instance(platform::toQ(folder));
    if (!instance.Claim())
        return 0; // the running copy comes forward instead
    platform::SessionSignals sessionSignals;

    auto mainForm = std::make_unique<forms::TMain_Form>(folder);
    // Every loop ends, also the nested ones of an open dialog or message box,
    // and each unwinds into the teardown below.
    QObject::connect(mainForm.get(), &forms::TMain_Form::Closed, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(&sessionSignals, &platform::SessionSignals::sessionEnding, mainForm.get(),
                     [&] { mainForm->Exit1Click(); });
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, mainForm.get(),
                     [&] { mainForm->BringForward(); });
    auto settings = std::make_unique<forms::TSettings>();

    int status = 0;
    // A signal may have come while a report was open during start-up.
    if (!sessionSignals.Received() && !mainForm->Closing()) {
        mainForm->show();
        status = QApplication::exec();
    }

    settings.reset();
    mainForm.reset();
    return status;
}
