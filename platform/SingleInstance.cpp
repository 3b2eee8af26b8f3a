#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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
    QStringList problems;
    const QString folder = privateRuntimeFolder(problems);
    if (folder.isEmpty())
        return runUnguarded(problems.join(QStringLiteral("; ")));

    m_base = folder + QStringLiteral("/zelk-alarm-") + m_name;
    m_lock = std::make_unique<QLockFile>(m_base + QStringLiteral(".lock"));
    // A lock whose process is gone counts as stale at once; a live one never does.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            QLocalSocket socket;
            socket.connectToServer(m_base + QStringLiteral(".socket"));
            if (socket.waitForConnected(2000)) {
                socket.write("activate\n");
                socket.waitForBytesWritten(2000);
                socket.disconnectFromServer();
            }
            return false;
        }
        // The folder cannot hold a lock (full, or read-only): run without
        // the guard rather than not at all.
        return runUnguarded(QStringLiteral("%1.lock cannot be made: %2")
                                .arg(m_base, m_lock->error() == QLockFile::PermissionError
                                                 ? QStringLiteral("permission denied")
                                                 : QStringLiteral("the folder refuses it")));
    }

    const QString name = m_base + QStringLiteral(".socket");
    QLocalServer::removeServer(name); // left by a copy that was killed
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("activate"))
                    emit activationRequested();
            });
        }
    });
    m_server->listen(name);
    return true;
}

} // namespace platform
