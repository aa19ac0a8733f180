#include "core/IniFile.h"

#include "core/TextEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <utility>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");
const QByteArray kLf("\n");

// One line of the file: its text and the line break that ended it (empty for
// a last line without one). Lines nobody changes are written back as they came.
struct Line
{
    QByteArray text;
    QByteArray ending;
};

// The file's content as UTF-8 lines.
struct Content
{
    QByteArray bom;
    QList<Line> lines;
};

enum class FileState { Missing, Read, Unreadable };

FileState loadBytes(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileState::Missing;
    if (info.isDir())
        return FileState::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? FileState::Read : FileState::Unreadable;
}

// A file written by the Windows program is in GBK. It is turned into UTF-8
// here, as a whole, so that a rewrite saves every line in UTF-8 and the file
// never holds a mix of both encodings. A write that changes nothing does not
// save, so such a file stays in GBK until its first real change.
Content parseContent(QByteArray bytes)
{
    Content content;
    if (bytes.startsWith(kUtf8Bom)) {
        content.bom = kUtf8Bom;
        bytes.remove(0, kUtf8Bom.size());
    }
    if (!IsValidUtf8(bytes))
        bytes = DecodeUtf8OrGbk(bytes).toUtf8();

    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            content.lines.append({bytes.mid(start), QByteArray()});
            break;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        content.lines.append({bytes.mid(start, textEnd - start), crlf ? kCrLf : kLf});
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(const QByteArray& text)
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
QString valueAsRead(const QByteArray& stored)
{
    QByteArray value = trimBlanks(stored);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
}

bool sameName(const QByteArray& text, const QString& name)
{
    return QString::fromUtf8(text).compare(name, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Section, Key, Other };

// A "[name]" header gives its name; a "key=value" line gives its key. A line
// starting with "[" is never a key line, and one without "]" is no header.
LineKind classify(const QByteArray& lineText, QByteArray& name)
{
    const QByteArray text = trimBlanks(lineText);
    if (text.startsWith(';'))
        return LineKind::Other;
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close < 0)
            return LineKind::Other;
        name = trimBlanks(text.mid(1, close - 1));
        return LineKind::Section;
    }
    const qsizetype equals = text.indexOf('=');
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
        QByteArray name;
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

QByteArray storedValue(const QByteArray& keyLine)
{
    return keyLine.mid(keyLine.indexOf('=') + 1);
}

// Inserts a line before index at. Only the last line can lack a line break;
// inserting after it gives it one, and the new last line goes without, so
// the file keeps ending the way it did.
void insertLine(QList<Line>& lines, qsizetype at, QByteArray text, const QByteArray& ending)
{
    Line line{std::move(text), ending};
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
        bytes += line.text + line.ending;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    const QByteArray bytes = name.toUtf8();
    return trimBlanks(bytes) == bytes;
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
    : m_path(std::move(path))
{
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    QByteArray bytes;
    if (loadBytes(m_path, bytes) != FileState::Read)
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
    if (loadBytes(m_path, bytes) == FileState::Unreadable)
        return false;
    Content content = parseContent(std::move(bytes));
    const QByteArray ending = lineEnding(content);
    const QByteArray valueBytes = value.toUtf8();
    const Location location = locate(content.lines, section, key);

    if (location.keyLine >= 0) {
        QByteArray& text = content.lines[location.keyLine].text;
        if (valueAsRead(storedValue(text)) == valueAsRead(valueBytes))
            return true;
        // Keep everything up to the value: the key as spelled, "=" and the
        // blanks after it.
        qsizetype valueStart = text.indexOf('=') + 1;
        while (valueStart < text.size() && isBlank(text.at(valueStart)))
            ++valueStart;
        text = text.left(valueStart) + valueBytes;
    } else if (location.header >= 0) {
        insertLine(content.lines, location.lastKeyLine + 1, key.toUtf8() + '=' + valueBytes, ending);
    } else {
        insertLine(content.lines, content.lines.size(), '[' + section.toUtf8() + ']', ending);
        insertLine(content.lines, content.lines.size(), key.toUtf8() + '=' + valueBytes, ending);
    }
    return save(m_path, content);
}
