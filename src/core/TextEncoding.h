#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Code pages the program meets at its edges: 936 is GBK (read through its
// superset GB18030), 65001 is UTF-8, and 0 is the system code page, UTF-8 here.
inline constexpr int kCodePageSystem = 0;
inline constexpr int kCodePageGbk = 936;
inline constexpr int kCodePageUtf8 = 65001;

// Bytes in a code page to text.
QString TextToWide(const QByteArray& text, int codePage = kCodePageUtf8);
// Text to bytes in a code page.
QByteArray WideToText(const QString& wide, int codePage = kCodePageSystem);
// GBK bytes to the same characters in UTF-8.
QByteArray GbkToUtf8(const QByteArray& gbk);

bool IsValidUtf8(const QByteArray& bytes);
// UTF-8 when the bytes are valid UTF-8, GB18030 otherwise: for files and output
// that may come from either kind of system.
QString DecodeUtf8OrGbk(const QByteArray& bytes);

// Splits at a delimiter: an empty text gives no members, two delimiters in a row
// give an empty member.
QStringList SplitText(const QString& text, const QString& delimiter);

// The boolean texts of settings and task files: "真" and "假".
QString BoolText(bool value);
