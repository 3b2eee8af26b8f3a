// The command line, read before anything else: what starts the program,
// what asks the running copy, and what is refused with a message. Qt's own
// options are left for the application.

#include "CommandLine.h"

#include <QtTest>

using app::CommandLine;
using Action = app::CommandLine::Action;

// Lets the enum travel through QVariant, which is how QTest stores a column's values and how
// QFETCH reads them back.
Q_DECLARE_METATYPE(Action)

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    // Rows hold the arguments as typed after the program's name; arguments() puts the name in
    // front. A row that expects an error also states the json flag, so it shows what the parser
    // had gathered before it refused.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("request"); // or, for Error, the message
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("snooze");

        QTest::newRow("nothing: the program") << QStringList{} << Action::Run << "" << false << 0;
        QTest::newRow("--minimized") << QStringList{"--minimized"} << Action::Run << "" << false << 0;
        // The word "offscreen" belongs to -platform and must not be refused as a stray argument,
        // while "--style=Fusion" carries its value in the same word. --minimized comes last to
        // show that the program's own options are still read after Qt's.
        QTest::newRow("Qt's options pass, with their values")
            << QStringList{"-platform", "offscreen", "--style=Fusion", "-reverse", "--minimized"} << Action::Run << ""
            << false << 0;
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << false << 0;
        QTest::newRow("-h after another option") << QStringList{"--minimized", "-h"} << Action::Help << "" << false
                                                 << 0;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << false << 0;
        QTest::newRow("--next") << QStringList{"--next"} << Action::Request << "next" << false << 0;
        QTest::newRow("--next --json") << QStringList{"--next", "--json"} << Action::Request << "next" << true << 0;
        QTest::newRow("--json --list") << QStringList{"--json", "--list"} << Action::Request << "list" << true << 0;
        // Zero minutes means that no length was given. It can't be confused with a typed value,
        // because "--snooze=0" is refused further down.
        QTest::newRow("--snooze") << QStringList{"--snooze"} << Action::Request << "snooze" << false << 0;
        QTest::newRow("--snooze=25") << QStringList{"--snooze=25"} << Action::Request << "snooze" << false << 25;
        // For these four the request's name is the option without its dashes, so one loop builds
        // both the argument and the expected text.
        for (const char *request : {"preferences", "reset", "dismiss", "quit"})
            QTest::newRow(qPrintable(QStringLiteral("--%1").arg(request)))
                << QStringList{QStringLiteral("--%1").arg(request)} << Action::Request << request << false << 0;

        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Action::Error << "Unknown option 'bogus'."
                                           << false << 0;
        QTest::newRow("an unknown short option") << QStringList{"-x"} << Action::Error << "Unknown option 'x'."
                                                 << false << 0;
        QTest::newRow("an argument") << QStringList{"file.ini"} << Action::Error
                                     << "Unexpected argument 'file.ini'." << false << 0;
        // Zero and 121 lie just outside the two ends of the accepted range, and "ten" is no
        // number; the three share one message.
        QTest::newRow("--snooze=0") << QStringList{"--snooze=0"} << Action::Error
                                    << "--snooze takes a number of minutes from 1 to 120." << false << 0;
        QTest::newRow("--snooze=121") << QStringList{"--snooze=121"} << Action::Error
                                      << "--snooze takes a number of minutes from 1 to 120." << false << 0;
        QTest::newRow("--snooze=ten") << QStringList{"--snooze=ten"} << Action::Error
                                      << "--snooze takes a number of minutes from 1 to 120." << false << 0;
        QTest::newRow("a value where none goes") << QStringList{"--quit=now"} << Action::Error
                                                 << "The option 'quit' takes no value." << false << 0;
        // The message names the clashing options, here in the order they were typed.
        QTest::newRow("two requests") << QStringList{"--next", "--quit"} << Action::Error
                                      << "Only one of --next, --quit can be asked at a time." << false << 0;
        // The json flag stays set although the line is refused, so the row expects true beside the
        // error.
        QTest::newRow("--json alone") << QStringList{"--json"} << Action::Error << "--json goes with --next or --list."
                                      << true << 0;
        QTest::newRow("--json with --reset") << QStringList{"--reset", "--json"} << Action::Error
                                             << "--json goes with --next or --list." << true << 0;
        QTest::newRow("--minimized with a request") << QStringList{"--minimized", "--next"} << Action::Error
                                                    << "--minimized starts the program; it goes with no request."
                                                    << false << 0;
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, request);
        QFETCH(bool, json);
        QFETCH(int, snooze);
        const CommandLine line = app::ParseCommandLine(QStringList{"zelk-alarm"} + arguments);
        QCOMPARE(line.action, action);
        // One column serves both texts: an Error row compares the message, the others compare the
        // request, which must be empty for Run, Help and Version. On an Error row the request
        // itself is not looked at.
        QCOMPARE(action == Action::Error ? line.error : line.request, request);
        QCOMPARE(line.json, json);
        QCOMPARE(line.snoozeMinutes, snooze);
    }

    // Looks for the spelling shown to the user, so "--snooze[=MINUTES]" has to appear with its
    // optional value. A failure prints the option that is absent from the help.
    void theHelpListsEveryOption()
    {
        const QString help = app::HelpText();
        for (const char *option : {"--minimized", "--next", "--list", "--json", "--preferences", "--reset",
                                   "--snooze[=MINUTES]", "--dismiss", "--quit", "--help", "--version"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
