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
// One step of reading UTF-8 at p[i]: a valid character of length bytes, or an
// ill-formed sequence of length bytes (the longest start of a character that
// the bytes allow, at least one byte). Strict: no overlong forms, no
// surrogates, nothing above U+10FFFF.
struct Utf8Step {
    qsizetype length;
    bool valid;
    char32_t code;
};

Utf8Step utf8Step(const unsigned char* p, qsizetype i, qsizetype n)
{
    const unsigned char c = p[i];
    if (c < 0x80)
        return {1, true, c};
    int extra;
    char32_t cp;
    // The second byte's range; every later one is 0x80-0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
        low = c == 0xE0 ? 0xA0 : 0x80;  // shorter forms are overlong
        high = c == 0xED ? 0x9F : 0xBF; // above are the surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF; // above is beyond U+10FFFF
    } else {
        return {1, false, 0};
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= n)
            return {k, false, 0};
        const unsigned char b = p[i + k];
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
            return {k, false, 0};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {extra + 1, true, cp};
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// What reading the bytes as UTF-8 makes of them.
struct Utf8Reading {
    // Ill-formed sequences (the start of a character cut short counts once)
    // and the bytes they hold.
    qsizetype illFormed = 0;
    qsizetype badBytes = 0;
    // Characters of three or four bytes that Unicode assigns, outside the
    // private-use areas: Chinese text takes this form. GBK's pairs rarely
    // make one by chance, and hardly ever more of them than they make
    // ill-formed sequences. Two-byte characters count for neither side:
    // GBK's pairs make them by chance all the time.
    qsizetype longCharacters = 0;
};

Utf8Reading readUtf8(const QByteArray& bytes)
{
    const unsigned char* p = bytesOf(bytes);
    const qsizetype n = bytes.size();
    Utf8Reading reading;
    for (qsizetype i = 0; i < n;) {
        const Utf8Step step = utf8Step(p, i, n);
        if (!step.valid) {
            ++reading.illFormed;
            reading.badBytes += step.length;
        } else if (step.length >= 3) {
            const QChar::Category category = QChar::category(step.code);
            if (category != QChar::Other_NotAssigned && category != QChar::Other_PrivateUse)
                ++reading.longCharacters;
        }
        i += step.length;
    }
    return reading;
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
        const Utf8Step step = utf8Step(p, i, n);
        if (!step.valid)
            return false;
        i += step.length;
    }
    return true;
}

bool IsValidGb18030(const QByteArray& bytes)
{
    return decodeGb18030(bytes).has_value();
}

bool IsMostlyUtf8(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return true;
    const Utf8Reading utf8 = readUtf8(bytes);
    return utf8.longCharacters > utf8.illFormed;
}

namespace {
// The form of the bytes, with their GB18030 text when that is the form: each
// reading of the bytes is made once.
struct DetectedText {
    TextForm form = TextForm::Utf8;
    QString gb18030;
};

DetectedText detectText(const QByteArray& bytes)
{
    if (IsValidUtf8(bytes))
        return {TextForm::Utf8, {}};
    const Utf8Reading utf8 = readUtf8(bytes);
    if (utf8.longCharacters > utf8.illFormed)
        return {TextForm::Utf8WithBadBytes, {}};
    if (std::optional<QString> gb18030 = decodeGb18030(bytes))
        return {TextForm::Gb18030, *std::move(gb18030)};
    return {TextForm::Utf8WithBadBytes, {}};
}
} // namespace

TextForm DetectTextForm(const QByteArray& bytes)
{
    return detectText(bytes).form;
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
    DetectedText detected = detectText(bytes);
    // Qt replaces each byte that belongs to no character by U+FFFD.
    return detected.form == TextForm::Gb18030 ? std::move(detected.gb18030) : QString::fromUtf8(bytes);
}

bool LooksLikeText(const QByteArray& bytes)
{
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && (c < 0x09 || c > 0x0D))
            return false;
    }
    if (IsValidUtf8(bytes) || IsValidGb18030(bytes))
        return true;
    return readUtf8(bytes).badBytes * 8 <= bytes.size();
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
