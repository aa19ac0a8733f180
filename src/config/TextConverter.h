#pragma once

#include <QString>

#include <optional>

// Converts a text between its plain form and the escaped form that server texts
// such as the message of the day can carry (\uXXXX for characters from 256 up).
// Both directions first read the source as the body of a single-quoted string
// literal. Everything here is plain text work: nothing the user types is ever
// run, and results stay Unicode.

// The direction box's items: 0 "中文 转 Unicode", 1 "Unicode 转 中文".
enum class TextConversion {
    Escape = 0,
    Unescape = 1,
};

// The direction an item of the direction box stands for; nothing when no item
// (or an unknown one) is selected.
std::optional<TextConversion> TextConversionOfItem(int item);

// The source read as the body of a single-quoted string literal: \n line feed,
// \t tab, \xHH and \uHHHH the character of that code (hexadecimal digits in
// either case), and a backslash before any other character (\\ and \' among
// them, and \x or \u without their digits) gives that character. A line break
// in the source stays. A lone backslash at the end cannot be read: nothing.
std::optional<QString> ReadQuotedLiteralBody(const QString& body);

// The escape direction, on UTF-16 units: the apostrophe becomes "’" first; after
// the literal reading ASCII letters, digits and @*_+-./ stay, other units below
// 256 become %XX and all others \uXXXX, hexadecimal digits in upper case.
// Nothing when the literal reading fails.
std::optional<QString> EscapeTextAsUnicode(const QString& text);

// The unescape direction: every line break (CR LF, or a lone CR or LF) becomes
// the placeholder "{$}", "\u" becomes "%u" and the apostrophe "’"; after the
// literal reading %uXXXX and %XX (digits in either case) become their
// character and everything else stays; then "’" becomes "'" and the
// placeholder CR LF. A "{$}" typed in the source thus comes back as CR LF too.
// Nothing when the literal reading fails.
std::optional<QString> UnescapeUnicodeText(const QString& text);

// What a conversion shows: the result, or (with the result empty) the message
// for the status bar when the source could not be read.
struct TextConversionResult {
    QString text;
    QString error;
};

TextConversionResult ConvertTextEncoding(TextConversion direction, const QString& source);
