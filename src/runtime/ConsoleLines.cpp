#include "runtime/ConsoleLines.h"

#include "core/TextEncoding.h"

namespace {
QString decodeLine(const char* data, qsizetype size)
{
    if (size > 0 && data[size - 1] == '\r')
        --size;
    // Pure ASCII is the common case and needs no validation pass.
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(data, size);
    return DecodeUtf8OrGbk(QByteArray::fromRawData(data, size));
}
} // namespace

QStringList ConsoleLines::feed(const QByteArray& bytes)
{
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    const QByteArray* source = &bytes;
    QByteArray joined;
    if (!pending_.isEmpty()) {
        joined = pending_ + bytes;
        source = &joined;
    }
    const char* data = source->constData();
    const qsizetype size = source->size();
    qsizetype start = 0;
    for (;;) {
        const char* nl = static_cast<const char*>(memchr(data + start, '\n', size_t(size - start)));
        if (!nl)
            break;
        const qsizetype end = nl - data;
        lines.append(decodeLine(data + start, end - start));
        start = end + 1;
    }
    pending_ = source->mid(start);
    return lines;
}

namespace {
// How many bytes at the end of an unfinished line are the start of a character
// whose other bytes have not arrived yet (in UTF-8, or else in GB18030).
qsizetype incompleteTail(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // UTF-8: a lead byte near the end that announces more bytes than follow.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = p[n - back];
        if ((c & 0xC0) == 0x80)
            continue;
        const int needed = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (needed > back && IsValidUtf8(bytes.left(n - back)))
            return back;
        break;
    }
    if (IsValidUtf8(bytes))
        return 0;
    // GB18030: two bytes (lead, trail) or four (lead, digit, lead, digit).
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = (i + 1 < n && p[i + 1] >= 0x30 && p[i + 1] <= 0x39) ? 4 : 2;
        if (i + length > n)
            return n - i;
        i += length;
    }
    return 0;
}
} // namespace

QString ConsoleLines::takePartial(bool final)
{
    // A character cut by the pause stays for the next read.
    const qsizetype tail = final ? 0 : incompleteTail(pending_);
    const QString text = decodeLine(pending_.constData(), pending_.size() - tail);
    pending_ = pending_.right(tail);
    return text;
}
