#include "SettingsFile.h"

#include "DateTime.h"
#include "Errors.h"
#include "qzFILE.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace core {

namespace {

QString pathOf(const std::string &name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

SettingsFile::SettingsFile(QObject *parent)
    : QObject(parent)
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &SettingsFile::settled);
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::Adopt(const std::string &fileName, std::unique_ptr<zelk::TMemIniFile> store)
{
    m_fileName = fileName;
    m_store = std::move(store);
    m_known = m_store && !m_store->FileName().empty() ? m_store->Stamp() : zelk::FileStamp();
    m_outside.reset();
    m_decided.reset();
}

void SettingsFile::Watch()
{
    if (m_watcher || m_fileName.empty())
        return;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SettingsFile::changeSeen);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsFile::changeSeen);
    m_watcher->addPath(QFileInfo(pathOf(m_fileName)).absolutePath());
    changeSeen();
    m_settle->stop(); // nothing has changed yet
}

void SettingsFile::StopWatching()
{
    delete m_watcher;
    m_watcher = nullptr;
    m_settle->stop();
    m_decided.reset();
}

void SettingsFile::changeSeen()
{
    if (!m_watcher)
        return;
    // A file replaced by a rename is a new file: the watch on the old one is
    // gone with it.
    const QString file = pathOf(m_fileName);
    if (!m_watcher->files().contains(file) && QFileInfo::exists(file))
        m_watcher->addPath(file);
    m_settle->start();
}

void SettingsFile::settled()
{
    if (!m_watcher)
        return;
    // A change in the folder that left the file as it was when last looked
    // at (another file, or a conflict copy made and removed by a save that
    // failed) says nothing new about it.
    const zelk::FileStamp look = zelk::LookAt(m_fileName);
    if (m_decided && look.LooksSame(*m_decided))
        return;
    m_decided = look;
    if (ChangedOutside())
        emit changedOutside();
}

bool SettingsFile::OnDisk() const
{
    return zelk::LookAt(m_fileName).Exists;
}

bool SettingsFile::ChangedOutside()
{
    m_outside.reset();
    zelk::FileStamp now = zelk::LookAt(m_fileName);
    if (now.LooksSame(m_known))
        return false;
    if (!now.Exists)
        return m_known.Exists;
    std::optional<std::string> bytes;
    try {
        bytes = qz::ReadFileIfExists(m_fileName, zelk::TMemIniFile::MaxFileSize);
    } catch (const zelk::EFOpenError &) {
        return false; // what it holds cannot be told now; a later change shows
    }
    if (!bytes)
        return m_known.Exists;
    now.Hash = zelk::HashOf(*bytes);
    if (m_known.Exists && now.Hash == m_known.Hash) {
        m_known = now; // touched, or written again with the same text
        return false;
    }
    m_outside = std::move(bytes);
    return true;
}

const zelk::TMemIniFile &SettingsFile::Reread()
{
    auto store = std::make_unique<zelk::TMemIniFile>(m_fileName);
    if (m_store)
        store->SetInPlaceCopy(m_store->InPlaceCopy());
    m_store = std::move(store);
    m_known = m_store->Stamp();
    m_outside.reset();
    return *m_store;
}

std::string SettingsFile::Write()
{
    std::string conflict;
    if (ChangedOutside() && m_outside)
        conflict = keepConflict(*m_outside);
    try {
        m_store->UpdateFile();
    } catch (...) {
        // The file still holds the other version, so the copy keeps nothing.
        if (!conflict.empty())
            QFile::remove(pathOf(conflict));
        throw;
    }
    m_known = m_store->Stamp();
    m_outside.reset();
    return conflict;
}

std::string SettingsFile::keepConflict(const std::string &bytes) const
{
    const zelk::DateTimeParts t = zelk::DecodeDateTime(zelk::Now());
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d%02d%02d-%02d%02d%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    const std::string base = m_fileName + ".conflict-" + moment;
    // Two conflicts in one second keep both.
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        QFile copy(pathOf(name));
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (copy.exists() && n < 100)
                continue;
            throw zelk::EFCreateError(zelk::FileCreateMessage(name, copy.errorString().toStdString()));
        }
        // No more open to others than the settings file itself.
        copy.setPermissions(QFileInfo(pathOf(m_fileName)).permissions() | QFileDevice::WriteOwner |
                            QFileDevice::ReadOwner);
        // On the disk before the file is replaced: the replacing is synced,
        // and after a power cut a copy that never got there would leave the
        // other version nowhere.
        std::optional<std::string> reason;
        if (copy.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !copy.flush()) {
            reason = copy.errorString().toStdString();
        } else if (::fsync(copy.handle()) != 0) {
            reason = zelk::SystemReason(errno);
        } else {
            // The close sets its own error, or clears the one setPermissions
            // may have left.
            copy.close();
            if (copy.error() != QFileDevice::NoError)
                reason = copy.errorString().toStdString();
        }
        if (reason) {
            copy.remove();
            throw zelk::EFCreateError(zelk::FileCreateMessage(name, *reason));
        }
        return name;
    }
}

} // namespace core
