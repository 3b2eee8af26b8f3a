#pragma once
// Where the platform tests find their fixture files: $ZELK_TEST_DATA, or the
// folder the build compiled in, so a test also runs when started by hand.

#include <QDir>
#include <QString>

inline QString TestDataDir(const QString &subfolder)
{
    QString root = qEnvironmentVariable("ZELK_TEST_DATA");
#ifdef ZELK_TEST_DATA_DIR
    if (root.isEmpty())
        root = QStringLiteral(ZELK_TEST_DATA_DIR);
#endif
    return QDir(root).absoluteFilePath(subfolder);
}
