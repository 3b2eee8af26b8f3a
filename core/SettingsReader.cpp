#include "SettingsReader.h"

#include "Translate.h"

#include "Errors.h"
#include "MemIniFile.h"
#include "qzFILE.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <new>

namespace core {

namespace {

// Older than this, a save's temporary file beside the settings file is one
// that was killed halfway; a younger one may be the save of a copy that is
// just ending.
constexpr int64_t StaleSaveSeconds = 3600;

// Why the file could not be read, as the start-up report says it.
std::string readFailure(const std::string &fileName, const std::exception &error)
{
    if (const auto *open = dynamic_cast<const zelk::EFOpenError *>(&error))
        return open->Message();
    return zelk::FileOpenMessage(fileName,
                                 dynamic_cast<const std::bad_alloc *>(&error)
                                     ? zelk::translate("SettingsReader", "There is not enough memory to read it")
                                     : std::string(error.what()));
}

} // namespace

SettingsReader::SettingsReader(std::string folder, bool readOnly, std::string inPlaceCopy)
    : m_inPlaceCopy(std::move(inPlaceCopy))
    , m_headerReady(m_header.get_future())
    , m_contentReady(m_content.get_future())
    , m_thread([this, folder = std::move(folder), readOnly] { read(folder, readOnly); })
{}

SettingsReader::~SettingsReader()
{
    m_thread.join();
}

StoreHeader SettingsReader::Header()
{
    return m_headerReady.get();
}

StoreContent SettingsReader::Content()
{
    return m_contentReady.get();
}

bool SettingsReader::ContentReady() const
{
    return m_contentReady.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SettingsReader::read(const std::string &folder, bool readOnly)
{
    bool headerGiven = false;
    try {
        StoreHeader header;
        StoreContent content;
        header.FileName = qz::PathJoin(folder, "Settings.ini");
        m_fileName = header.FileName;
        if (!readOnly) {
            QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(folder))); // a failure shows at the save
            // Only the one running copy writes the file, so only it clears
            // what saves killed halfway left beside it.
            zelk::TMemIniFile::RemoveStaleSaves(header.FileName, StaleSaveSeconds);
            const zelk::TMemIniFile::Restore restore =
                zelk::TMemIniFile::RestoreInterruptedSave(header.FileName, m_inPlaceCopy);
            const std::string path = zelk::AbsolutePath(header.FileName);
            if (restore.Restored)
                header.Restored = zelk::WithArgs(
                    zelk::translate("SettingsReader",
                                    "The settings file \"%1\" was left short by a save that was cut off. Zelk Alarm "
                                    "put back the whole file as it was before that save, from the copy it had kept."),
                    {path});
            else if (!restore.Error.empty())
                header.Restored = zelk::WithArgs(
                    zelk::translate("SettingsReader",
                                    "The settings file \"%1\" was left short by a save that was cut off, and the "
                                    "copy kept before that save could not be put back (%2). The copy is \"%3\"."),
                    {path, restore.Error, zelk::AbsolutePath(m_inPlaceCopy)});
        }
        // The file is read once: first a look at the two sections the window
        // needs, which costs little however many alarms it holds, then the
        // whole store from the same bytes.
        zelk::TMemIniFile::FileContent file;
        try {
            file = zelk::TMemIniFile::ReadContent(header.FileName);
            const zelk::TMemIniFile glance(file, header.FileName, {"Application", ClockSection});
            header.Options = zelk::LoadOptions(glance);
            header.Left = glance.ReadInteger(ClockSection, "Left", header.Left);
            header.Top = glance.ReadInteger(ClockSection, "Top", header.Top);
        } catch (const std::exception &error) {
            if (readOnly)
                throw;
            // The user's alarms must not be replaced by defaults: the
            // program runs on an empty store and never writes that file.
            // Any failure of the reading counts so (memory, for one).
            header.Unreadable = true;
            header.OpenError = readFailure(header.FileName, error);
        }
        const bool unreadable = header.Unreadable;
        m_header.set_value(std::move(header));
        headerGiven = true;

        try {
            content.Store = unreadable ? std::make_unique<zelk::TMemIniFile>(std::string())
                                       : std::make_unique<zelk::TMemIniFile>(file, m_fileName);
            content.Store->SetInPlaceCopy(m_inPlaceCopy);
            file = {};
            content.Loaded = zelk::LoadSettings(*content.Store);
        } catch (const std::exception &error) {
            if (readOnly)
                throw;
            // Read, but not made into alarms (memory, for one): as above.
            content.Unreadable = true;
            content.OpenError = readFailure(m_fileName, error);
            content.Store = std::make_unique<zelk::TMemIniFile>(std::string());
            content.Loaded = zelk::LoadSettings(*content.Store);
        }
        m_content.set_value(std::move(content));
    } catch (...) {
        if (!headerGiven)
            m_header.set_exception(std::current_exception());
        m_content.set_exception(std::current_exception());
    }
}

} // namespace core
