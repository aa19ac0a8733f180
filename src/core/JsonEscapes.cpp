// RepairJsonEscapes (declared with JsonObject): the escapes a script accepts
// in its string literals, rewritten into JSON's own.
#include "core/JsonObject.h"

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

bool HexDigitsFollow(const QString& text, qsizetype from, int count)
{
    if (from + count > text.size())
        return false;
    for (int i = 0; i < count; ++i)
        if (!IsHexDigit(text[from + i]))
            return false;
    return true;
}

void AppendUnicodeEscape(QString& out, uint code)
{
    out += QStringLiteral("\\u") + QString::number(code, 16).rightJustified(4, u'0');
}

} // namespace

QString RepairJsonEscapes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inString = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            inString = !inString;
            out += c;
            continue;
        }
        if (!inString || c != u'\\' || i + 1 == n) {
            out += c;
            continue;
        }
        const QChar e = text[++i];
        switch (e.unicode()) {
        case u'"': case u'\\': case u'/':
        case u'b': case u'f': case u'n': case u'r': case u't':
            out += u'\\';
            out += e;
            break;
        case u'u':
            // With its four digits it is JSON's own escape, copied as it is;
            // the digits follow as ordinary characters.
            out += HexDigitsFollow(text, i + 1, 4) ? QStringLiteral("\\u") : QStringLiteral("u");
            break;
        case u'x':
            if (HexDigitsFollow(text, i + 1, 2)) {
                out += QStringLiteral("\\u00") + text.mid(i + 1, 2);
                i += 2;
            } else {
                out += u'x';
            }
            break;
        case u'v':
            AppendUnicodeEscape(out, 0x0B);
            break;
        case u'\r':
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            break;
        case u'\n':
        case 0x2028:
        case 0x2029:
            break; // a backslash before a line break continues the line
        default:
            if (IsOctalDigit(e)) {
                // Up to three octal digits, at most 0377.
                uint code = e.unicode() - u'0';
                const int most = code <= 3 ? 2 : 1;
                for (int d = 0; d < most && i + 1 < n && IsOctalDigit(text[i + 1]); ++d)
                    code = code * 8 + (text[++i].unicode() - u'0');
                AppendUnicodeEscape(out, code);
            } else if (e.unicode() < 0x20) {
                AppendUnicodeEscape(out, e.unicode());
            } else {
                out += e; // any other escaped character stands for itself
            }
        }
    }
    return out;
}
