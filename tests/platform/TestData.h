#pragma once
// Where the platform tests find their fixture files: the tests' data folder,
// compiled in, so a test also runs when started by hand; and whether a
// shared library is loaded in the test's process.

#include <QDir>
#include <QFile>
#include <QString>

// Whether a library of that name is mapped into this process.
inline bool LibraryMapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

inline QString TestDataDir(const QString &subfolder)
{
    return QDir(QStringLiteral(ZELK_TEST_DATA)).absoluteFilePath(subfolder);
}
