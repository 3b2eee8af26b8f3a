// The session's autostart entry: the Exec line each kind of program path
// gets, how existing entries read, and what switching off and on does to a
// file the user may have edited. Every case runs in a temporary
// XDG_CONFIG_HOME. Where desktop-file-validate is installed, each entry the
// program writes must pass it.

#include "Autostart.h"
#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds no character that needs quoting or escaping, so it stands bare in the Exec lines. Fresh
// and the expected entries spell the path out again; change them together.
const QString Program = QStringLiteral("/usr/bin/zelk-alarm");

// What the program writes for a new entry starting Program.
const QByteArray Fresh = "[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Zelk Alarm\n"
                         "Comment=Alarm clock, started minimised with the session\n"
                         "Exec=/usr/bin/zelk-alarm --minimized\n"
                         "Icon=zelk-alarm\n"
                         "Terminal=false\n"
                         "X-GNOME-Autostart-enabled=true\n";

// A file that is missing or can't be opened reads as empty, so a caller that must tell a missing
// file from an empty one has to ask QFile::exists as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folder too, since a new temporary folder has no autostart folder yet. A
// failing QVERIFY here marks the test as failed but returns only from this helper, not from the
// test that called it. The file is closed on return, so its text is there for the next call.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Gives the first line that starts with exactly "Exec=", key included and line feed left out. It
// ignores groups and doesn't match "Exec = ", which is enough for the entries execLine reads,
// where the program has just written the line.
QByteArray execLineOf(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return line;
    }
    // No Exec line gives an empty result, which can't equal the non-empty line execLine expects,
    // so a missing line fails the comparison.
    return {};
}

// Empty when the file passes desktop-file-validate (or the tool is missing),
// else what the tool says.
QString validatorComplaint(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {path});
    // False after ten seconds, but also when the tool could not be started; both come back as a
    // complaint, so the test fails instead of hanging.
    if (!process.waitForFinished(10000)) {
        process.kill();
        return QStringLiteral("desktop-file-validate did not finish");
    }
    // Both channels are joined, so the complaint is found whichever one the tool writes to.
    const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // Warnings and hints alone do not count: with exit code 0, only text containing "error" is a
    // complaint.
    return process.exitCode() == 0 && !said.contains(QStringLiteral("error")) ? QString() : said;
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each row gets an empty configuration
// folder of its own and can't see what another row wrote.
class tst_Autostart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_savedConfigHome;
    // Kept apart from the saved value because an unset variable and one set to nothing both read
    // as empty, yet must be restored differently.
    bool m_hadConfigHome = false;

private slots:
    // Runs once before all tests. It only warns: without the tool validatorComplaint returns
    // nothing, and the other checks still run.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            qWarning("desktop-file-validate is not installed: entries are not validated");
    }

    void init()
    {
        // The old state must be read before qputenv replaces it below, or cleanup would restore
        // the temporary folder's path.
        m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        // Guards the user's real entry: if the program did not follow XDG_CONFIG_HOME, the tests
        // would write to that file. A failure in init keeps Qt Test from running the test
        // function.
        QCOMPARE(platform::AutostartFile(), m_config->filePath(QStringLiteral("autostart/zelk-alarm.desktop")));
    }

    // Runs after a failed test as well, so the environment is restored in either case.
    void cleanup()
    {
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        // Destroying the QTemporaryDir deletes the folder with all that the test wrote in it.
        m_config.reset();
    }

    // Two layers of escaping meet in these rows. Inside the quotes of an Exec argument, a double
    // quote, backtick, dollar sign or backslash gets a backslash before it; then, as in any string
    // value of a desktop entry, each backslash is doubled.
    void execLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("expected"); // empty: the path is refused

        // The Exec lines as C strings: each backslash in the file is two in
        // the source. The file's text follows as a comment where it differs.
        // clang-format off
        QTest::newRow("plain")           << "/usr/bin/zelk-alarm"            << QByteArray("Exec=/usr/bin/zelk-alarm --minimized");
        // A blank puts quotes around the whole path. The switch stays outside them, as an argument
        // of its own.
        QTest::newRow("blank")           << "/opt/Zelk Alarm/zelk-alarm"     << QByteArray("Exec=\"/opt/Zelk Alarm/zelk-alarm\" --minimized");
        // Quoting turns " into \", and the string layer doubles that backslash, so the file has
        // two backslashes before each inner quote.
        QTest::newRow("double quote")    << "/opt/say \"hi\"/zelk-alarm"     << QByteArray("Exec=\"/opt/say \\\\\"hi\\\\\"/zelk-alarm\" --minimized");
                                            // Exec="/opt/say \\"hi\\"/zelk-alarm" --minimized
        QTest::newRow("single quote")    << "/home/o'brien/zelk-alarm"       << QByteArray("Exec=\"/home/o'brien/zelk-alarm\" --minimized");
        // One backslash in the path becomes two by quoting and four by the string layer, which
        // makes eight in this literal.
        QTest::newRow("backslash")       << "/opt/back\\slash/zelk-alarm"    << QByteArray("Exec=\"/opt/back\\\\\\\\slash/zelk-alarm\" --minimized");
                                            // Exec="/opt/back\\\\slash/zelk-alarm" --minimized
        QTest::newRow("dollar")          << "/opt/$HOME/zelk-alarm"          << QByteArray("Exec=\"/opt/\\\\$HOME/zelk-alarm\" --minimized");
                                            // Exec="/opt/\\$HOME/zelk-alarm" --minimized
        QTest::newRow("backtick")        << "/opt/`id`/zelk-alarm"           << QByteArray("Exec=\"/opt/\\\\`id\\\\`/zelk-alarm\" --minimized");
                                            // Exec="/opt/\\`id\\`/zelk-alarm" --minimized
        QTest::newRow("percent")         << "/opt/100%/zelk-alarm"           << QByteArray("Exec=/opt/100%%/zelk-alarm --minimized");
        // Doubling the percent sign and quoting are independent: the blank brings the quotes, and
        // the sign is doubled inside them as it is outside.
        QTest::newRow("percent, blank")  << "/opt/100% sure/zelk-alarm"      << QByteArray("Exec=\"/opt/100%% sure/zelk-alarm\" --minimized");
        // Left single, %u would be a field code that the launcher replaces with a URL or drops; %%
        // stands for a plain percent sign.
        QTest::newRow("field code")      << "/opt/%u/zelk-alarm"             << QByteArray("Exec=/opt/%%u/zelk-alarm --minimized");
        // These signs need the quotes but no backslash, as they aren't among the four characters
        // escaped inside quotes.
        QTest::newRow("shell signs")     << "/opt/a&b;c|d<e>f*g?h#i(j)~/z"   << QByteArray("Exec=\"/opt/a&b;c|d<e>f*g?h#i(j)~/z\" --minimized");
        // Letters beyond ASCII are written as plain UTF-8, without any escape.
        QTest::newRow("non-ASCII")       << QString::fromUtf8("/home/jörg/Wecker ☀/zelk-alarm")
                                         << QString::fromUtf8("Exec=\"/home/jörg/Wecker ☀/zelk-alarm\" --minimized").toUtf8();
        // Only the string layer acts here: the tab is written as \t with a single backslash. Were
        // that backslash doubled, the entry would name a path with a backslash and a letter t in
        // it.
        QTest::newRow("tab")             << "/opt/a\tb/zelk-alarm"           << QByteArray("Exec=\"/opt/a\\tb/zelk-alarm\" --minimized");
                                            // Exec="/opt/a\tb/zelk-alarm" --minimized
        QTest::newRow("line feed")       << "/opt/a\nb/zelk-alarm"           << QByteArray("Exec=\"/opt/a\\nb/zelk-alarm\" --minimized");
                                            // Exec="/opt/a\nb/zelk-alarm" --minimized
        QTest::newRow("carriage return") << "/opt/a\rb/zelk-alarm"           << QByteArray("Exec=\"/opt/a\\rb/zelk-alarm\" --minimized");
                                            // Exec="/opt/a\rb/zelk-alarm" --minimized
        QTest::newRow("bell: refused")   << "/opt/a\ab/zelk-alarm"           << QByteArray();
        // The desktop entry format has escapes for tab, line feed and carriage return but none for
        // other control characters, so a path with one of these can't be written and is refused.
        QTest::newRow("escape: refused") << "/opt/a\x1b[0m/zelk-alarm"       << QByteArray();
        QTest::newRow("delete: refused") << "/opt/a\x7f/zelk-alarm"          << QByteArray();
        // An empty path would leave an Exec line with no program to start.
        QTest::newRow("empty: refused")  << ""                               << QByteArray();
        // clang-format on
    }

    // An empty expected line selects the refusal checks; any other row is written twice, first
    // with no file there and then over an entry that was switched off.
    void execLine()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, expected);
        const QString path = platform::AutostartFile();

        if (expected.isEmpty()) {
            // Refused before anything is written, also over an entry that exists.
            QVERIFY_THROWS_EXCEPTION(zelk::EFCreateError, platform::SetAutostart(true, program));
            // The refusal must come before the file is created, so not even an empty one may be
            // left.
            QVERIFY(!QFile::exists(path));
            // The entry is switched off, so a refused call that still removed Hidden or rewrote
            // Exec would show up in the comparison below.
            writeFile(path, Fresh + "Hidden=true\n");
            QVERIFY_THROWS_EXCEPTION(zelk::EFCreateError, platform::SetAutostart(true, program));
            QCOMPARE(readFile(path), Fresh + "Hidden=true\n");
            return;
        }
        // A new entry, and an existing one switched on again, say the same.
        platform::SetAutostart(true, program);
        QCOMPARE(execLineOf(readFile(path)), expected);
        const QString complaint = validatorComplaint(path);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
        // Puts back an entry whose Exec line names Program. For rows with another path, switching
        // on must therefore replace that line and not just remove Hidden.
        writeFile(path, Fresh + "Hidden=true\n");
        platform::SetAutostart(true, program);
        QCOMPARE(execLineOf(readFile(path)), expected);
    }

    // Each row gives one starting file and the exact bytes expected after switching off and after
    // switching on, both starting from that same file.
    void existingEntry_data()
    {
        // Null and empty differ here: only a null QByteArray means that no file is there, and
        // existingEntry tests it with isNull.
        QTest::addColumn<QByteArray>("initial"); // null: no file
        // What AutostartEnabled must say about the starting file, before anything is switched.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QByteArray>("afterOff"); // null: no file
        QTest::addColumn<QByteArray>("afterOn");
        QTest::addColumn<bool>("valid"); // the files written pass desktop-file-validate

        // Lacks several keys that Fresh has, such as Icon and Terminal. The expected results show
        // that switching an existing entry on doesn't add them.
        const QByteArray userEntry = "[Desktop Entry]\n"
                                     "Type=Application\n"
                                     "Name=Zelk Alarm\n"
                                     "Exec=/old/place/zelk-alarm --minimized\n";
        // The same entry after switching on: only the path in Exec has moved to Program.
        const QByteArray userEntryNow = "[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Zelk Alarm\n"
                                        "Exec=/usr/bin/zelk-alarm --minimized\n";

        QTest::newRow("no entry: off leaves none, on writes one") << QByteArray() << false << QByteArray() << Fresh
                                                                  << true;
        // Off appends Hidden=true and keeps the rest, even X-GNOME-Autostart-enabled=true; on
        // leads to the very bytes of Fresh.
        QTest::newRow("our own entry") << Fresh << true << Fresh + "Hidden=true\n" << Fresh << true;
        // Switching off an entry that is already off leaves its bytes as they are.
        QTest::newRow("switched off by us") << Fresh + "Hidden=true\n" << false << Fresh + "Hidden=true\n" << Fresh
                                            << true;
        // Blanks around the equals sign belong to the format, so this entry counts as off, and its
        // spelling survives another switching off.
        QTest::newRow("Hidden = true, with blanks") << userEntry + "Hidden = true\n" << false
                                                    << userEntry + "Hidden = true\n" << userEntryNow << true;
        // Only the lower-case true is a boolean in this format. Off corrects the line in place
        // instead of adding a second one, since a key may stand only once in a group.
        QTest::newRow("Hidden=True is no boolean: the entry runs")
            << userEntry + "Hidden=True\n" << true << userEntry + "Hidden=true\n" << userEntryNow << true;
        // The key stands first in its group here, which shows that off changes the value where it
        // is and that on removes the whole line.
        QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nHidden=false\nType=Application\nName=Z\nExec=/old/z\n")
                                      << true
                                      << QByteArray("[Desktop Entry]\nHidden=true\nType=Application\nName=Z\n"
                                                    "Exec=/old/z\n")
                                      << QByteArray("[Desktop Entry]\nType=Application\nName=Z\n"
                                                    "Exec=/usr/bin/zelk-alarm --minimized\n")
                                      << true;
        // The later true wins, so the entry is already off and off leaves both lines alone, while
        // on removes both. The repeated key breaks the format, and with valid false no result of
        // this row goes to the validator.
        QTest::newRow("set twice, the last line counts") << userEntry + "Hidden=false\nHidden=true\n" << false
                                                         << userEntry + "Hidden=false\nHidden=true\n" << userEntryNow
                                                         << false;
        // This key alone keeps the entry off, yet off still adds Hidden=true, the standard key
        // that desktops other than GNOME heed. On sets the value to true in place.
        QTest::newRow("X-GNOME-Autostart-enabled=false")
            << userEntry + "X-GNOME-Autostart-enabled=false\n" << false
            << userEntry + "X-GNOME-Autostart-enabled=false\nHidden=true\n"
            << userEntryNow + "X-GNOME-Autostart-enabled=true\n" << true;
        // Off leaves the user's spelling with blanks untouched; on rewrites the line without them.
        QTest::newRow("X-GNOME-Autostart-enabled = false, with blanks")
            << userEntry + "X-GNOME-Autostart-enabled = false\n" << false
            << userEntry + "X-GNOME-Autostart-enabled = false\nHidden=true\n"
            << userEntryNow + "X-GNOME-Autostart-enabled=true\n" << true;

        // Edited by hand: a comment before the first group, a translated name, blanks around the
        // equals sign, a key the program doesn't write, and a second group with an Exec and a
        // Hidden of its own.
        const QByteArray edited = "# started late, after the panel\n"
                                  "[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Zelk Alarm\n"
                                  "Name[de]=Zelk Wecker\n"
                                  "Exec = \"/old/my alarm/zelk-alarm\" --minimized\n"
                                  "X-GNOME-Autostart-Delay=10\n"
                                  "\n"
                                  "[X-Zelk Notes]\n"
                                  "Exec=/old/place/other\n"
                                  "Hidden=true\n";
        // The Hidden=true in the second group doesn't count, so the entry reads as on. Off puts
        // its own Hidden after the last key of [Desktop Entry], before the blank line; at the end
        // of the file it would fall into the notes group. On replaces the first Exec only.
        QTest::newRow("the user's keys, comments and groups stay")
            << edited << true
            << QByteArray("# started late, after the panel\n"
                          "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zelk Alarm\n"
                          "Name[de]=Zelk Wecker\n"
                          "Exec = \"/old/my alarm/zelk-alarm\" --minimized\n"
                          "X-GNOME-Autostart-Delay=10\n"
                          "Hidden=true\n"
                          "\n"
                          "[X-Zelk Notes]\n"
                          "Exec=/old/place/other\n"
                          "Hidden=true\n")
            << QByteArray("# started late, after the panel\n"
                          "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zelk Alarm\n"
                          "Name[de]=Zelk Wecker\n"
                          "Exec=/usr/bin/zelk-alarm --minimized\n"
                          "X-GNOME-Autostart-Delay=10\n"
                          "\n"
                          "[X-Zelk Notes]\n"
                          "Exec=/old/place/other\n"
                          "Hidden=true\n")
            << true;
        // Without Exec the entry still reads as on, since nothing in it says off. On adds the line
        // at the end of the group.
        QTest::newRow("an entry without Exec gets one") << QByteArray("[Desktop Entry]\nType=Application\nName=Z\n")
                                                        << true
                                                        << QByteArray("[Desktop Entry]\nType=Application\nName=Z\n"
                                                                      "Hidden=true\n")
                                                        << QByteArray("[Desktop Entry]\nType=Application\nName=Z\n"
                                                                      "Exec=/usr/bin/zelk-alarm --minimized\n")
                                                        << true;
        // With no [Desktop Entry] group there is nothing to hide, so off has no reason to write.
        // On can't amend such a file and writes the text of a new entry over it.
        QTest::newRow("no desktop entry at all: off leaves it, on replaces it")
            << QByteArray("just some notes\n") << false << QByteArray("just some notes\n") << Fresh << true;
    }

    void existingEntry()
    {
        QFETCH(QByteArray, initial);
        QFETCH(bool, enabled);
        QFETCH(QByteArray, afterOff);
        QFETCH(QByteArray, afterOn);
        QFETCH(bool, valid);
        const QString path = platform::AutostartFile();
        // Brings back the starting state. The file is removed first, so a row with a null initial
        // really begins without one.
        const auto start = [&] {
            QFile::remove(path);
            if (!initial.isNull())
                writeFile(path, initial);
        };

        start();
        QCOMPARE(platform::AutostartEnabled(), enabled);

        platform::SetAutostart(false, Program);
        // Existence is checked by itself because readFile gives the same empty result for a
        // missing file and an empty one, and the comparison below would accept either.
        QCOMPARE(QFile::exists(path), !afterOff.isNull());
        QCOMPARE(readFile(path), afterOff);
        // Holds for every row, including those where off left the file alone because it already
        // read as off.
        QVERIFY(!platform::AutostartEnabled());
        // Only a file that the program has changed must pass. Text left as the user had it, such
        // as "just some notes", isn't the program's to answer for.
        if (valid && !afterOff.isNull() && afterOff != initial) {
            const QString complaint = validatorComplaint(path);
            QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
        }

        // Switching on begins from the starting file again, not from the result of switching off,
        // so the two halves don't depend on each other.
        start();
        platform::SetAutostart(true, Program);
        QCOMPARE(readFile(path), afterOn);
        QVERIFY(platform::AutostartEnabled());
        // No check for a missing file is needed here, as each row expects switching on to leave
        // one.
        if (valid) {
            const QString complaint = validatorComplaint(path);
            QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
        }
    }

    void unwritableFolder()
    {
        // The autostart folder is a file: nothing can be written there.
        writeFile(m_config->filePath(QStringLiteral("autostart")), "not a folder\n");
        // Written out as try and catch, because the message is examined too and not just the type
        // of the exception.
        try {
            platform::SetAutostart(true, Program);
            QFAIL("no error raised");
        } catch (const zelk::EFCreateError &error) {
            // The message has to name the file, so that the user can tell which one could not be
            // written.
            QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("zelk-alarm.desktop")), error.what());
        }
        // After the failure the state must read as off, and asking for it must not raise an error,
        // though the entry's folder is a plain file.
        QVERIFY(!platform::AutostartEnabled());
    }
};

// Runs on QCoreApplication, so the tests need no display. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Autostart)
#include "tst_autostart.moc"
