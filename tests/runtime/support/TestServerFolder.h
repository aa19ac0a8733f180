#pragma once

#include "core/ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Writes a file whole; false when that could not be done.
inline bool WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Makes `folder` the program folder, with the test server as its default
// core (server/start.jar) and the EULA accepted. False when something could
// not be put in place.
inline bool UseTestServerFolder(const QString& folder)
{
    testing::setProgramFolder(folder);
    return QDir().mkpath(ServerFolder())
        && QFile::copy(QStringLiteral(TEST_SERVER_JAR), ServerFolder() + QStringLiteral("start.jar"))
        && WriteTestFile(ServerFolder() + QStringLiteral("eula.txt"), "eula=true\n");
}
