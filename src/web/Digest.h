#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// Digests as hexadecimal text.

// The digest of the bytes in upper-case hexadecimal digits, high half of each
// byte first.
QString ComputeDigest(const QByteArray& bytes,
                      QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5);

// The MD5 of the bytes: 32 digits, lower case unless uppercase is set; with
// shortForm only the 16 digits from the ninth.
QString Md5Text(const QByteArray& bytes, bool uppercase = false, bool shortForm = false);

// The MD5 of a file's content (read in pieces), 32 lower-case digits; empty
// when the file cannot be read.
QString FileMd5Text(const QString& path);

// Exactly 32 hexadecimal digits, in either case.
bool IsMd5Text(const QString& text);
