/*
 * Turns the program's arguments into one CommandLine value and builds the help and version texts.
 * ParseCommandLine walks the arguments once, steps over Qt's own options, collects the requests in
 * a list, and checks how they combine after the loop. The first mistake ends the parse with
 * Action::Error and a sentence; nothing here prints or exits, so the caller has to act on the
 * returned action.
 */
#include "CommandLine.h"

#include "StoredSettings.h"
#include "Translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace app {

namespace {

// Qt's own options, which the application object takes out of the
// arguments; those in the first list take a value (also as -option=value).
constexpr std::array QtOptionsWithValue = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                           "display",         "geometry",           "style",         "stylesheet",
                                           "qmljsdebugger"};
constexpr std::array QtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// "-name", "--name", or "-name=value": the name, or empty for no option.
QString optionName(const QString &argument)
{
    if (!argument.startsWith('-') || argument == QLatin1String("-") || argument == QLatin1String("--"))
        return QString();
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // indexOf gives -1 when there is no '=', and left(-1) returns the whole string, so "--list"
    // yields "list" and "--snooze=15" yields "snooze".
    return name.left(name.indexOf('='));
}

template <std::size_t N>
bool among(const QString &name, const std::array<const char *, N> &names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList requests;
    // Marks the result as an error and returns a copy of it, ready for the caller to return.
    // Fields set by earlier arguments keep their values.
    auto fail = [&line](const QString &error) {
        line.action = CommandLine::Action::Error;
        line.error = error;
        return line;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString name = optionName(argument);
        const bool hasValue = argument.contains('=');
        if (name.isEmpty())
            return fail(
                QString::fromStdString(zelk::translate("CommandLine", "Unexpected argument '%1'.")).arg(argument));
        if (among(name, QtOptionsWithValue)) {
            // In "-platform xcb" the value is an argument of its own; without the extra step "xcb"
            // would come round next and be refused as unexpected. In "-platform=xcb" there is
            // nothing more to skip.
            if (!hasValue)
                ++i; // the value follows
            continue;
        }
        if (among(name, QtFlags))
            continue;
        // Help and version end the parse at once: "--next --help" gives Help and what follows is
        // not looked at, while a mistake before them has already been returned as an error.
        if (name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("help-all") ||
            name == QLatin1String("?")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (name == QLatin1String("v") || name == QLatin1String("version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        // Past this point a single dash is refused, so "-next" is an unknown option although
        // "--next" is a request.
        if (!argument.startsWith(QLatin1String("--")))
            return fail(
                QString::fromStdString(zelk::translate("CommandLine", "Unknown option '%1'.")).arg(argument.mid(1)));
        // Handled before the check that refuses values, because this option may have one.
        // "--snooze=15" stores 15; "--snooze=" leaves an empty text that toInt rejects; plain
        // "--snooze" keeps snoozeMinutes at 0.
        if (name == QLatin1String("snooze")) {
            if (hasValue) {
                bool number = false;
                const int minutes = argument.mid(argument.indexOf('=') + 1).toInt(&number);
                if (!number || !zelk::SnoozeInRange(minutes))
                    return fail(QString::fromStdString(
                                    zelk::translate("CommandLine", "--snooze takes a number of minutes from %1 to %2."))
                                    .arg(zelk::MinSnooze)
                                    .arg(zelk::MaxSnooze));
                line.snoozeMinutes = minutes;
            }
            requests << name;
            continue;
        }
        if (hasValue)
            return fail(
                QString::fromStdString(zelk::translate("CommandLine", "The option '%1' takes no value.")).arg(name));
        if (name == QLatin1String("minimized"))
            line.minimized = true;
        else if (name == QLatin1String("json"))
            line.json = true;
        else if (name == QLatin1String("next") || name == QLatin1String("list") ||
                 name == QLatin1String("preferences") || name == QLatin1String("reset") ||
                 name == QLatin1String("dismiss") || name == QLatin1String("quit"))
            requests << name;
        else
            return fail(QString::fromStdString(zelk::translate("CommandLine", "Unknown option '%1'.")).arg(name));
    }
    // Counts mentions, not different names: "--next --next" is refused too. For next and list the
    // joined text is "next, --list", which the message's own "--" completes to "--next, --list".
    if (requests.size() > 1)
        return fail(QString::fromStdString(zelk::translate("CommandLine", "Only one of --%1 can be asked at a time."))
                        .arg(requests.join(QLatin1String(", --"))));
    // Checked after the loop, so --json may stand before or after its request. The isEmpty test
    // has to come first because first() needs a list with an element.
    if (line.json && (requests.isEmpty() ||
                      (requests.first() != QLatin1String("next") && requests.first() != QLatin1String("list"))))
        return fail(QString::fromStdString(zelk::translate("CommandLine", "--json goes with --next or --list.")));
    if (!requests.isEmpty()) {
        if (line.minimized)
            return fail(QString::fromStdString(
                zelk::translate("CommandLine", "--minimized starts the program; it goes with no request.")));
        line.action = CommandLine::Action::Request;
        line.request = requests.first();
    }
    return line;
}

// The limits of --snooze are written out in this text, while ParseCommandLine takes them from
// zelk::MinSnooze and zelk::MaxSnooze; a change there has to be made here as well, and so does a
// new or renamed option.
QString HelpText()
{
    //: The options' names and the exit statuses stay as they are.
    return QString::fromStdString(zelk::translate(
        "CommandLine",
        "Usage: zelk-alarm [OPTION]\n"
        "A small alarm clock: single daily alarms and repeating ones, on chosen weekdays, with a sound and a\n"
        "message with a picture.\n"
        "\n"
        "Starting the clock:\n"
        "  --minimized         Start minimized (to the notification area when that option is on).\n"
        "\n"
        "Asking the running clock (or, for --next and --list, the settings file when none runs):\n"
        "  --next              Print the next ring: local date and time (ISO 8601), a tab, the whole seconds\n"
        "                      until it, a tab, its message. Exit status 1, with no output, when nothing is due.\n"
        "  --list              Print every alarm on a line: the number of its section in the settings file as\n"
        "                      it stands (- for one not saved yet), on or off, a tab, its summary.\n"
        "  --json              With --next or --list: the same as JSON.\n"
        "  --preferences       Show the preferences of the running clock.\n"
        "  --reset             Re-arm the current alarm (Reset Alarm).\n"
        "  --snooze[=MINUTES]  Snooze the alarm whose dialog is open (for the Snooze option's length unless\n"
        "                      given, 1 to 120). Refused, with status 1, while its wait time runs.\n"
        "  --dismiss           Close the open alarm dialog. Refused, with status 1, while its wait time runs.\n"
        "  --quit              End the running clock; everything is saved.\n"
        "\n"
        "  -h, --help          Show this help.\n"
        "  -v, --version       Show the version.\n"
        "\n"
        "Exit status: 0 done; 1 nothing due, or the request was refused; 2 a wrong option, or the running\n"
        "clock's answer was cut off; 3 a request for the running clock, and none runs.\n"));
}

// Name and version come from QCoreApplication's static properties, so they have to be set before
// this is called. The text brings its own line end.
QString VersionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QLatin1Char('\n');
}

} // namespace app
