#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files, for tests that lay out what a routine reads and check what it
// wrote.

// The file's bytes; "<missing>" when it cannot be read, so a file that is not
// there never equals an empty one.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the file's content with bytes; false unless all were written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
