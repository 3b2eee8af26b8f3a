// Program entry: the command line is read before anything else (and before
// Qt needs a display); a request is asked of the running copy (RequestClient),
// and a run is the Program, which puts the program together, runs it and
// ends it in one sequence (see Program.h for the order of both).

#include "CommandLine.h"
#include "Environment.h"
#include "Language.h"
#include "Program.h"
#include "RequestClient.h"
#include "qzFILE.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void nameApplication()
{
    // No display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Alarm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    nameApplication();
    // Before the command line is read: its messages are the first texts.
    platform::InstallLanguage();
    const app::CommandLine commandLine = app::ParseCommandLine(argumentsOf(argc, argv));
    switch (commandLine.action) {
    case app::CommandLine::Action::Help:
        print(stdout, app::HelpText());
        return 0;
    case app::CommandLine::Action::Version:
        print(stdout, app::VersionText());
        return 0;
    case app::CommandLine::Action::Error:
        // Nothing touched, the settings file least of all.
        print(stderr, platform::translate("main", "zelk-alarm: %1\nTry 'zelk-alarm --help' for the options.\n")
                          .arg(commandLine.error));
        return app::ExitUsage;
    case app::CommandLine::Action::Request:
    case app::CommandLine::Action::Run:
        break;
    }
    const std::string folder = qz::PathJoin(platform::AppDataFolder(), "Corvash Software");
    if (commandLine.action == app::CommandLine::Action::Request)
        return app::Ask(argc, argv, commandLine, folder);
    app::Program program(argc, argv, commandLine, folder);
    return program.Run();
}
