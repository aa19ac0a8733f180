#include "files/FileListing.h"

#include "core/TextEncoding.h"
#include "files/DirectoryEntries.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool matchesEverything(const QString& pattern)
{
    return pattern == u"*"_s || pattern == u"*.*"_s;
}

QRegularExpression patternExpression(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += u".*"_s;
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

struct FolderEntries {
    QStringList files;
    QStringList folders;
};

// Links to folders are neither files nor entered.
FolderEntries readFolder(const QString& folder)
{
    FolderEntries entries;
    for (const FolderEntry& entry : ReadFolderEntries(folder)) {
        if (entry.kind == EntryKind::Folder)
            entries.folders << entry.name;
        else if (entry.kind != EntryKind::FolderLink)
            entries.files << entry.name;
    }
    return entries;
}

void walk(const QString& folder, const QString& prefix, bool everything, const QRegularExpression& pattern,
          bool withPath, bool recursive, QStringList& result)
{
    const FolderEntries entries = readFolder(folder);
    for (const QString& name : entries.files) {
        if (everything || pattern.match(name).hasMatch())
            result << (withPath ? folder + name : prefix + name);
    }
    if (!recursive)
        return;
    for (const QString& name : entries.folders)
        walk(folder + name + u'/', prefix + name + u'/', everything, pattern, withPath, true, result);
}

QByteArray sortKey(const QString& text, bool caseSensitive)
{
    if (caseSensitive)
        return WideToText(text, kCodePageGbk);
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return WideToText(upper, kCodePageGbk);
}

} // namespace

int EnumerateFiles(const QString& folder, const QString& pattern, QStringList& result, bool withPath,
                   bool sorted, bool recursive)
{
    if (!recursive)
        result.clear();
    const QString root = folder.endsWith(u'/') ? folder : folder + u'/';
    const bool everything = matchesEverything(pattern);
    walk(root, QString(), everything, everything ? QRegularExpression() : patternExpression(pattern), withPath,
         recursive, result);
    if (sorted)
        SortTextArray(result);
    return int(result.size());
}

void SortTextArray(QStringList& array, bool descending, bool caseSensitive)
{
    QList<std::pair<QByteArray, QString>> keyed;
    keyed.reserve(array.size());
    for (const QString& text : std::as_const(array))
        keyed.append({sortKey(text, caseSensitive), text});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    array.clear();
    for (const auto& [key, text] : std::as_const(keyed))
        array << text;
    if (descending)
        ReverseTextArray(array);
}

void ReverseTextArray(QStringList& array)
{
    std::reverse(array.begin(), array.end());
}

QString FileTimeText(const QDateTime& time)
{
    return time.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

bool FormatFileTime(const QString& path, QString* creation, QString* lastWrite, QString* lastAccess)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    const QDateTime written = info.lastModified();
    if (creation) {
        const QDateTime born = info.birthTime();
        *creation = FileTimeText(born.isValid() ? born : written);
    }
    if (lastWrite)
        *lastWrite = FileTimeText(written);
    if (lastAccess) {
        const QDateTime accessed = info.lastRead().toLocalTime();
        *lastAccess = accessed.toString(u"HH:mm:ss"_s) == u"00:00:00"_s
            ? accessed.toString(u"yyyy-MM-dd "_s)
            : FileTimeText(accessed);
    }
    return true;
}

QString ReplaceTexts(QString& text, const QList<TextReplacement>& pairs, int count, int start, bool caseSensitive)
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype from = std::max(start, 1) - 1;
    for (const TextReplacement& pair : pairs) {
        if (pair.find.isEmpty())
            continue;
        qsizetype at = from;
        for (int done = 0; count < 0 || done < count; ++done) {
            at = text.indexOf(pair.find, at, cs);
            if (at < 0)
                break;
            text.replace(at, pair.find.size(), pair.replacement);
            at += pair.replacement.size();
        }
    }
    return text;
}
