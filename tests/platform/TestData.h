#pragma once
// Where the platform tests find their fixture files: the tests' data folder,
// compiled in, so a test also runs when started by hand.

#include <QDir>
#include <QString>

inline QString TestDataDir(const QString &subfolder)
{
    return QDir(QStringLiteral(ZELK_TEST_DATA)).absoluteFilePath(subfolder);
}
