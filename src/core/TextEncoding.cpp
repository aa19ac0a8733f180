#include "core/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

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

namespace {
// The length of the valid UTF-8 character at p[i], or 0 when none starts
// there. Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
qsizetype utf8CharLength(const unsigned char* p, qsizetype i, qsizetype n)
{
    const unsigned char c = p[i];
    if (c < 0x80)
        return 1;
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
        return 0;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return extra + 1;
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// Bytes that belong to no valid UTF-8 character.
qsizetype badUtf8Bytes(const QByteArray& bytes)
{
    const unsigned char* p = bytesOf(bytes);
    const qsizetype n = bytes.size();
    qsizetype bad = 0;
    for (qsizetype i = 0; i < n;) {
        const qsizetype length = utf8CharLength(p, i, n);
        if (length == 0) {
            ++bad;
            ++i;
        } else {
            i += length;
        }
    }
    return bad;
}

// The GB18030 decoding of the bytes, or nothing when they are not valid
// GB18030 (a sequence the code page does not define, or one cut short).
std::optional<QString> decodeGb18030(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

bool IsValidUtf8(const QByteArray& bytes)
{
    const unsigned char* p = bytesOf(bytes);
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype length = utf8CharLength(p, i, n);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool IsValidGb18030(const QByteArray& bytes)
{
    return decodeGb18030(bytes).has_value();
}

TextForm DetectTextForm(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return TextForm::Utf8;
    return IsValidGb18030(bytes) ? TextForm::Gb18030 : TextForm::Utf8WithBadBytes;
}

QString DecodeText(const QByteArray& bytes, TextForm form)
{
    if (form == TextForm::Gb18030)
        return TextToWide(bytes, kCodePageGbk);
    // Qt replaces each byte that belongs to no character by U+FFFD.
    return QString::fromUtf8(bytes);
}

QByteArray EncodeText(const QString& text, TextForm form)
{
    return form == TextForm::Gb18030 ? WideToText(text, kCodePageGbk) : text.toUtf8();
}

QString DecodeUtf8OrGbk(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    if (std::optional<QString> gb18030 = decodeGb18030(bytes))
        return *std::move(gb18030);
    return QString::fromUtf8(bytes);
}

bool LooksLikeText(const QByteArray& bytes)
{
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && (c < 0x09 || c > 0x0D))
            return false;
    }
    if (DetectTextForm(bytes) != TextForm::Utf8WithBadBytes)
        return true;
    return badUtf8Bytes(bytes) * 8 <= bytes.size();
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
