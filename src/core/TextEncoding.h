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
// Every byte belongs to a GB18030 character (one, two or four bytes), and a
// character cut short at the end counts as invalid.
bool IsValidGb18030(const QByteArray& bytes);

// How the bytes of a file or of a server line are read; the one rule for
// config.ini, task.json and the server's output. Valid UTF-8 is UTF-8. Bytes
// that are not are still UTF-8, with only their bad bytes replaced, when most
// of what they hold beyond ASCII is UTF-8: more Chinese-sized characters
// (three or four bytes, assigned by Unicode) than ill-formed sequences. So
// one stray byte, or a few, cost one character each, never the whole text,
// whatever the byte and whatever follows it. Otherwise bytes that are valid
// GB18030 as a whole come from a Chinese Windows system and are GB18030
// (GBK's pairs read as UTF-8 fail far more often than not); anything else is
// UTF-8 with its bad bytes replaced.
enum class TextForm { Utf8, Gb18030, Utf8WithBadBytes };
TextForm DetectTextForm(const QByteArray& bytes);
// Valid UTF-8, or UTF-8 with a few bad bytes by the rule above: read as UTF-8
// whether or not the bytes are also valid GB18030.
bool IsMostlyUtf8(const QByteArray& bytes);
QString DecodeText(const QByteArray& bytes, TextForm form);
// Text in the same form, for writing back into a file read in it: GB18030
// for a GB18030 file, UTF-8 otherwise.
QByteArray EncodeText(const QString& text, TextForm form);
// DecodeText in the form DetectTextForm finds, for files and output that may
// come from either kind of system.
QString DecodeUtf8OrGbk(const QByteArray& bytes);

// Whether the bytes can be a text file at all: no control character besides
// tabs, line breaks and form feeds, and, when they are neither UTF-8 nor
// GB18030, at most one byte in eight that is not UTF-8. Random bytes and
// binaries are not text.
bool LooksLikeText(const QByteArray& bytes);

// Splits at a delimiter: an empty text gives no members, two delimiters in a row
// give an empty member.
QStringList SplitText(const QString& text, const QString& delimiter);

// The boolean texts of settings and task files: "真" and "假".
QString BoolText(bool value);
