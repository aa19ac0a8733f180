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

QString ConsoleLines::takePartial()
{
    const QString text = decodeLine(pending_.constData(), pending_.size());
    pending_.clear();
    return text;
}
