#pragma once

#include <QString>

#include <optional>

// Converts a text between its plain form and the escaped form that server texts
// such as the message of the day can carry (\uXXXX for characters from 256 up).
// Both directions read the source as the body of a single-quoted JavaScript
// string literal and convert with the language's escape and unescape, all in a
// script engine of their own (one per conversion), so the results are the
// engine's. The text reaches the engine only as that one literal, checked
// first: nothing typed is ever run. Results stay Unicode.

// The direction box's items: 0 "中文 转 Unicode", 1 "Unicode 转 中文".
enum class TextConversion {
    Escape = 0,
    Unescape = 1,
};

// The direction an item of the direction box stands for; nothing when no item
// (or an unknown one) is selected.
std::optional<TextConversion> TextConversionOfItem(int item);

// The source read as the body of a single-quoted string literal, as the
// engine reads it: \n \r \t \b \f \v, \0 and the legacy octal escapes up to
// \377, \8 and \9, \xHH, \uHHHH and \u{...}, a backslash before a line break
// joining the lines, and a backslash before any other character (\\ and \'
// among them) that character. A line break typed in the source stays.
// Nothing when the body is no literal's: a lone backslash at the end, a bare
// apostrophe, or an escape the language refuses (\x or \u without their
// digits, a code point past 10FFFF).
std::optional<QString> ReadQuotedLiteralBody(const QString& body);

// The escape direction, on UTF-16 units: the apostrophe becomes "’" first; after
// the literal reading ASCII letters, digits and @*_+-./ stay, other units below
// 256 become %XX and all others \uXXXX, hexadecimal digits in upper case.
// Nothing when the literal reading fails.
std::optional<QString> EscapeTextAsUnicode(const QString& text);

// The unescape direction: every CR LF becomes the placeholder "{$}", a CR
// that then opens the text is dropped, "\u" becomes "%u" and the apostrophe
// "’"; the literal reading takes every other line break (a lone CR or LF that
// no backslash joins to the next line) as the placeholder too; after it
// %uXXXX and %XX (digits in either case) become their character and everything
// else stays; then "’" becomes "'" and the placeholder CR LF. A "{$}" typed in
// the source thus comes back as CR LF too. Nothing when the literal reading
// fails.
std::optional<QString> UnescapeUnicodeText(const QString& text);

// What a conversion shows: the result, or (with the result empty) the message
// for the status bar when the source could not be read or converted.
struct TextConversionResult {
    QString text;
    QString error;
};

TextConversionResult ConvertTextEncoding(TextConversion direction, const QString& source);
