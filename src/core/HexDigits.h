#pragma once

#include <QStringView>

// The value of one hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(QChar c);
// The value of `count` hexadecimal digits at `from`, or -1 when fewer stand there.
int HexValueAt(QStringView text, qsizetype from, int count);
