#pragma once
// Keeps the settings file: the store read at start, whether what the file
// holds changed and is not written yet, saving it soon after a change, and
// what to do when someone else changed it (SettingsFile watches it). Every
// change that the file holds is written within about a second, atomically,
// by the same sequence the exit save runs; nothing is written while nothing
// changes. A file that could not be read is never written, and neither is
// one opened read-only (the command line's, when no copy runs). A save that
// fails is tried again by itself: soon at first, then less often, never more
// than a minute apart.
//
// It writes what it is given (the options, the alarms, the window's place)
// and tells what happened; the alarm clock reports and the views follow.

#include "ApplicationOptions.h"
#include "SettingsReader.h"
#include "TAlarmList.h"

#include <functional>
#include <string>

class QObject;
class QTimer;

namespace core {

class SettingsFile;

class SettingsKeeper {
public:
    // How long after a change the file is written.
    static constexpr int SaveDelayMs = 1000;
    // After a failed save, the next try: FirstSaveRetryMs after the first
    // failure, twice as long after each further one, at most MaxSaveRetryMs.
    static constexpr int FirstSaveRetryMs = 2000;
    static constexpr int MaxSaveRetryMs = 60000;
    static int SaveRetryDelayMs(int failures);

    // The timer and the watch live under the parent; saveDue runs when a
    // change is to be written, changedOutside when someone else changed
    // the file.
    SettingsKeeper(QObject *parent, std::function<void()> saveDue, std::function<void()> changedOutside);

    // What the header said: the file's name, and whether it could be read.
    void OpenHeader(const StoreHeader &header);
    // The store itself; watched unless the file is opened read-only. A
    // file that could be looked at but not read whole is unreadable too.
    // Returns whether it became unreadable here.
    bool OpenContent(StoreContent &content);
    void SetReadOnly() { m_readOnly = true; }

    bool Opened() const;
    const std::string &FileName() const { return m_fileName; }
    // The file could not be read (at start, or when it was read again).
    bool Unreadable() const { return m_unreadable; }
    void SetUnreadable(bool unreadable) { m_unreadable = unreadable; }
    bool ReadOnly() const { return m_readOnly; }
    // The file is kept (written when something changes) at all.
    bool Kept() const { return !m_readOnly && !m_unreadable; }
    // Something the file holds changed and is not written yet.
    bool Unsaved() const { return m_unsaved; }

    // Something the file holds changed: it is written within SaveDelayMs
    // of the first of a run of changes (none while stopped).
    void MarkChanged();
    // Writes the options, the alarms and the window's place when they
    // changed, or when the file is gone. Returns whether it wrote; conflict
    // then names the copy of another program's version kept beside the
    // file (empty when there was none). Raises EFCreateError when the file
    // cannot be written; the changes stay unsaved.
    bool Save(const zelk::ApplicationOptions &options, const zelk::TAlarmList &alarms, int left, int top,
              std::string &conflict);
    // A save failed: it is tried again by itself (unless stopped), after a
    // delay that grows with each failure. Returns true for the first failure
    // since a save succeeded, which alone is reported.
    bool SaveFailed();

    // What a change by someone else calls for.
    enum class Outside {
        Nothing, // stopped, read-only, not open, or the file is gone (the next save writes it)
        Save,    // changes of our own are unsaved: ours win, the other version is kept beside
        TakeIn,  // the new file is read in as a start would read it
    };
    Outside ChangedOutside() const;
    // Reads the file again. Raises EFOpenError when it cannot be read.
    const zelk::TMemIniFile &Reread();

    // No save and no outside change is told any more, until Resume.
    void Stop();
    void Resume() { m_stopped = false; }

private:
    SettingsFile *m_file;
    QTimer *m_saveTimer;
    std::string m_fileName;
    bool m_unreadable = false;
    bool m_readOnly = false;
    bool m_unsaved = false;
    bool m_saveFailed = false;
    // Failed saves since the last one that succeeded.
    int m_saveFailures = 0;
    bool m_stopped = false;
};

} // namespace core
