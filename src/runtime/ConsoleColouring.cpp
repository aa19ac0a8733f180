/*
 * Splits console text into coloured runs by keyword and cuts out text between two markers.
 * KeywordMatcher indexes the keywords by their first one or two UTF-16 units; a bitmap skips
 * positions where none can start, and chains of rows sharing a key are then compared in full. The
 * runs appended for a text follow each other without gap or overlap and cover it whole, with
 * kDefaultRow for the parts no keyword claims. ColourRuns() turns row numbers into styles, so it
 * needs the same table the runs were made from.
 */
#include "runtime/ConsoleColouring.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr char16_t kFace[] = u"微软雅黑";
constexpr int kSize = 8;

struct KeywordRow {
    const char16_t* keyword;
    quint32 colour;
};

// Colours hold red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// notation.
constexpr quint32 kLightOrange = 0x67A5FD; // red 253, green 165, blue 103
constexpr quint32 kBlue = 0xC06000;        // red 0, green 96, blue 192
constexpr quint32 kOrange = 0x0080FF;      // red 255, green 128, blue 0
constexpr quint32 kRed = 0x0000FF;         // red 255, green 0, blue 0
constexpr quint32 kGreen = 0x80E000;       // red 0, green 224, blue 128

constexpr KeywordRow kKeywordRows[] = {
    {u"Quillorn我的世界Velmoor", kLightOrange},
    {u"信息", kBlue},
    {u"警告", kOrange},
    {u"错误", kRed},
    {u"服务器启动完成", kGreen},
    {u"你需要同意 EULA 协议才能运行服务器,前往服务端文件夹 eula.txt 查看", kRed},
    {u"logged in", kGreen},
    {u"lost connection", kRed},
    {u"left the game", kOrange},
    {u"正在关闭服务器", kRed},
    {u"保存玩家数据", kOrange},
    {u"保存世界数据", kOrange},
    {u"Stopping the server", kRed},
    {u"**** FAILED TO BIND TO PORT!", kRed},
    {u"[更新]", kBlue},
    {u"[修复]", kRed},
    {u"[优化]", kOrange},
    {u"[校验]", kGreen},
    {u":无法加载或不存在的Jar文件", kRed},
};

} // namespace

ConsoleStyle BuildConsoleDefaultStyle()
{
    return ConsoleStyle{QString::fromUtf16(kFace), kSize, 0};
}

ConsoleKeywordTable BuildConsoleKeywordStyles(bool enabled)
{
    ConsoleKeywordTable table;
    if (!enabled)
        return table;
    const QString face = QString::fromUtf16(kFace);
    table.reserve(std::size(kKeywordRows));
    for (const KeywordRow& row : kKeywordRows)
        table.append(KeywordStyle{QString::fromUtf16(row.keyword), ConsoleStyle{face, kSize, row.colour}});
    return table;
}

QList<ConsoleRun> ColourRuns(const QString& text, const ConsoleKeywordTable& table,
                             const ConsoleStyle& defaultStyle)
{
    std::vector<KeywordRun> found;
    AppendKeywordRuns(text, table, found);
    QList<ConsoleRun> runs;
    runs.reserve(qsizetype(found.size()));
    for (const KeywordRun& run : found)
        runs.append(ConsoleRun{run.start, run.length,
                               run.row == KeywordRun::kDefaultRow ? defaultStyle : table[run.row].style});
    return runs;
}

void AppendKeywordRuns(QStringView text, const ConsoleKeywordTable& table, std::vector<KeywordRun>& runs)
{
    // The index is built anew on each call; a caller with many texts and one table can keep a
    // KeywordMatcher instead.
    KeywordMatcher(table).appendRuns(text, runs);
}

KeywordMatcher::KeywordMatcher(const ConsoleKeywordTable& table)
{
    // Row numbers are stored as qint16, with -1 as the end of a chain.
    Q_ASSERT(table.size() < 0x7fff);
    first_.fill(-1);
    keywords_.reserve(table.size());
    for (const KeywordStyle& row : table) {
        keywords_.append(row.keyword);
        // A single one-unit keyword has no second unit to form a pair, so it switches the whole
        // table to keys of one unit.
        if (row.keyword.size() == 1)
            byPairs_ = false;
    }
    rows_.resize(size_t(table.size()));
    // Each row is put at the head of its chain, so going from last to first leaves the chains in
    // table order, which decides who colours first.
    for (qsizetype r = table.size() - 1; r >= 0; --r) {
        const QString& keyword = keywords_[r];
        Row& row = rows_[size_t(r)];
        // The row points into the string held by keywords_, which must therefore stay unchanged
        // while the rows are in use.
        row = Row{reinterpret_cast<const char16_t*>(keyword.utf16()), keyword.size(), -1};
        if (keyword.isEmpty())
            continue;
        const unsigned key = byPairs_ ? pairKey(keyword[0].unicode(), keyword[1].unicode())
                                      : singleKey(keyword[0].unicode());
        row.next = first_[key];
        first_[key] = qint16(r);
        // One bit per key, 64 to a word: key 130 is bit 2 of word 2.
        used_[key >> 6] |= quint64(1) << (key & 63);
    }
}

void KeywordMatcher::appendRuns(QStringView text, std::vector<KeywordRun>& runs) const
{
    const qsizetype size = text.size();
    if (size == 0)
        return;

    // Where each row's search goes on: an occurrence overlapping the previous
    // one of the same row is not found.
    QVarLengthArray<qsizetype, 32> searchFrom(qsizetype(rows_.size()), 0);
    const char16_t* data = text.utf16();
    qsizetype coloured = 0; // end of the text placed in runs so far

    // The next position at which a keyword may start, from `i` on (`size`
    // when none): a tight loop over the text that touches only the bitmap.
    const quint64* used = used_.data();
    const auto mayStart = [used](unsigned key) { return used[key >> 6] >> (key & 63) & 1; };
    const auto nextCandidate = [&](qsizetype i) {
        if (byPairs_) {
            // No keyword is shorter than two units here, so the text's last unit cannot start one.
            for (; i + 1 < size; ++i)
                if (mayStart(pairKey(data[i], data[i + 1])))
                    return i;
            return size;
        }
        for (; i < size; ++i)
            if (mayStart(singleKey(data[i])))
                return i;
        return size;
    };

    // A matcher without keywords has no bit set and finds no candidate.
    for (qsizetype i = nextCandidate(0); i < size; i = nextCandidate(i + 1)) {
        const unsigned key = byPairs_ ? pairKey(data[i], data[i + 1]) : singleKey(data[i]);
        for (qint16 r = first_[key]; r >= 0; r = rows_[size_t(r)].next) {
            const Row& row = rows_[size_t(r)];
            const qsizetype length = row.length;
            if (i < searchFrom[r] || length > size - i
                || QStringView(data + i, length) != QStringView(row.keyword, length))
                continue;
            const qsizetype end = i + length;
            // Set even when the occurrence adds no colour below. The keyword "aa" is found in
            // "aaaa" at 0 and 2, not at 1.
            searchFrom[r] = end;
            if (end <= coloured)
                continue;
            // Text already coloured keeps its colour, and a later match gets only what sticks out.
            // With "ab" in an earlier row than "abcd", the text "abcd" becomes a run of 2 for the
            // first and a run of 2 for the second.
            const qsizetype start = std::max(i, coloured);
            if (start > coloured)
                runs.push_back(KeywordRun{coloured, start - coloured, KeywordRun::kDefaultRow});
            runs.push_back(KeywordRun{start, end - start, int(r)});
            coloured = end;
        }
    }
    if (coloured < size)
        runs.push_back(KeywordRun{coloured, size - coloured, KeywordRun::kDefaultRow});
}

// Positions count from 1, and a start below 1 is taken as 1. For "a[bc]d" with "[" and "]" the
// result is "bc" and the end position 6, that of "d", ready to be passed as the next start.
QString TextBetween(const QString& text, const QString& left, const QString& right, qsizetype start,
                    bool startGiven, qsizetype* endPosition)
{
    const qsizetype from = startGiven ? std::max<qsizetype>(start, 1) - 1 : 0;
    const qsizetype leftAt = text.indexOf(left, from);
    if (leftAt >= 0) {
        const qsizetype leftEnd = leftAt + left.size();
        const qsizetype rightAt = text.indexOf(right, leftEnd);
        // Nothing between the markers counts as not found, and no later left marker is tried: the
        // result is a null text and position -1.
        if (rightAt > leftEnd) {
            if (endPosition)
                *endPosition = rightAt + right.size() + 1;
            return text.mid(leftEnd, rightAt - leftEnd);
        }
    }
    if (endPosition)
        *endPosition = -1;
    return QString();
}
