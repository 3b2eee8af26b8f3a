#include "SingleInstance.h"

#include "Translate.h"
#include "qzText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <cstdio>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a request may take to arrive, and an answer to come back.
constexpr int RequestTimeoutMs = 2000;
constexpr int AnswerTimeoutMs = 10000;
// How often a copy that was asked to quit is looked at until it lets go of
// its lock, and how long its process may take to be gone after that.
constexpr int EndPollMs = 20;
constexpr int ExitPollMs = 2;
constexpr int ExitGraceMs = 2000;

// The folder's real path: symlinks resolved in the part of it that exists,
// the rest appended as given, so that the path reads the same before and
// after the folder is made.
QString realPath(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    QString existing = absolute;
    QString rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir(canonical).filePath(rest);
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return absolute;
        rest = rest.isEmpty() ? existing.mid(slash + 1) : existing.mid(slash + 1) + u'/' + rest;
        existing.truncate(slash);
    }
}

// Why a folder may not hold the lock, or an empty text when it may: it must
// be a real folder (a symlink is not followed), this user's, and closed to
// everybody else.
QString unsafeReason(const QString &folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    if (S_ISLNK(status.st_mode))
        return qz::toQ(zelk::translate("SingleInstance", "%1 is a symbolic link")).arg(folder);
    if (!S_ISDIR(status.st_mode))
        return qz::toQ(zelk::translate("SingleInstance", "%1 is not a folder")).arg(folder);
    if (status.st_uid != ::geteuid())
        return qz::toQ(zelk::translate("SingleInstance", "%1 belongs to another user (uid %2)"))
            .arg(folder)
            .arg(status.st_uid);
    if ((status.st_mode & 077) != 0)
        return qz::toQ(zelk::translate("SingleInstance", "%1 is open to other users (mode %2)"))
            .arg(folder)
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

// Qt's runtime folder when it is safe, else our own folder in the temporary
// folder, made private; empty when neither is safe, with the reasons.
QString privateRuntimeFolder(QStringList &problems)
{
    const QString given = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (given.isEmpty()) {
        problems << qz::toQ(zelk::translate("SingleInstance", "the system names no runtime folder"));
    } else {
        const QString reason = unsafeReason(given);
        if (reason.isEmpty())
            return given;
        problems << reason;
    }
    const QString own = QDir::tempPath() + QStringLiteral("/zelk-alarm-%1").arg(::getuid());
    // mkdir makes nothing when any entry of that name exists, a symlink
    // included; the check below then judges what is there.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    const QString reason = unsafeReason(own);
    if (reason.isEmpty())
        return own;
    problems << reason;
    return {};
}

// Whether a process has ended: it is gone, or it is a zombie that its parent
// has not waited for yet (kill still reaches that one). Where the system
// has no /proc, a zombie is not told from a live process.
bool processEnded(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return true; // gone, or another user's: not a copy of ours
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the name, which stands in parentheses and may hold
    // any character, parentheses too.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && (line.at(close + 2) == 'Z' || line.at(close + 2) == 'X');
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent)
    , m_name(KeyOf(settingsFolder))
{}

SingleInstance::~SingleInstance()
{
    Release();
}

void SingleInstance::Release()
{
    if (!m_server)
        return;
    m_server->close();
    // A client whose request came while the program was ending gets no
    // answer now: it learns so at once, and reads the saved file itself.
    for (QLocalSocket *socket : m_server->findChildren<QLocalSocket *>())
        if (!socket->property("answered").toBool())
            socket->abort();
}

QString SingleInstance::LockFile() const
{
    return m_lock && m_lock->isLocked() ? m_base + QStringLiteral(".lock") : QString();
}

bool SingleInstance::runUnguarded(const QString &reason)
{
    m_lock.reset();
    m_warning = qz::toQ(zelk::translate("SingleInstance", "no safe place for the lock that keeps a second copy "
                                                          "from starting (%1); this copy runs without it"))
                    .arg(reason);
    std::fprintf(stderr, "zelk-alarm: %s\n", qPrintable(m_warning));
    return true;
}

bool SingleInstance::Claim()
{
    if (!Lock()) {
        AskToComeForward();
        return false;
    }
    Listen();
    return true;
}

bool SingleInstance::Lock()
{
    QStringList problems;
    const QString folder = privateRuntimeFolder(problems);
    if (folder.isEmpty())
        return runUnguarded(problems.join(QStringLiteral("; ")));

    m_base = folder + QStringLiteral("/zelk-alarm-") + m_name;
    m_lock = std::make_unique<QLockFile>(m_base + QStringLiteral(".lock"));
    // A lock whose process is gone counts as stale at once; a live one never does.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    // The folder cannot hold a lock (full, or read-only): run without the
    // guard rather than not at all.
    return runUnguarded(qz::toQ(zelk::translate("SingleInstance", "%1.lock cannot be made: %2"))
                            .arg(m_base, m_lock->error() == QLockFile::PermissionError
                                             ? qz::toQ(zelk::translate("SingleInstance", "permission denied"))
                                             : qz::toQ(zelk::translate("SingleInstance", "the folder refuses it"))));
}

void SingleInstance::AskToComeForward()
{
    askedToComeForward(RequestTimeoutMs);
}

bool SingleInstance::askedToComeForward(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_base + QStringLiteral(".socket"));
    if (!socket.waitForConnected(std::min(timeoutMs, RequestTimeoutMs)))
        return false;
    socket.write("activate\n");
    socket.waitForBytesWritten(timeoutMs);
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QLocalSocket::UnconnectedState && waited.elapsed() < timeoutMs && !ReadAnswer(reply)) {
        socket.waitForReadyRead(50);
        reply += socket.readAll();
    }
    reply += socket.readAll();
    return ReadAnswer(reply).has_value();
}

SingleInstance::Turn SingleInstance::AwaitTurn(int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int left = int(std::max<qint64>(0, waitMs - waited.elapsed()));
        if (askedToComeForward(std::max(left, 100)))
            return Turn::Forward;
        if (m_lock->tryLock(0))
            return Turn::Ours;
        if (m_lock->error() != QLockFile::LockFailedError) {
            runUnguarded(qz::toQ(zelk::translate("SingleInstance", "%1.lock cannot be made")).arg(m_base));
            return Turn::Ours;
        }
        if (waited.elapsed() >= waitMs)
            return Turn::Stuck;
        QThread::msleep(50);
    }
}

void SingleInstance::Listen()
{
    if (LockFile().isEmpty())
        return; // unguarded: no place for the socket either
    const QString name = m_base + QStringLiteral(".socket");
    QLocalServer::removeServer(name); // left by a copy that was killed
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    // The copy runs on without it: the lock still keeps a second copy from
    // starting, though that copy cannot bring this one forward.
    if (!m_server->listen(name))
        std::fprintf(stderr,
                     "zelk-alarm: cannot listen at %s (%s); other copies and command-line requests cannot reach "
                     "this copy\n",
                     qPrintable(name), qPrintable(m_server->errorString()));
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that says nothing for a moment is let go.
    auto *patience = new QTimer(socket);
    patience->setSingleShot(true);
    connect(patience, &QTimer::timeout, socket, [this, socket] {
        answer(socket, {2, "zelk-alarm: the request did not come in time\n"});
    });
    patience->start(RequestTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, patience] {
        if (socket->property("answered").toBool()) {
            socket->readAll();
            return;
        }
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > MaxRequest)
                answer(socket, {2, "zelk-alarm: the request is too long\n"});
            return;
        }
        patience->stop();
        const QByteArray line = socket->readLine(MaxRequest + 1);
        if (line.size() > MaxRequest || !line.endsWith('\n')) {
            answer(socket, {2, "zelk-alarm: the request is too long\n"});
            return;
        }
        const Request request = ParseRequestLine(line.chopped(1));
        if (request.kind == Request::Kind::Activate) { // a second start
            emit activationRequested();
            answer(socket, {0, {}});
            return;
        }
        if (request.kind != Request::Kind::Ask || !m_handler) {
            answer(socket, {2, "zelk-alarm: the request was not understood\n"});
            return;
        }
        answer(socket, m_handler(request.verb, request.argument));
    });
}

void SingleInstance::answer(QLocalSocket *socket, const Answer &reply)
{
    if (socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    socket->write(FrameAnswer(reply));
    // As much as the other side takes now (a short answer all of it, even
    // when the program ends next); the rest as it reads, then closed.
    socket->flush();
    socket->disconnectFromServer();
    // A client that never reads does not keep the socket for long.
    QTimer::singleShot(RequestTimeoutMs, socket, [socket] { socket->abort(); });
}

std::optional<SingleInstance::Answer> SingleInstance::Ask(const QString &settingsFolder, const QString &verb,
                                                          const QString &argument)
{
    QStringList problems;
    const QString folder = privateRuntimeFolder(problems);
    if (folder.isEmpty())
        return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(folder + QStringLiteral("/zelk-alarm-") + KeyOf(settingsFolder) + QStringLiteral(".socket"));
    if (!socket.waitForConnected(RequestTimeoutMs))
        return std::nullopt;
    socket.write(RequestLine(verb, argument));
    socket.waitForBytesWritten(RequestTimeoutMs);
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QLocalSocket::UnconnectedState && waited.elapsed() < AnswerTimeoutMs) {
        socket.waitForReadyRead(100);
        reply += socket.readAll();
    }
    reply += socket.readAll();
    const bool closed = socket.state() == QLocalSocket::UnconnectedState;
    if (reply.isEmpty())
        return closed
                   ? std::nullopt
                   : std::optional<Answer>(Answer{
                         1, qz::toQ(zelk::translate("SingleInstance", "zelk-alarm: the running copy did not answer\n"))
                                .toUtf8()});
    if (const std::optional<Answer> answer = ReadAnswer(reply))
        return answer;
    return Answer{
        2, (closed ? qz::toQ(zelk::translate("SingleInstance", "zelk-alarm: the running copy's answer was cut off\n"))
                   : qz::toQ(zelk::translate("SingleInstance",
                                             "zelk-alarm: the running copy did not finish its answer in time\n")))
               .toUtf8()};
}

QString SingleInstance::KeyOf(const QString &settingsFolder)
{
    const QByteArray key = realPath(settingsFolder).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

bool SingleInstance::AwaitEnd(const QString &settingsFolder, int waitMs)
{
    QStringList problems;
    const QString folder = privateRuntimeFolder(problems);
    if (folder.isEmpty())
        return true; // a copy here runs unguarded: it holds no lock to wait for
    QLockFile lock(folder + QStringLiteral("/zelk-alarm-") + KeyOf(settingsFolder) + QStringLiteral(".lock"));
    // The lock of a copy that was killed counts as free at once.
    lock.setStaleLockTime(0);
    qint64 holder = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.tryLock(0)) {
            lock.unlock();
            break;
        }
        // A lock that cannot be taken for any other reason (the folder
        // refuses it) is not one a copy can hold either.
        if (lock.error() != QLockFile::LockFailedError)
            break;
        // A copy started after this one ended (a start racing the quit)
        // holds the lock under another process id.
        qint64 pid = 0;
        QString hostName;
        QString appName;
        if (lock.getLockInfo(&pid, &hostName, &appName) && pid > 0) {
            if (holder == 0)
                holder = pid;
            else if (pid != holder)
                return true;
        }
        if (waited.elapsed() >= waitMs)
            return false;
        QThread::msleep(EndPollMs);
    }
    // The lock is the last thing the copy lets go of; the system then takes
    // back its memory, which for a large file is a moment more.
    QElapsedTimer exiting;
    exiting.start();
    while (holder != 0 && !processEnded(holder) && exiting.elapsed() < ExitGraceMs)
        QThread::msleep(ExitPollMs);
    return true;
}

} // namespace platform
