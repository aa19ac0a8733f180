#pragma once

#include <QByteArray>

// The same bytes at every run for a seed: a stand-in for a binary or a
// damaged file.
inline QByteArray RandomBytes(int size, quint32 seed)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += char(seed >> 24);
    }
    return bytes;
}
