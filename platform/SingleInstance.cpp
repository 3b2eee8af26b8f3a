#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a request may take to arrive, and an answer to come back.
constexpr int RequestTimeoutMs = 2000;
constexpr int AnswerTimeoutMs = 10000;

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
        return QStringLiteral("%1 is a symbolic link").arg(folder);
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user (uid %2)").arg(folder).arg(status.st_uid);
    if ((status.st_mode & 077) != 0)
        return QStringLiteral("%1 is open to other users (mode %2)")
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
        problems << QStringLiteral("the system names no runtime folder");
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

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent)
{
    const QByteArray key = realPath(settingsFolder).toUtf8();
    m_name = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

SingleInstance::~SingleInstance()
{
    Release();
}

void SingleInstance::Release()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::LockFile() const
{
    return m_lock && m_lock->isLocked() ? m_base + QStringLiteral(".lock") : QString();
}

bool SingleInstance::runUnguarded(const QString &reason)
{
    m_lock.reset();
    m_warning = QStringLiteral("no safe place for the lock that keeps a second copy from starting (%1); "
                               "this copy runs without it")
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
    return runUnguarded(QStringLiteral("%1.lock cannot be made: %2")
                            .arg(m_base, m_lock->error() == QLockFile::PermissionError
                                             ? QStringLiteral("permission denied")
                                             : QStringLiteral("the folder refuses it")));
}

void SingleInstance::AskToComeForward()
{
    QLocalSocket socket;
    socket.connectToServer(m_base + QStringLiteral(".socket"));
    if (socket.waitForConnected(2000)) {
        socket.write("activate\n");
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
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
    m_server->listen(name);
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
        const QByteArray text = line.chopped(1);
        if (text == "activate") { // a second start
            emit activationRequested();
            answer(socket, {0, {}});
            return;
        }
        // "request VERB[ ARGUMENT]", printable UTF-8 only.
        const QString request = QString::fromUtf8(text);
        const bool printable =
            request.toUtf8() == text && std::none_of(request.begin(), request.end(), [](QChar c) { return c < u' '; });
        const QStringList words = request.split(u' ');
        if (!printable || words.size() < 2 || words.size() > 3 || words[0] != QLatin1String("request") ||
            words[1].isEmpty() || !m_handler) {
            answer(socket, {2, "zelk-alarm: the request was not understood\n"});
            return;
        }
        answer(socket, m_handler(words[1], words.value(2)));
    });
}

void SingleInstance::answer(QLocalSocket *socket, const Answer &reply)
{
    if (socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    socket->write(QByteArray::number(reply.status) + '\n' + reply.output);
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
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(realPath(settingsFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    QLocalSocket socket;
    socket.connectToServer(folder + QStringLiteral("/zelk-alarm-") + name + QStringLiteral(".socket"));
    if (!socket.waitForConnected(RequestTimeoutMs))
        return std::nullopt;
    QString request = QStringLiteral("request ") + verb;
    if (!argument.isEmpty())
        request += u' ' + argument;
    socket.write(request.toUtf8() + '\n');
    socket.waitForBytesWritten(RequestTimeoutMs);
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QLocalSocket::UnconnectedState && waited.elapsed() < AnswerTimeoutMs) {
        socket.waitForReadyRead(100);
        reply += socket.readAll();
    }
    reply += socket.readAll();
    const qsizetype end = reply.indexOf('\n');
    bool number = false;
    const int status = end > 0 ? reply.left(end).toInt(&number) : 0;
    if (!number)
        return Answer{1, "zelk-alarm: the running copy did not answer\n"};
    return Answer{status, reply.mid(end + 1)};
}

} // namespace platform
