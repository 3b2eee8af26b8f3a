#pragma once
// The settings file as the running copy keeps it: the store read from it,
// what the file held when it was read or last written, and a watch that says
// when someone else (a text editor, a sync tool) has changed it. Editors save
// by writing a new file and renaming it over the old one, so the folder is
// watched, and the file itself for writers that write it in place.
//
// It decides nothing: the alarm clock asks it whether the file changed, has
// it read the file again, and has it write. A write over a file whose text
// changed since it was last read or written keeps that text first, beside
// the file, as "Settings.ini.conflict-YYYYMMDD-HHMMSS" (local time); the
// store then wins the file.

#include "FileStamp.h"
#include "MemIniFile.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QFileSystemWatcher;
class QTimer;

namespace core {

class SettingsFile : public QObject {
    Q_OBJECT
public:
    // How long the folder must be quiet after a change before the file is
    // looked at: an editor's save takes several steps.
    static constexpr int SettleMs = 300;

    explicit SettingsFile(QObject *parent = nullptr);
    ~SettingsFile() override;

    // The store read at start for the file of that name; a store over no file
    // when the file could not be read (it then counts as not read at all).
    void Adopt(const std::string &fileName, std::unique_ptr<zelk::TMemIniFile> store);
    zelk::TMemIniFile *Store() const { return m_store.get(); }
    // Starts and ends the watch; changedOutside is emitted only while it runs.
    void Watch();
    void StopWatching();

    // Whether the file on disk now differs from what was last read or
    // written: its text, or whether there is a file at all. A file touched
    // or written again with the same text is the same. A file that cannot
    // be read now tells nothing and counts as the same.
    bool ChangedOutside();
    // Whether the file exists now.
    bool OnDisk() const;
    // Reads the file again; the new store replaces the old one. Raises
    // EFOpenError when it cannot be read, and the old store stays.
    const zelk::TMemIniFile &Reread();
    // Writes the store to the file. When the file's text changed since it was
    // last read or written, that text is kept first, and the name of the copy
    // is returned (else an empty text). Raises EFCreateError when the copy or
    // the file cannot be written; the file is then as it was, and no copy is
    // left beside it.
    std::string Write();

signals:
    // The file changed on disk, and has been quiet for SettleMs since. Told
    // once for each new look of the file (its stamp): a change elsewhere in
    // the folder does not tell it again.
    void changedOutside();

private:
    void changeSeen();
    void settled();
    std::string keepConflict(const std::string &bytes) const;

    std::string m_fileName;
    std::unique_ptr<zelk::TMemIniFile> m_store;
    // What the file held when it was last read or written.
    zelk::FileStamp m_known;
    // The text that ChangedOutside found, for a conflict copy.
    std::optional<std::string> m_outside;
    // How the file looked when the watch last decided whether it changed;
    // the same look is not announced again.
    std::optional<zelk::FileStamp> m_decided;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle;
};

} // namespace core
