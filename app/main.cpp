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
#include "TAlarm_Form.h"
#include "TMain_Form.h"
#include "TSettings.h"
#include "Text.h"
#include "qzFILE.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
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

struct Options {
    bool minimized = false;
};

void describe(QCommandLineParser &parser, QCommandLineOption &minimized)
{
    parser.setApplicationDescription(QStringLiteral(
        "A small alarm clock: single daily alarms and repeating ones, on chosen weekdays, with a sound and a "
        "message with a picture."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(minimized);
}

// --help and --version answer without a display; everything else is read
// once the application (which takes Qt's own options out) exists.
bool asksForInformation(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

void nameApplication()
{
    // No display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Alarm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineOption minimized(QStringLiteral("minimized"),
                                 QStringLiteral("Start minimized (to the notification area when that option is on)."));
    if (asksForInformation(argc, argv)) {
        QCoreApplication core(argc, argv);
        nameApplication();
        QCommandLineParser parser;
        describe(parser, minimized);
        parser.process(core); // prints the text asked for and ends the program
        return 0;
    }

    preferX11UnderWayland();

    // The date and time texts: the separators are fixed by the model; the
    // month names are the user's.
    platform::UseLocaleMonthNames();

    QApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    describe(parser, minimized);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                : parser.errorText();
        std::fprintf(stderr, "zelk-alarm: %s\nTry 'zelk-alarm --help' for the options.\n", qPrintable(error));
        return 2; // nothing touched, the settings file least of all
    }
    // The clock window ends the program; a dialog closing while the clock
    // window hides in the notification area must not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(platform::ProgramIcon());
    // Lets the desktop match the windows with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.corvash.ZelkAlarm"));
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
    auto alarmForm = std::make_unique<forms::TAlarm_Form>();

    int status = 0;
    // A signal may have come while a report was open during start-up.
    if (!sessionSignals.Received() && !mainForm->Closing()) {
        // Started minimised as a shortcut set to "minimised" would start it:
        // to the notification area when that option is on and there is one.
        if (parser.isSet(minimized))
            mainForm->ShowMinimizedAtStart();
        else
            mainForm->show();
        status = QApplication::exec();
    }

    alarmForm.reset();
    settings.reset();
    mainForm.reset();
    return status;
}
