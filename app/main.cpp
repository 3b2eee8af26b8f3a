// Program entry. Until the clock window exists, the program opens the
// settings file, shows the preferences dialog over it, and writes the file
// back when the dialog is closed.

#include "Environment.h"
#include "ErrorReport.h"
#include "MemIniFile.h"
#include "TSettings.h"
#include "qzFILE.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelk Alarm");
    QApplication::setApplicationDisplayName("Zelk Alarm");
    platform::UseLocaleMonthNames();
    platform::InstallFontSubstitutes();

    const std::string folder = qz::PathJoin(platform::AppDataFolder(), "Corvash Software");
    platform::ForceDirectories(folder);
    const std::string fileName = qz::PathJoin(folder, "Settings.ini");
    std::unique_ptr<zelk::TMemIniFile> store;
    platform::Guard([&] { store = std::make_unique<zelk::TMemIniFile>(fileName); });
    if (!store)
        return 1; // the report said why; nothing was changed
    zelk::SettingsFile = store.get();

    auto settings = std::make_unique<forms::TSettings>();
    settings->exec();
    settings.reset(); // writes options and alarms into the store
    platform::Guard([&] { store->UpdateFile(); });
    return 0;
}
