#include "config/TextConverter.h"

#include "platform/ScriptControl.h"

using namespace Qt::StringLiterals;

namespace {
// Stands for a line break while a text is unescaped.
constexpr QStringView kLineBreakPlaceholder = u"{$}";
// Stands for the apostrophe in both directions.
constexpr QChar kApostropheStandIn = u'’';

const QString kTrailingBackslash = u"转换失败:原始内容末尾的 \\ 后缺少字符"_s;
const QString kUnreadableEscape = u"转换失败:原始内容中有无法读取的 \\ 转义"_s;
const QString kEngineFailed = u"转换失败:脚本引擎未能完成转换"_s;

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// What a line break typed in the text (a CR or LF that no backslash joins to
// the next line) stands for: the literal takes none raw, so the script's
// engine would refuse the text; here it is kept as typed, or in the unescape
// direction made the placeholder, so that it comes back as CR LF.
enum class TypedLineBreaks {
    Kept,
    AsPlaceholder,
};

// What the character stands for inside the literal when the engine would not
// take it raw: a typed line break, or U+2028 and U+2029, which newer editions
// of the language take raw but this engine does not; empty for any other.
QString rawCharacterEscape(QChar c, TypedLineBreaks lineBreaks)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
        if (lineBreaks == TypedLineBreaks::AsPlaceholder)
            return kLineBreakPlaceholder.toString();
        return c == u'\r' ? u"\\r"_s : u"\\n"_s;
    case u'\u2028': return u"\\u2028"_s;
    case u'\u2029': return u"\\u2029"_s;
    default: return QString();
    }
}

// A character as \xHH. A rewritten escape still starts with its backslash, so
// that it never completes an unfinished escape before it (\x4\8 stays wrong).
QString hexEscape(int value)
{
    return u"\\x"_s + QString::number(value, 16).rightJustified(2, u'0');
}

// The body read as the inside of a single-quoted string literal, by the
// engine. The engine is handed a program that is nothing but one such
// literal: a bare apostrophe, which would end it early, and a backslash at the
// very end, which would hide its closing quote, are refused here, so no text
// can reach past the literal and run. Every escape goes to the engine as
// written except those it reads otherwise than the language's web form does:
// the legacy octal escapes (\0 to \377) and \8 and \9 (the digit itself), all
// handed on as \xHH.
TextConversionResult readLiteral(ScriptControl& script, const QString& body, TypedLineBreaks lineBreaks)
{
    QString program = u"'"_s;
    program.reserve(body.size() + 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == u'\'') // never from a conversion: both directions stand it in first
            return {QString(), kUnreadableEscape};
        if (c != u'\\') {
            const QString stands = rawCharacterEscape(c, lineBreaks);
            if (stands.isEmpty())
                program += c;
            else
                program += stands;
            continue;
        }
        if (i + 1 == body.size())
            return {QString(), kTrailingBackslash};
        const QChar next = body.at(++i);
        if (isOctalDigit(next)) {
            // Up to three digits from 0 to 3, up to two from 4 to 7: at most \377.
            int value = next.digitValue();
            const int longest = next <= u'3' ? 3 : 2;
            for (int digits = 1; digits < longest && i + 1 < body.size() && isOctalDigit(body.at(i + 1)); ++digits)
                value = value * 8 + body.at(++i).digitValue();
            program += hexEscape(value);
        } else if (next == u'8' || next == u'9') {
            program += hexEscape(next.unicode());
        } else {
            // A backslash before a CR LF joins the lines: the pair goes on whole.
            program += u'\\';
            program += next;
            if (next == u'\r' && i + 1 < body.size() && body.at(i + 1) == u'\n')
                program += body.at(++i);
        }
    }
    program += u'\'';
    const std::optional<QString> value = script.evaluate(program);
    if (!value)
        return {QString(), kUnreadableEscape};
    return {*value, QString()};
}

// The engine's function `name` (escape or unescape) of the literal's value.
TextConversionResult runOnLiteral(const QString& name, const QString& body, TypedLineBreaks lineBreaks)
{
    ScriptControl script;
    const TextConversionResult read = readLiteral(script, body, lineBreaks);
    if (!read.error.isEmpty())
        return read;
    const std::optional<QString> result = script.call(name, read.text);
    if (!result)
        return {QString(), kEngineFailed};
    return {*result, QString()};
}

TextConversionResult escapeText(const QString& text)
{
    TextConversionResult result =
        runOnLiteral(u"escape"_s, QString(text).replace(u'\'', kApostropheStandIn), TypedLineBreaks::Kept);
    result.text.replace(u"%u"_s, u"\\u"_s);
    return result;
}

TextConversionResult unescapeText(const QString& text)
{
    QString prepared = text;
    prepared.replace(u"\r\n"_s, kLineBreakPlaceholder.toString());
    if (prepared.startsWith(u'\r'))
        prepared.remove(0, 1);
    prepared.replace(u"\\u"_s, u"%u"_s);
    prepared.replace(u'\'', kApostropheStandIn);
    TextConversionResult result = runOnLiteral(u"unescape"_s, prepared, TypedLineBreaks::AsPlaceholder);
    result.text.replace(kApostropheStandIn, u'\'');
    result.text.replace(kLineBreakPlaceholder.toString(), u"\r\n"_s);
    return result;
}

std::optional<QString> textOf(const TextConversionResult& result)
{
    if (!result.error.isEmpty())
        return std::nullopt;
    return result.text;
}
} // namespace

std::optional<TextConversion> TextConversionOfItem(int item)
{
    switch (item) {
    case int(TextConversion::Escape):
        return TextConversion::Escape;
    case int(TextConversion::Unescape):
        return TextConversion::Unescape;
    default:
        return std::nullopt;
    }
}

std::optional<QString> ReadQuotedLiteralBody(const QString& body)
{
    ScriptControl script;
    return textOf(readLiteral(script, body, TypedLineBreaks::Kept));
}

std::optional<QString> EscapeTextAsUnicode(const QString& text)
{
    return textOf(escapeText(text));
}

std::optional<QString> UnescapeUnicodeText(const QString& text)
{
    return textOf(unescapeText(text));
}

TextConversionResult ConvertTextEncoding(TextConversion direction, const QString& source)
{
    return direction == TextConversion::Escape ? escapeText(source) : unescapeText(source);
}
