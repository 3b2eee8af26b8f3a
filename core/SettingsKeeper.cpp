#include "SettingsKeeper.h"

#include "SettingsFile.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace core {

SettingsKeeper::SettingsKeeper(QObject *parent, std::function<void()> saveDue, std::function<void()> changedOutside)
    : m_file(new SettingsFile(parent))
    , m_saveTimer(new QTimer(parent))
{
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveDelayMs);
    QObject::connect(m_saveTimer, &QTimer::timeout, m_saveTimer, std::move(saveDue));
    QObject::connect(m_file, &SettingsFile::changedOutside, m_file, std::move(changedOutside));
}

void SettingsKeeper::OpenHeader(const StoreHeader &header)
{
    m_fileName = header.FileName;
    m_unreadable = header.Unreadable;
}

bool SettingsKeeper::OpenContent(StoreContent &content)
{
    m_file->Adopt(m_fileName, std::move(content.Store));
    if (!m_readOnly)
        m_file->Watch();
    if (content.Unreadable && !m_unreadable) {
        m_unreadable = true;
        return true;
    }
    return false;
}

bool SettingsKeeper::Opened() const
{
    return m_file->Store() != nullptr;
}

void SettingsKeeper::MarkChanged()
{
    m_unsaved = true;
    // Not restarted by a later change, so that a run of changes is written
    // within the delay of the first.
    if (Kept() && !m_stopped && !m_saveTimer->isActive())
        m_saveTimer->start();
}

bool SettingsKeeper::Save(const zelk::ApplicationOptions &options, const zelk::TAlarmList &alarms, int left, int top,
                          std::string &conflict)
{
    conflict.clear();
    if (!Opened() || !Kept())
        return false;
    // Nothing changed: the file stays as it is, also one changed by hand
    // meanwhile. A file that is gone gets the program's state back.
    if (!m_unsaved && m_file->OnDisk()) {
        m_saveTimer->stop();
        return false;
    }
    zelk::TMemIniFile &store = *m_file->Store();
    zelk::SaveSettings(store, options, alarms);
    store.WriteInteger(ClockSection, "Left", left);
    store.WriteInteger(ClockSection, "Top", top);
    // A folder removed while the program ran is made again.
    QDir().mkpath(QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_fileName))).path());
    conflict = m_file->Write();
    m_unsaved = false;
    m_saveFailed = false;
    m_saveFailures = 0;
    m_saveTimer->stop();
    m_saveTimer->setInterval(SaveDelayMs);
    return true;
}

bool SettingsKeeper::SaveFailed()
{
    ++m_saveFailures;
    if (Kept() && !m_stopped)
        m_saveTimer->start(SaveRetryDelayMs(m_saveFailures));
    return !std::exchange(m_saveFailed, true);
}

int SettingsKeeper::SaveRetryDelayMs(int failures)
{
    // A folder made writable again, or a disk with room again, is seen
    // soon; one that stays as it is is not tried every second all day.
    int delay = FirstSaveRetryMs;
    for (int i = 1; i < failures && delay < MaxSaveRetryMs; ++i)
        delay *= 2;
    return std::min(delay, MaxSaveRetryMs);
}

SettingsKeeper::Outside SettingsKeeper::ChangedOutside() const
{
    if (m_stopped || m_readOnly || !Opened())
        return Outside::Nothing;
    // Removed: the program keeps what it has, and the next save writes it.
    if (!m_file->OnDisk())
        return Outside::Nothing;
    // Both changed: the save keeps the other version and writes ours. (Over
    // a file it could not read, the program saves nothing, and takes the
    // file in as soon as it can.)
    if (m_unsaved && !m_unreadable)
        return Outside::Save;
    return Outside::TakeIn;
}

const zelk::TMemIniFile &SettingsKeeper::Reread()
{
    return m_file->Reread();
}

void SettingsKeeper::Stop()
{
    m_stopped = true;
    m_saveTimer->stop();
}

} // namespace core
