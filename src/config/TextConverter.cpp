#include "config/TextConverter.h"

#include "core/HexDigits.h"

using namespace Qt::StringLiterals;

namespace {
// Stands for a line break while a text is unescaped.
constexpr QStringView kLineBreakPlaceholder = u"{$}";
// Stands for the apostrophe in both directions.
constexpr QChar kApostropheStandIn = u'’';

void appendHex(QString& out, int value, int digits)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += QChar(kDigits[(value >> shift) & 0xF]);
}

bool staysUnescaped(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
        || QStringView(u"@*_+-./").contains(QChar(u));
}

QString escapeUnits(QStringView text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (staysUnescaped(u)) {
            out += c;
        } else if (u < 256) {
            out += u'%';
            appendHex(out, u, 2);
        } else {
            out += u"\\u"_s;
            appendHex(out, u, 4);
        }
    }
    return out;
}

QString unescapeUnits(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%') {
            if (i + 1 < text.size() && text.at(i + 1) == u'u') {
                const int unit = HexValueAt(text, i + 2, 4);
                if (unit >= 0) {
                    out += QChar(char16_t(unit));
                    i += 5;
                    continue;
                }
            }
            const int unit = HexValueAt(text, i + 1, 2);
            if (unit >= 0) {
                out += QChar(char16_t(unit));
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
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
    QString out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (i + 1 >= body.size())
            return std::nullopt;
        const QChar next = body.at(++i);
        if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'x' && HexValueAt(body, i + 1, 2) >= 0) {
            out += QChar(char16_t(HexValueAt(body, i + 1, 2)));
            i += 2;
        } else if (next == u'u' && HexValueAt(body, i + 1, 4) >= 0) {
            out += QChar(char16_t(HexValueAt(body, i + 1, 4)));
            i += 4;
        } else {
            out += next;
        }
    }
    return out;
}

std::optional<QString> EscapeTextAsUnicode(const QString& text)
{
    const std::optional<QString> read = ReadQuotedLiteralBody(QString(text).replace(u'\'', kApostropheStandIn));
    if (!read)
        return std::nullopt;
    return escapeUnits(*read);
}

std::optional<QString> UnescapeUnicodeText(const QString& text)
{
    QString prepared = text;
    prepared.replace(u"\r\n"_s, kLineBreakPlaceholder.toString());
    prepared.replace(u'\r', kLineBreakPlaceholder.toString());
    prepared.replace(u'\n', kLineBreakPlaceholder.toString());
    prepared.replace(u"\\u"_s, u"%u"_s);
    prepared.replace(u'\'', kApostropheStandIn);
    const std::optional<QString> read = ReadQuotedLiteralBody(prepared);
    if (!read)
        return std::nullopt;
    QString result = unescapeUnits(*read);
    result.replace(kApostropheStandIn, u'\'');
    result.replace(kLineBreakPlaceholder.toString(), u"\r\n"_s);
    return result;
}

TextConversionResult ConvertTextEncoding(TextConversion direction, const QString& source)
{
    const std::optional<QString> result =
        direction == TextConversion::Escape ? EscapeTextAsUnicode(source) : UnescapeUnicodeText(source);
    if (!result)
        return {QString(), u"转换失败:原始内容末尾的 \\ 后缺少字符"_s};
    return {*result, QString()};
}
