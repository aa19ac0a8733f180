#pragma once

#include <QString>
#include <QtGlobal>

// The character style of a run of console text: font face, size in points and a
// Windows colour value (0x00BBGGRR).
struct ConsoleStyle {
    QString face;
    int size = 0;
    quint32 colour = 0;
};

struct KeywordStyle;
