#pragma once

#include <QString>

// A size as Chinese Windows writes it: bytes below 1024 as "532 B" ("0" for
// nothing), larger sizes in KB, MB, GB, TB, PB or EB (base 1024) with three
// significant digits, cut off rather than rounded ("1.30 KB", "22.9 KB",
// "999 KB", then "0.97 MB" from 1000 KB on).
QString FormatByteSize(qint64 bytes);

// The size of the file at path, from stat (0 for a missing file): formatted as
// above, or plain as a decimal number of bytes.
QString GetFileSizeText(const QString& path, bool formatted);
