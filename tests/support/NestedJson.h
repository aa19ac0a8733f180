#pragma once

#include <QByteArray>

// A JSON value of arrays nested depth levels deep around inner: "[[1]]" is
// two levels. A hundred thousand levels are about 200 KB, a reply or a file
// of ordinary size.
inline QByteArray NestedJsonArrays(int depth, const QByteArray& inner = "1")
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}
