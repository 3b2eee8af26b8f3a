// One running copy per settings folder: where the lock goes when the
// runtime folders are safe, unsafe or missing, and which settings folders
// count as the same.
//
// Each case builds its own temporary folder and points XDG_RUNTIME_DIR and
// TMPDIR into it, so Qt's runtime folder ($XDG_RUNTIME_DIR, else
// $TMPDIR/runtime-USER) and the program's own one ($TMPDIR/zelk-alarm-UID)
// are all made by the case. Folders of another user need root (chown); those
// cases skip otherwise.

#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::SingleInstance;

namespace {

// A row of lockFolder gives one of these for each of the three candidate folders, and prepare()
// turns it into a real entry on disk.
enum class Folder {
    Unset,   // only for XDG_RUNTIME_DIR: the variable is not set
    Absent,  // nothing of that name
    Private, // this user's, mode 0700
    Open,    // this user's, mode 0777
    Symlink, // a symlink to a private folder of this user's
    Foreign, // another user's, mode 0777 (needs root)
    File,    // a plain file
};

// Where a row expects the lock file. Nowhere does not mean refusal: Claim() still succeeds, but
// LockFile() is empty and Warning() names the folder that was rejected.
enum class Lock { InRuntimeDir, InQtDefault, InOwnFolder, Nowhere };

constexpr uid_t OtherUser = 65534; // nobody

// Supplies the USER part of runtime-USER. It goes by the effective user, and a user without a
// passwd entry, as can happen in a container, gets the number instead.
QString userName()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    // lstat() looks at a symlink itself and not at its target, so replacing the link would show. A
    // path that cannot be examined gives 0.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky:
    // 040700 for a private folder becomes 0700.
    return status.st_mode & 07777;
}

bool makeFolder(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    // mkdir() applies the umask and chmod() does not. With a umask of 022, asking mkdir() for 0777
    // would give 0755 and the Open case would not be open. An entry that already exists makes this
    // return false.
    return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Puts the given kind of entry at path; false (with a skip) when it cannot.
bool prepare(const QString &path, Folder kind)
{
    switch (kind) {
    // Nothing has to be made for these two, which counts as success. The difference between them
    // is settled in lockFolder, which removes the variable for Unset.
    case Folder::Unset:
    case Folder::Absent:
        return true;
    case Folder::Private:
        return makeFolder(path, 0700);
    case Folder::Open:
        return makeFolder(path, 0777);
    case Folder::Symlink:
        // The target is private and owned by this user, so the link itself is the one thing that
        // can make the folder unacceptable.
        return makeFolder(path + QStringLiteral(".target"), 0700) &&
               QFile::link(path + QStringLiteral(".target"), path);
    case Folder::Foreign:
        // The mode stays 0777, so this user could write there. What has to rule the folder out is
        // its owner, or the mode, and not a failed write.
        return makeFolder(path, 0777) && ::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser) == 0;
    case Folder::File: {
        // Opening for writing creates an empty file, which the destructor closes.
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    }
    // The enumerators all return inside the switch; this line is for a value outside the
    // enumeration.
    return false;
}

bool needsRoot(std::initializer_list<Folder> kinds)
{
    return std::find(kinds.begin(), kinds.end(), Folder::Foreign) != kinds.end();
}

} // namespace

// The test data table stores its cells as QVariant, so addColumn and QFETCH need both enumerations
// declared as metatypes. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(Lock)

class tst_SingleInstance : public QObject {
    Q_OBJECT

    QByteArray m_savedRuntimeDir;
    QByteArray m_savedTmpDir;
    // qgetenv() returns an empty array both for a variable that is unset and for one that is set
    // but empty. These flags keep the two apart, so cleanup() can restore exactly what was there.
    bool m_hadRuntimeDir = false;
    bool m_hadTmpDir = false;

private slots:
    // Qt Test calls init() before and cleanup() after each test row, also when the row failed.
    void init()
    {
        m_hadRuntimeDir = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_savedRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        m_hadTmpDir = qEnvironmentVariableIsSet("TMPDIR");
        m_savedTmpDir = qgetenv("TMPDIR");
    }

    // The environment belongs to the whole process. If TMPDIR still pointed into the deleted
    // folder of the last row, the next QTemporaryDir, which is created under it, could not be
    // made.
    void cleanup()
    {
        if (m_hadRuntimeDir)
            qputenv("XDG_RUNTIME_DIR", m_savedRuntimeDir);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        if (m_hadTmpDir)
            qputenv("TMPDIR", m_savedTmpDir);
        else
            qunsetenv("TMPDIR");
    }

    // The rows spell out an order of preference: XDG_RUNTIME_DIR if it is private, Qt's default if
    // the variable is unset and that folder is private, then the program's own folder, and in the
    // end no lock at all.
    void lockFolder_data()
    {
        QTest::addColumn<Folder>("runtimeDir"); // $XDG_RUNTIME_DIR
        QTest::addColumn<Folder>("qtDefault");  // $TMPDIR/runtime-USER
        QTest::addColumn<Folder>("ownFolder");  // $TMPDIR/zelk-alarm-UID
        QTest::addColumn<Lock>("lock");

        using F = Folder;
        QTest::newRow("a private XDG_RUNTIME_DIR holds the lock")
            << F::Private << F::Absent << F::Absent << Lock::InRuntimeDir;
        // The own folder is absent here, so the program has to create it; the mode check at the
        // end of the test then requires 0700.
        QTest::newRow("XDG_RUNTIME_DIR open to all: our own folder, made private")
            << F::Open << F::Open << F::Absent << Lock::InOwnFolder;
        QTest::newRow("XDG_RUNTIME_DIR a symlink: our own folder")
            << F::Symlink << F::Open << F::Absent << Lock::InOwnFolder;
        QTest::newRow("XDG_RUNTIME_DIR another user's: our own folder")
            << F::Foreign << F::Foreign << F::Absent << Lock::InOwnFolder;
        QTest::newRow("XDG_RUNTIME_DIR a file: our own folder")
            << F::File << F::Open << F::Absent << Lock::InOwnFolder;
        QTest::newRow("no XDG_RUNTIME_DIR: Qt's private default holds the lock")
            << F::Unset << F::Private << F::Absent << Lock::InQtDefault;
        QTest::newRow("no XDG_RUNTIME_DIR, Qt's default made by another user: our own folder")
            << F::Unset << F::Foreign << F::Absent << Lock::InOwnFolder;
        QTest::newRow("no XDG_RUNTIME_DIR, Qt's default a symlink: our own folder")
            << F::Unset << F::Symlink << F::Absent << Lock::InOwnFolder;
        QTest::newRow("our own folder from an earlier start is used again")
            << F::Unset << F::Open << F::Private << Lock::InOwnFolder;
        // A folder that is already there with the wrong mode is not repaired. Others may have put
        // files into it while it was open, so it is rejected and left alone.
        QTest::newRow("our own folder open to all: unguarded, with a warning")
            << F::Unset << F::Open << F::Open << Lock::Nowhere;
        QTest::newRow("our own folder another user's: unguarded, with a warning")
            << F::Unset << F::Foreign << F::Foreign << Lock::Nowhere;
        QTest::newRow("our own folder a symlink to a private folder: unguarded, with a warning")
            << F::Unset << F::Open << F::Symlink << Lock::Nowhere;
        QTest::newRow("our own folder a file: unguarded, with a warning")
            << F::Unset << F::Open << F::File << Lock::Nowhere;
    }

    void lockFolder()
    {
        QFETCH(Folder, runtimeDir);
        QFETCH(Folder, qtDefault);
        QFETCH(Folder, ownFolder);
        QFETCH(Lock, lock);
        // The check comes before anything is created, because chown() to another user fails
        // without root and prepare() would then report a failure instead of a skip.
        if (needsRoot({runtimeDir, qtDefault, ownFolder}) && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");

        // This has to come before TMPDIR is changed, since QTemporaryDir picks its place from that
        // variable.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString tmp = base.filePath(QStringLiteral("tmp"));
        const QString runtimePath = base.filePath(QStringLiteral("xdg-runtime"));
        const QString qtDefaultPath = tmp + QStringLiteral("/runtime-") + userName();
        const QString ownPath = tmp + QStringLiteral("/zelk-alarm-%1").arg(::getuid());
        // mkdir() makes a single level, so the parent of the runtime-USER and zelk-alarm-UID
        // entries must exist before prepare() is called for them.
        QVERIFY(QDir().mkpath(tmp));
        QVERIFY(prepare(runtimePath, runtimeDir));
        QVERIFY(prepare(qtDefaultPath, qtDefault));
        QVERIFY(prepare(ownPath, ownFolder));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        if (runtimeDir == Folder::Unset)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
        // Taken after prepare() and before Claim(), so that a later difference can only have come
        // up while the instance was at work.
        const mode_t ownModeBefore = modeOf(ownPath);

        SingleInstance instance(base.filePath(QStringLiteral("config/Corvash Software")));
        QVERIFY2(instance.Claim(), "a copy without a safe folder must still run");

        if (lock == Lock::Nowhere) {
            QVERIFY2(instance.LockFile().isEmpty(), qPrintable(instance.LockFile()));
            QVERIFY2(instance.Warning().contains(ownPath), qPrintable(instance.Warning()));
            // What was there is left as it was: not made private, not filled.
            QCOMPARE(modeOf(ownPath), ownModeBefore);
            // Only these two kinds are checked for content; a plain file, for one, has no entries
            // to list.
            if (ownFolder == Folder::Open || ownFolder == Folder::Foreign)
                QVERIFY(QDir(ownPath).isEmpty());
            return;
        }
        const QString expected = lock == Lock::InRuntimeDir  ? runtimePath
                                 : lock == Lock::InQtDefault ? qtDefaultPath
                                                             : ownPath;
        QVERIFY2(instance.Warning().isEmpty(), qPrintable(instance.Warning()));
        // absolutePath() does not resolve symlinks, so the lock has to be reported under the very
        // path the test built.
        QCOMPARE(QFileInfo(instance.LockFile()).absolutePath(), expected);
        QVERIFY(QFileInfo::exists(instance.LockFile()));
        QCOMPARE(modeOf(expected), mode_t(0700));
    }

    // Two copies whose settings folders are one folder reached by two paths
    // share the lock; another folder has a lock of its own.
    void sameSettingsFolder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("sameLock");

        // config-link is a symlink to config; "missing" is never made.
        QTest::newRow("the same path") << "config/app" << "config/app" << true;
        QTest::newRow("through a symlinked configuration folder") << "config/app" << "config-link/app" << true;
        // Qt's canonical path of something that does not exist is empty, so resolving the full
        // path is not enough here. The two spellings can match only if the existing part,
        // config-link, is resolved and the missing name added to it.
        QTest::newRow("through a symlink, the settings folder not made yet")
            << "config/missing" << "config-link/missing" << true;
        // QTemporaryDir::filePath() leaves dot-dot parts in place, so the instance really receives
        // this spelling.
        QTest::newRow("a dot-dot spelling") << "config/app" << "config/../config/app" << true;
        // The counterpart to the rows above: a single lock for every settings folder would pass
        // those and fail here.
        QTest::newRow("another folder") << "config/app" << "config/other" << false;
    }

    void sameSettingsFolder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, sameLock);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(makeFolder(runtime, 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("config/app"))));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("config/other"))));
        QVERIFY(QFile::link(base.filePath(QStringLiteral("config")), base.filePath(QStringLiteral("config-link"))));

        SingleInstance one(base.filePath(first));
        QVERIFY(one.Claim());
        QVERIFY(!one.LockFile().isEmpty());
        SingleInstance two(base.filePath(second));
        QCOMPARE(!two.Claim(), sameLock);
        // The snoozes each copy keeps go by the same name.
        QCOMPARE(SingleInstance::KeyOf(base.filePath(first)) == SingleInstance::KeyOf(base.filePath(second)), sameLock);
    }

    // What comes in over the running copy's socket: a request in its form
    // reaches the handler and its answer goes back; anything else gets an
    // error and reaches nothing. Every answer ends with its zero byte.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("handled"); // verb|argument, empty: not handled

        // On the wire an answer is a line with the status followed by the output. Refused requests
        // carry status 2 and a message, while the handler below answers with 0.
        const QByteArray notUnderstood = "2\nzelk-alarm: the request was not understood\n";
        const QByteArray tooLong = "2\nzelk-alarm: the request is too long\n";
        QTest::newRow("a request") << QByteArray("request next json\n") << QByteArray("0\nnext:json\n")
                                   << "next|json";
        QTest::newRow("without an argument") << QByteArray("request reset\n") << QByteArray("0\nreset:\n")
                                             << "reset|";
        // The limit counts the whole line: "request " takes 8 bytes and the line end 1, so a verb
        // of MaxRequest - 9 letters makes exactly MaxRequest bytes. One letter more, in the next
        // row, is refused.
        QTest::newRow("the longest line") << "request " + QByteArray(SingleInstance::MaxRequest - 9, 'a') + "\n"
                                          << "0\n" + QByteArray(SingleInstance::MaxRequest - 9, 'a') + ":\n"
                                          << QString(SingleInstance::MaxRequest - 9, 'a') + "|";
        QTest::newRow("one byte too long") << "request " + QByteArray(SingleInstance::MaxRequest - 8, 'a') + "\n"
                                           << tooLong << "";
        // The refusal must not wait for a line end, because none ever comes.
        QTest::newRow("a flood without a line end") << QByteArray(100000, 'x') << tooLong << "";
        QTest::newRow("no verb") << QByteArray("request\n") << notUnderstood << "";
        QTest::newRow("another form") << QByteArray("GET / HTTP/1.0\n") << notUnderstood << "";
        QTest::newRow("too many words") << QByteArray("request next json now\n") << notUnderstood << "";
        QTest::newRow("a control character") << QByteArray("request next\x01\n") << notUnderstood << "";
        // In UTF-8 the byte 0xE9 opens a three-byte sequence, which the x after it cannot
        // continue. In the literal, that x also ends the hex escape, as it is not a hex digit.
        QTest::newRow("not UTF-8") << QByteArray("request n\xe9xt\n") << notUnderstood << "";
        // Nothing is sent, so the running copy has to give up by itself, and do so within the 5
        // seconds the test waits for the connection to close.
        QTest::newRow("silence") << QByteArray() << QByteArray("2\nzelk-alarm: the request did not come in time\n")
                                 << "";
    }

    void requests()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        QFETCH(QString, handled);

        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(makeFolder(runtime, 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        SingleInstance running(base.filePath(QStringLiteral("config")));
        QVERIFY(running.Claim());
        QStringList calls;
        running.SetRequestHandler([&calls](const QString &verb, const QString &argument) {
            calls << verb + '|' + argument;
            return SingleInstance::Answer{0, (verb + ':' + argument + '\n').toUtf8()};
        });

        QLocalSocket client;
        client.connectToServer(running.LockFile().replace(QStringLiteral(".lock"), QStringLiteral(".socket")));
        QVERIFY(client.waitForConnected(2000));
        client.write(sent);
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll(),
                                  client.state() == QLocalSocket::UnconnectedState),
                                 5000);
        received += client.readAll();
        QCOMPARE(received, answer + QByteArray(1, '\0'));
        QCOMPARE(calls, handled.isEmpty() ? QStringList() : QStringList{handled});
    }

    // Ask, as a second program does, while this one serves in its event loop.
    void askGetsTheAnswerOrSaysNoneRuns()
    {
        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(makeFolder(runtime, 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString settings = base.filePath(QStringLiteral("config"));
        // With no copy running, Ask() returns an empty optional, which is distinct from an answer
        // with a failing status.
        QVERIFY(!SingleInstance::Ask(settings, QStringLiteral("next")));

        SingleInstance running(settings);
        QVERIFY(running.Claim());
        running.SetRequestHandler([](const QString &verb, const QString &argument) {
            // The status is not 0 and the output has no line end, so the checks below show that
            // both come back unchanged.
            return SingleInstance::Answer{1, (verb + '/' + argument).toUtf8()};
        });
        std::optional<SingleInstance::Answer> answer;
        // Polled by this thread while the other one sets it, hence atomic. The answer itself is a
        // plain object and is read after join().
        std::atomic<bool> answered = false;
        // Ask() waits for its answer, and the running copy can give one only while this thread's
        // event loop turns. Called directly from here it would block the very loop it depends on.
        std::thread asking([&] {
            answer = SingleInstance::Ask(settings, QStringLiteral("snooze"), "15");
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        // join() makes the other thread's write to answer visible here before it is read.
        asking.join();
        QVERIFY(answer.has_value());
        QCOMPARE(answer->status, 1);
        QCOMPARE(answer->output, QByteArray("snooze/15"));
    }

    // What Ask makes of what comes back: a whole answer is the answer; one
    // cut off on its way (the other side ended, or gave up on a slow
    // reader) says so, and is never taken for a whole one; a copy that
    // closes without a word is ending, and the caller reads the file.
    void askTellsACutAnswer_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");

        const QByteArray cut = "zelk-alarm: the running copy's answer was cut off\n";
        QTest::newRow("a whole answer") << QByteArray("0\nhello\n\0", 9) << true << 0 << QByteArray("hello\n");
        QTest::newRow("a whole answer with nothing to print") << QByteArray("1\n\0", 3) << true << 1 << QByteArray();
        QTest::newRow("cut off in its text") << QByteArray("0\n2025-06-02T08:00:00\t36") << true << 2 << cut;
        QTest::newRow("cut off after its status") << QByteArray("0\n") << true << 2 << cut;
        QTest::newRow("a large answer cut off")
            << "0\n" + QByteArray(1 << 20, 'a') << true << 2 << cut;
        QTest::newRow("not an answer") << QByteArray("hello\0", 6) << true << 2 << cut;
        QTest::newRow("closed without a word: the copy is ending") << QByteArray() << false << 0 << QByteArray();
    }

    void askTellsACutAnswer()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, answered);
        QFETCH(int, status);
        QFETCH(QByteArray, output);

        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(makeFolder(runtime, 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString settings = base.filePath(QStringLiteral("config"));
        // The lock is this test's; in place of the program, a server that
        // sends what the row says and closes.
        SingleInstance holder(settings);
        QVERIFY(holder.Lock());
        QLocalServer server;
        QVERIFY(server.listen(holder.LockFile().replace(QStringLiteral(".lock"), QStringLiteral(".socket"))));
        QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, sent] {
            QLocalSocket *socket = server.nextPendingConnection();
            socket->waitForReadyRead(2000);
            socket->write(sent);
            socket->flush();
            while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(2000)) {
            }
            socket->abort();
        });
        std::optional<SingleInstance::Answer> answer;
        std::atomic<bool> done = false;
        std::thread asking([&] {
            answer = SingleInstance::Ask(settings, QStringLiteral("next"));
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        asking.join();
        QCOMPARE(answer.has_value(), answered);
        if (answer) {
            QCOMPARE(answer->status, status);
            QCOMPARE(answer->output, output);
        }
    }

    // A second start: a running copy that answers comes forward; a copy
    // that holds the lock but is going away (it saves, answering nothing,
    // then closes its socket and ends) is waited for, and the start runs in
    // its place; a copy that neither answers nor ends is given up on.
    void aSecondStartWaitsForACopyThatIsEnding_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("turn");
        QTest::newRow("the running copy answers") << "answers" << int(SingleInstance::Turn::Forward);
        QTest::newRow("the copy is saving and then ends") << "ending" << int(SingleInstance::Turn::Ours);
        QTest::newRow("the copy has closed its socket and then ends") << "closed" << int(SingleInstance::Turn::Ours);
        QTest::newRow("the copy neither answers nor ends") << "stuck" << int(SingleInstance::Turn::Stuck);
    }

    void aSecondStartWaitsForACopyThatIsEnding()
    {
        QFETCH(QString, holder);
        QFETCH(int, turn);

        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(makeFolder(runtime, 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString settings = base.filePath(QStringLiteral("config"));
        auto running = std::make_unique<SingleInstance>(settings);
        QVERIFY(running->Lock());
        if (holder != "stuck")
            running->Listen();
        if (holder == "closed")
            running->Release();

        SingleInstance second(settings);
        QVERIFY(!second.Lock());
        std::atomic<int> result = -1;
        std::thread starting([&] { result = int(second.AwaitTurn(holder == "stuck" ? 600 : 10000)); });
        if (holder == "ending" || holder == "closed") {
            // The save: the event loop does not run, the socket stays open.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            running->Release();
            running.reset();
        }
        QTRY_VERIFY_WITH_TIMEOUT(result != -1, 15000);
        starting.join();
        QCOMPARE(result.load(), turn);
        if (turn == int(SingleInstance::Turn::Ours))
            QVERIFY(!second.LockFile().isEmpty());
    }
};

// The core application object is enough: the tests need an event loop for sockets and timeouts but
// no display.
QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
