#include "core/IniFile.h"

#include "core/FileSaving.h"
#include "core/RegularFile.h"
#include "core/TextEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <utility>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");
const QByteArray kLf("\n");

// One line of the file: its bytes, the line break that ended it (empty for a
// last line without one) and its text. Lines nobody changes are written back
// byte for byte, whatever they hold.
struct Line
{
    QByteArray bytes;
    QByteArray ending;
    QString text;
};

// The file's lines and the form its bytes are read in; changed and new lines
// are written in that same form, so the file never becomes a mix.
struct Content
{
    QByteArray bom;
    TextForm form = TextForm::Utf8;
    QList<Line> lines;
};

enum class FileState { Missing, Read, Unreadable };

FileState loadBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    switch (OpenForReading(file)) {
    case ReadOpening::Opened: break;
    case ReadOpening::Missing: return FileState::Missing;
    case ReadOpening::NotAFile:
    case ReadOpening::Failed: return FileState::Unreadable;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    // Random bytes or a binary are no settings file, whatever its name.
    return LooksLikeText(bytes) ? FileState::Read : FileState::Unreadable;
}

// A file written by the Windows program is in GBK and stays so: its lines are
// read as GB18030 and a changed line is written in it. A UTF-8 file with a
// stray bad byte stays UTF-8; only that byte reads as a replacement character,
// and its line keeps the byte as long as nobody changes that line.
Content parseContent(QByteArray bytes)
{
    Content content;
    if (bytes.startsWith(kUtf8Bom)) {
        content.bom = kUtf8Bom;
        bytes.remove(0, kUtf8Bom.size());
        content.form = IsValidUtf8(bytes) ? TextForm::Utf8 : TextForm::Utf8WithBadBytes;
    } else {
        content.form = DetectTextForm(bytes);
    }

    // A line break byte is never part of a longer character in either form,
    // so the lines can be cut before decoding.
    const auto append = [&content](QByteArray line, const QByteArray& ending) {
        QString text = DecodeText(line, content.form);
        content.lines.append({std::move(line), ending, std::move(text)});
    };
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            append(bytes.mid(start), QByteArray());
            break;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        append(bytes.mid(start, textEnd - start), crlf ? kCrLf : kLf);
        start = newline + 1;
    }
    return content;
}

// New lines take the file's own line ending. A file without any line break yet
// (a new or one-line file) gets CRLF: that is what the Windows program writes,
// so a settings file moved between the two programs looks the same in both,
// and the reader here takes either ending.
QByteArray lineEnding(const Content& content)
{
    bool anyLf = false;
    for (const Line& line : content.lines) {
        if (line.ending == kCrLf)
            return kCrLf;
        anyLf = anyLf || line.ending == kLf;
    }
    return anyLf ? kLf : kCrLf;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// What a stored value text reads as: blanks trimmed, then one pair of matching
// enclosing quotes removed.
QString valueAsRead(const QString& stored)
{
    QString value = trimBlanks(stored);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString& text, const QString& name)
{
    return text.compare(name, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Section, Key, Other };

// A "[name]" header gives its name; a "key=value" line gives its key. A line
// starting with "[" is never a key line, and one without "]" is no header.
LineKind classify(const QString& lineText, QString& name)
{
    const QString text = trimBlanks(lineText);
    if (text.startsWith(u';'))
        return LineKind::Other;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return LineKind::Other;
        name = trimBlanks(text.mid(1, close - 1));
        return LineKind::Section;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return LineKind::Other;
    name = trimBlanks(text.left(equals));
    return LineKind::Key;
}

// Where a key is, or would go, in the first section of that name. Later
// sections of the same name are never read, so they are never written either.
struct Location
{
    qsizetype header = -1;
    qsizetype keyLine = -1;
    qsizetype lastKeyLine = -1; // the header itself when the section has no key line
};

Location locate(const QList<Line>& lines, const QString& section, const QString& key)
{
    Location location;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        const LineKind kind = classify(lines.at(i).text, name);
        if (kind == LineKind::Section) {
            if (location.header >= 0)
                break;
            if (sameName(name, section))
                location.header = location.lastKeyLine = i;
        } else if (kind == LineKind::Key && location.header >= 0) {
            location.lastKeyLine = i;
            if (location.keyLine < 0 && sameName(name, key))
                location.keyLine = i;
        }
    }
    return location;
}

QString storedValue(const QString& keyLine)
{
    return keyLine.mid(keyLine.indexOf(u'=') + 1);
}

// Inserts a line before index at. Only the last line can lack a line break;
// inserting after it gives it one, and the new last line goes without, so
// the file keeps ending the way it did.
void insertLine(Content& content, qsizetype at, const QString& text, const QByteArray& ending)
{
    Line line{EncodeText(text, content.form), ending, text};
    QList<Line>& lines = content.lines;
    if (at > 0 && lines.at(at - 1).ending.isEmpty()) {
        lines[at - 1].ending = ending;
        line.ending.clear();
    }
    lines.insert(at, line);
}

bool save(const QString& path, const Content& content)
{
    QByteArray bytes = content.bom;
    for (const Line& line : content.lines)
        bytes += line.bytes + line.ending;
    return SaveWholeFile(path, bytes).isEmpty();
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Names that the reader would find again after writing them.
bool isWritableName(const QString& name)
{
    if (name.isEmpty() || hasLineBreak(name))
        return false;
    return trimBlanks(name) == name;
}

bool isWritableSection(const QString& section)
{
    return isWritableName(section) && !section.contains(QLatin1Char(']'));
}

bool isWritableKey(const QString& key)
{
    return isWritableName(key) && !key.contains(QLatin1Char('='))
        && !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('['));
}

} // namespace

IniFile::IniFile(QString path)
    : path_(std::move(path))
{
}

IniFile::Status IniFile::status() const
{
    QByteArray bytes;
    switch (loadBytes(path_, bytes)) {
    case FileState::Missing: return Status::Missing;
    case FileState::Read: return Status::Readable;
    case FileState::Unreadable: break;
    }
    return Status::Unreadable;
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    QByteArray bytes;
    if (loadBytes(path_, bytes) != FileState::Read)
        return defaultValue;
    const Content content = parseContent(std::move(bytes));
    const Location location = locate(content.lines, section, key);
    if (location.keyLine < 0)
        return defaultValue;
    return valueAsRead(storedValue(content.lines.at(location.keyLine).text));
}

bool IniFile::write(const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreak(value) || !isWritableSection(section) || !isWritableKey(key))
        return false;

    QByteArray bytes;
    if (loadBytes(path_, bytes) == FileState::Unreadable)
        return false;
    Content content = parseContent(std::move(bytes));
    const QByteArray ending = lineEnding(content);
    const Location location = locate(content.lines, section, key);

    if (location.keyLine >= 0) {
        Line& line = content.lines[location.keyLine];
        if (valueAsRead(storedValue(line.text)) == valueAsRead(value))
            return true;
        // Keep every byte up to the value: the key as spelled, "=" and the
        // blanks after it. "=", spaces and tabs are never part of a longer
        // character, so they are found in the bytes as in the text.
        qsizetype valueStart = line.bytes.indexOf('=') + 1;
        while (valueStart < line.bytes.size()
               && (line.bytes.at(valueStart) == ' ' || line.bytes.at(valueStart) == '\t'))
            ++valueStart;
        line.bytes = line.bytes.left(valueStart) + EncodeText(value, content.form);
        line.text = DecodeText(line.bytes, content.form);
    } else if (location.header >= 0) {
        insertLine(content, location.lastKeyLine + 1, key + u'=' + value, ending);
    } else {
        insertLine(content, content.lines.size(), u'[' + section + u']', ending);
        insertLine(content, content.lines.size(), key + u'=' + value, ending);
    }
    return save(path_, content);
}
