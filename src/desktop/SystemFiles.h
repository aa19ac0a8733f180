#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The kernel's and the system's small text files (proc/meminfo, etc/os-release
// and the like), read below a root folder: "/" on the running system, a folder
// of sample files in tests.

// The whole file root/path, or a null byte array when it cannot be read.
QByteArray ReadSystemFile(const QString& root, const QString& path);

// The value of the first line "name<separator>value" whose name (trimmed)
// is the given one, trimmed; nothing when no line has that name.
// "MemTotal:  16 kB" with ':' gives "16 kB"; "cpu  1 2 3" with ' ' gives "1 2 3".
std::optional<QByteArray> FieldValue(const QByteArray& text, QByteArrayView name, char separator);

// A whole number from the start of a value ("16 kB" gives 16, "2.9" gives 2):
// a decimal read as a double and truncated toward zero, kept in the signed
// 64-bit range; nothing when the value does not start with a number.
std::optional<qint64> LeadingWholeNumber(QByteArrayView value);
