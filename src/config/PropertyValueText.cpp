#include "config/PropertyValueText.h"

#include "core/HexDigits.h"

using namespace Qt::StringLiterals;

namespace {

// The unit of the \uXXXX escape at `at`, or -1 when none stands there.
int unicodeEscapeAt(const QString& text, qsizetype at)
{
    if (at + 1 >= text.size() || text[at] != u'\\' || text[at + 1] != u'u')
        return -1;
    return HexValueAt(text, at + 2, 4);
}

// The character a backslash before `c` stands for in the file.
QChar escapedCharacter(QChar c)
{
    switch (c.unicode()) {
    case u't': return u'\t';
    case u'n': return u'\n';
    case u'r': return u'\r';
    case u'f': return u'\f';
    default: return c;
    }
}

QByteArray unicodeEscape(char16_t unit)
{
    return "\\u" + QByteArray::number(unit, 16).toUpper().rightJustified(4, '0');
}

QString typedUnicodeEscape(char16_t unit)
{
    return QString::fromLatin1(unicodeEscape(unit));
}

} // namespace

QString PropertyValueFromFile(const QString& stored)
{
    QString value;
    value.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c != u'\\' || i + 1 == stored.size()) {
            value += c;
        } else if (const int unit = unicodeEscapeAt(stored, i); unit >= 0) {
            value += QChar(char16_t(unit));
            // With the loop's own step this passes all six characters of the escape.
            i += 5;
        } else if (stored[i + 1] == u'u') {
            value += c; // no escape the server could read
        } else {
            // Consuming the second character here keeps a doubled backslash from starting another
            // escape: two backslashes and an "n" read as one backslash and an "n".
            value += escapedCharacter(stored[++i]);
        }
    }
    return value;
}

QByteArray PropertyValueToFile(const QString& value)
{
    QByteArray stored;
    stored.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i].unicode();
        switch (unit) {
        case u'\\': stored += "\\\\"; break;
        case u'\t': stored += "\\t"; break;
        case u'\n': stored += "\\n"; break;
        case u'\r': stored += "\\r"; break;
        case u'\f': stored += "\\f"; break;
        case u' ': stored += i == 0 ? "\\ " : " "; break;
        default:
            // A character beyond 16 bits is two units here and becomes two escapes.
            if (unit < 0x20 || unit > 0x7E)
                stored += unicodeEscape(unit);
            else
                stored += char(unit);
        }
    }
    return stored;
}

QString PropertyValueFromTyped(const QString& typed)
{
    QString text = typed;
    text.remove(u'\r').remove(u'\n');
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int unit = unicodeEscapeAt(text, i); unit >= 0) {
            value += QChar(char16_t(unit));
            i += 5;
        } else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            value += u'\n';
            ++i;
        } else {
            value += text[i];
        }
    }
    return value;
}

QString TypedFromPropertyValue(const QString& value)
{
    QString typed;
    typed.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\n') {
            typed += u"\\n"_s;
        } else if (c == u'\r') {
            typed += typedUnicodeEscape(c.unicode());
        } else if (c == u'\\' && i + 1 < value.size() && (value[i + 1] == u'n' || unicodeEscapeAt(value, i) >= 0)) {
            typed += typedUnicodeEscape(c.unicode());
        } else {
            typed += c;
        }
    }
    return typed;
}
