#pragma once
// Reads the settings file on a thread of its own, in two steps, so that the
// first window need not wait for every alarm: first what the window needs
// (the options and its place), then the alarms. With ten thousand alarms
// the file takes a good part of a second to read; the program shows its
// window meanwhile.
//
// The store is read by the reader's thread alone until the second step is
// taken; then it belongs to whoever took it.

#include "ApplicationOptions.h"
#include "MemIniFile.h"
#include "StoredSettings.h"

#include <future>
#include <memory>
#include <string>
#include <thread>

namespace core {

// The clock window's section, and where the window stands on a first run.
inline constexpr char ClockSection[] = "Clock";
inline constexpr int DesignLeft = 551;
inline constexpr int DesignTop = 459;

// What the window needs first.
struct StoreHeader {
    std::string FileName;
    // The file exists but could not be read: the program runs on defaults
    // and never writes it. OpenError says why.
    bool Unreadable = false;
    std::string OpenError;
    zelk::ApplicationOptions Options;
    int Left = DesignLeft;
    int Top = DesignTop;
    // Said about the file before it was read (a save cut off, put right),
    // for the start-up report; empty when there is nothing to say.
    std::string Restored;
};

// The rest: the store itself and the alarms it holds.
struct StoreContent {
    std::unique_ptr<zelk::TMemIniFile> Store;
    zelk::LoadedSettings Loaded;
    // The file could be looked at for the header, but not read whole.
    bool Unreadable = false;
    std::string OpenError;
};

class SettingsReader {
public:
    // Starts reading Settings.ini of the folder; with readOnly the folder is
    // not made (and nothing beside the file is cleared up). Without it, what
    // old saves killed halfway left beside the file is removed, and a save
    // in place that was cut off is put right from the copy it kept
    // (inPlaceCopy, where the store's saves keep one; see
    // TMemIniFile::SetInPlaceCopy).
    SettingsReader(std::string folder, bool readOnly, std::string inPlaceCopy = std::string());
    ~SettingsReader();
    SettingsReader(const SettingsReader &) = delete;
    SettingsReader &operator=(const SettingsReader &) = delete;

    // Each waits for its step and may be taken once, the header first. A
    // file that cannot be read (for whatever reason: its permissions, its
    // size, the memory it needs) makes the step Unreadable; only a reader
    // with readOnly raises the error here.
    StoreHeader Header();
    StoreContent Content();
    // The second step is done (Content will not wait).
    bool ContentReady() const;

private:
    void read(const std::string &folder, bool readOnly);

    std::string m_fileName;
    std::string m_inPlaceCopy;
    std::promise<StoreHeader> m_header;
    std::promise<StoreContent> m_content;
    std::future<StoreHeader> m_headerReady;
    std::future<StoreContent> m_contentReady;
    std::thread m_thread;
};

} // namespace core
