#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The server writes its log in English; before a line is shown its common
// phrases are rewritten into Chinese with a fixed, ordered table. Each row is a
// plain, case-sensitive replace-all (left to right, occurrences not
// overlapping) on the result of the rows before it, so rows combine: in
// "[Server thread/INFO]: Done (3.2s)!" the level becomes 信息 and the thread
// name is then removed. Phrases are replaced wherever they stand, inside
// longer words and chat too.
//
// The reader reads the server version between the first row and the others,
// hence the split below. All routines are pure and may run on any thread.

struct TranslationRow {
    QStringView english;
    QStringView chinese;
};

inline constexpr std::size_t kConsoleTranslationCount = 38;

// The table in the order it is applied.
const std::array<TranslationRow, kConsoleTranslationCount>& ConsoleTranslations();

// Row 1 alone (the start-up line that carries the version).
QString TranslateFirstRow(QString text);
// Rows 2 to 38, in order.
QString TranslateRemainingRows(QString text);
// All rows: the same as TranslateRemainingRows(TranslateFirstRow(text)).
QString TranslateConsoleText(QString text);

// The marker that the first row leaves in the start-up line.
inline constexpr QStringView kServerVersionMarker = u" 启动Minecraft服务器版本:";

// The server version from a text that has been through the first row: up to 8
// characters behind the first marker, never past the end of that line (a CR
// or LF ends it), with ASCII and full-width spaces trimmed at both ends.
// Versions are ASCII, so 8 characters are the 8 bytes the version field holds
// in the server's code page. No value when the marker is absent; an empty text
// when nothing follows it on its line.
std::optional<QString> ReadServerVersion(const QString& translatedText);

// Removes the ANSI control sequences some servers print for colours: every
// CSI sequence (ESC '[' parameters, intermediates, one final byte) and every
// other ESC on its own. A CSI sequence cut short by a character that cannot
// belong to it ends before that character, which stays.
QString StripAnsiSequences(const QString& text);
