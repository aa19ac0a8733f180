#include "core/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const char* codecName(int codePage)
{
    return codePage == kCodePageGbk ? "GB18030" : "UTF-8";
}
} // namespace

QString TextToWide(const QByteArray& text, int codePage)
{
    QStringDecoder decoder(codecName(codePage));
    if (!decoder.isValid())
        return QString::fromUtf8(text);
    return decoder.decode(text);
}

QByteArray WideToText(const QString& wide, int codePage)
{
    QStringEncoder encoder(codecName(codePage));
    if (!encoder.isValid())
        return wide.toUtf8();
    return encoder.encode(wide);
}

QByteArray GbkToUtf8(const QByteArray& gbk)
{
    return WideToText(TextToWide(gbk, kCodePageGbk), kCodePageUtf8);
}

bool IsValidUtf8(const QByteArray& bytes)
{
    // Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString DecodeUtf8OrGbk(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return TextToWide(bytes, kCodePageGbk);
}

QStringList SplitText(const QString& text, const QString& delimiter)
{
    if (text.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {text};
    return text.split(delimiter, Qt::KeepEmptyParts);
}

QString BoolText(bool value)
{
    return value ? QStringLiteral(u"真") : QStringLiteral(u"假");
}
