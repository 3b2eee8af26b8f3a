#include "SettingsReader.h"

#include "Errors.h"
#include "MemIniFile.h"
#include "qzFILE.h"

#include <QDir>
#include <QString>

#include <chrono>

namespace core {

SettingsReader::SettingsReader(std::string folder, bool readOnly)
    : m_headerReady(m_header.get_future())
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
        if (!readOnly)
            QDir().mkpath(QString::fromUtf8(folder.data(), qsizetype(folder.size()))); // a failure shows at the save
        // First a look at the two sections the window needs, which costs
        // next to nothing however many alarms the file holds.
        try {
            const zelk::TMemIniFile glance(header.FileName, {"Application", ClockSection});
            header.Options = zelk::LoadOptions(glance);
            header.Left = glance.ReadInteger(ClockSection, "Left", header.Left);
            header.Top = glance.ReadInteger(ClockSection, "Top", header.Top);
        } catch (const zelk::EFOpenError &error) {
            if (readOnly)
                throw;
            // The user's alarms must not be replaced by defaults: the
            // program runs on an empty store and never writes that file.
            header.Unreadable = true;
            header.OpenError = error.Message();
        }
        const bool unreadable = header.Unreadable;
        m_header.set_value(std::move(header));
        headerGiven = true;

        try {
            content.Store = std::make_unique<zelk::TMemIniFile>(unreadable ? std::string() : m_fileName);
        } catch (const zelk::EFOpenError &error) {
            if (readOnly)
                throw;
            // Read a moment ago, and not now (changed meanwhile): as above.
            content.Unreadable = true;
            content.OpenError = error.Message();
            content.Store = std::make_unique<zelk::TMemIniFile>(std::string());
        }
        content.Loaded = zelk::LoadSettings(*content.Store);
        m_content.set_value(std::move(content));
    } catch (...) {
        if (!headerGiven)
            m_header.set_exception(std::current_exception());
        m_content.set_exception(std::current_exception());
    }
}

} // namespace core
