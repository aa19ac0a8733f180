#include "runtime/ConsoleLines.h"

#include "core/TextEncoding.h"

#include <algorithm>
#include <cstring>

namespace {
QString decodeLine(const char* data, qsizetype size)
{
    if (size > 0 && data[size - 1] == '\r')
        --size;
    // Pure ASCII is the common case and needs no validation pass. The high
    // bits are looked at eight bytes at a time.
    quint64 highBits = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        highBits |= word;
    }
    for (; i < size; ++i)
        highBits |= static_cast<unsigned char>(data[i]);
    if ((highBits & 0x8080808080808080ull) == 0)
        return QString::fromLatin1(data, size);
    return DecodeUtf8OrGbk(QByteArray::fromRawData(data, size));
}
} // namespace

namespace {
// How many bytes at the end of an unfinished line are the start of a character
// whose other bytes have not arrived yet: in UTF-8 when the bytes before them
// read as UTF-8 (a stray bad byte among them or not), else in GB18030.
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
        if (needed > back && IsMostlyUtf8(bytes.left(n - back)))
            return back;
        break;
    }
    if (IsMostlyUtf8(bytes))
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

QStringList ConsoleLines::feed(const QByteArray& bytes)
{
    cuts_.clear();
    QStringList lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (;;) {
        const char* nl = static_cast<const char*>(memchr(data + start, '\n', size_t(size - start)));
        if (!nl)
            break;
        const qsizetype end = nl - data;
        if (!hasPartial() && end - start <= kMaxLineBytes) {
            // The common case: a whole line within one read, decoded in place.
            lines.append(decodeLine(data + start, end - start));
        } else {
            keep(data + start, end - start);
            lines.append(takeLine(lines.size()));
        }
        start = end + 1;
    }
    keep(data + start, size - start);
    return lines;
}

void ConsoleLines::keep(const char* data, qsizetype size)
{
    if (size <= 0)
        return;
    const qsizetype room = droppedBytes_ > 0 ? 0 : kMaxLineBytes - pending_.size();
    const qsizetype taken = std::min(room, size);
    pending_.append(data, taken);
    droppedBytes_ += size - taken;
    lastByte_ = data[size - 1];
}

QString ConsoleLines::takeLine(qsizetype index)
{
    if (droppedBytes_ > 0) {
        // A CR before the line feed went with the dropped bytes; it is a line
        // end, not a byte of the line.
        if (lastByte_ == '\r')
            --droppedBytes_;
        // The cap may fall inside a character: that character is dropped too.
        const qsizetype tail = incompleteTail(pending_);
        pending_.chop(tail);
        droppedBytes_ += tail;
        if (droppedBytes_ > 0)
            cuts_.append({index, droppedBytes_});
    }
    const QString text = decodeLine(pending_.constData(), pending_.size());
    pending_.clear();
    droppedBytes_ = 0;
    return text;
}

QString ConsoleLines::partialText() const
{
    // A character cut by the pause is shown once its bytes are all there.
    const qsizetype tail = incompleteTail(pending_);
    return decodeLine(pending_.constData(), pending_.size() - tail);
}

QString ConsoleLines::takeRest()
{
    cuts_.clear();
    if (!hasPartial())
        return {};
    return takeLine(0);
}

void ConsoleLines::clear()
{
    pending_.clear();
    droppedBytes_ = 0;
    cuts_.clear();
}
