/*
 * Cuts console text into coloured runs by a keyword table, and text out from between two markers,
 * and compares the results with fixed cases and with slower models. The model characterOwners
 * gives every character to the first occurrence that covers it and holds for any text. The model
 * appendSteps rebuilds the text piece by piece and holds only where keywords do not overlap. Both
 * start from collectOccurrences, so its order of occurrences decides what either of them expects.
 */
#include "runtime/ConsoleColouring.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Red is the lowest byte and blue the highest: kRed is 0x0000FF, and kBlue has its largest byte,
// C0, at the top.
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0xC06000;
constexpr quint32 kOrange = 0x0080FF;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGreen = 0x80E000;
constexpr quint32 kLightOrange = 0x67A5FD;

// A run as the test writes it: its text and its colour.
using Piece = std::pair<QString, quint32>;

std::vector<Piece> pieces(const QString& text, const QList<ConsoleRun>& runs)
{
    std::vector<Piece> result;
    for (const ConsoleRun& run : runs)
        result.emplace_back(text.mid(run.start, run.length), run.style.colour);
    return result;
}

// Runs must be non-empty and lie end to end: each starts where the one before it stopped, and the
// last stops at the end of the text. Empty text therefore has to give no run, since a run of
// length 0 fails too.
void expectCovering(const QString& text, const QList<ConsoleRun>& runs)
{
    qsizetype at = 0;
    for (const ConsoleRun& run : runs) {
        EXPECT_EQ(run.start, at);
        EXPECT_GT(run.length, 0);
        at += run.length;
    }
    EXPECT_EQ(at, text.size());
}

TEST(ConsoleColouringTest, DefaultStyleAndTable)
{
    const ConsoleStyle standard = BuildConsoleDefaultStyle();
    EXPECT_EQ(standard.face, u"微软雅黑"_s);
    EXPECT_EQ(standard.size, 8);
    EXPECT_EQ(standard.colour, kBlack);

    // Colouring is switched off by an empty table; ColourRuns has no flag for it and sees text
    // without keywords.
    EXPECT_TRUE(BuildConsoleKeywordStyles(false).isEmpty());
    const ConsoleKeywordTable table = BuildConsoleKeywordStyles(true);
    ASSERT_EQ(table.size(), 19);
    for (const KeywordStyle& row : table) {
        EXPECT_EQ(row.style.face, u"微软雅黑"_s);
        EXPECT_EQ(row.style.size, 8);
    }
    // No keyword holds another one.
    for (const KeywordStyle& a : table) {
        // The addresses are compared so that a row is not held against itself, while two rows with
        // equal keywords would still fail. Keywords that do not hold one another can still overlap
        // at their ends, as 正在关闭服务器 and 服务器启动完成 do in a case below.
        for (const KeywordStyle& b : table)
            EXPECT_TRUE(&a == &b || !a.keyword.contains(b.keyword)) << a.keyword.toStdString();
    }
}

struct RunCase {
    const char* name;
    QString text;
    std::vector<Piece> pieces;
};

TEST(ConsoleColouringTest, ColoursEveryKeyword)
{
    // Keywords that meet are not merged, even in the same colour: 错误 and the Jar message behind it
    // are both red but stay two runs. Line ends do not split a run, so "]: a\n[" is one piece.
    const RunCase cases[] = {
        {"StartsWithKeyword", u"信息: ready"_s, {{u"信息"_s, kBlue}, {u": ready"_s, kBlack}}},
        {"KeywordsMeetEndToEnd", u"[12:00:00] 错误:无法加载或不存在的Jar文件 server.jar"_s,
         {{u"[12:00:00] "_s, kBlack}, {u"错误"_s, kRed}, {u":无法加载或不存在的Jar文件"_s, kRed}, {u" server.jar"_s, kBlack}}},
        {"KeywordOnEveryLine", u"[信息]: a\n[信息]: b\n[警告]: c\n"_s,
         {{u"["_s, kBlack}, {u"信息"_s, kBlue}, {u"]: a\n["_s, kBlack}, {u"信息"_s, kBlue}, {u"]: b\n["_s, kBlack},
          {u"警告"_s, kOrange}, {u"]: c\n"_s, kBlack}}},
        {"SortedByPosition", u"Steve left the game; 服务器启动完成; Alex logged in"_s,
         {{u"Steve "_s, kBlack}, {u"left the game"_s, kOrange}, {u"; "_s, kBlack}, {u"服务器启动完成"_s, kGreen},
          {u"; Alex "_s, kBlack}, {u"logged in"_s, kGreen}}},
        {"WholeTextIsAKeyword", u"Quillorn我的世界Velmoor"_s, {{u"Quillorn我的世界Velmoor"_s, kLightOrange}}},
        {"UpdateLogTags", u"[更新]a[修复]b[优化][校验]"_s,
         {{u"[更新]"_s, kBlue}, {u"a"_s, kBlack}, {u"[修复]"_s, kRed}, {u"b"_s, kBlack}, {u"[优化]"_s, kOrange},
          {u"[校验]"_s, kGreen}}},
        {"CaseMatters", u"Logged In, LEFT THE GAME"_s, {{u"Logged In, LEFT THE GAME"_s, kBlack}}},
        {"NoKeyword", u"plain text\n"_s, {{u"plain text\n"_s, kBlack}}},
        {"Empty", u""_s, {}},
        // Overlapping keywords: the later one keeps only its part behind the earlier.
        {"OverlapKeepsTheEarlierKeyword", u"正在关闭服务器启动完成!"_s,
         {{u"正在关闭服务器"_s, kRed}, {u"启动完成"_s, kGreen}, {u"!"_s, kBlack}}},
    };
    const ConsoleKeywordTable table = BuildConsoleKeywordStyles(true);
    const ConsoleStyle standard = BuildConsoleDefaultStyle();
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ConsoleRun> runs = ColourRuns(c.text, table, standard);
        // A piece holds no position, so runs that point at the wrong copy of a repeated text could
        // still compare equal below; the covering check fixes the positions first.
        expectCovering(c.text, runs);
        EXPECT_EQ(pieces(c.text, runs), c.pieces);
    }
}

TEST(ConsoleColouringTest, ColouringOffGivesOneDefaultRun)
{
    const QString text = u"[信息]: Steve logged in\n[错误]: x"_s;
    const ConsoleStyle standard = BuildConsoleDefaultStyle();
    const QList<ConsoleRun> runs = ColourRuns(text, BuildConsoleKeywordStyles(false), standard);
    EXPECT_EQ(runs, (QList<ConsoleRun>{ConsoleRun{0, text.size(), standard}}));
}

// Positions are 1-based here. The value start counts only with startGiven, and anything below 1
// means the beginning. The value end is the position just behind the right marker, or -1 when
// nothing is found: in "ab信息cd" the marker takes positions 3 and 4, so end is 5. A right marker
// directly behind the left one, or at the very start with an empty left, counts as not found.
struct BetweenCase {
    const char* name;
    QString text, left, right;
    qsizetype start;
    bool startGiven;
    QString between;
    qsizetype end;
};

TEST(ConsoleColouringTest, TextBetween)
{
    const BetweenCase cases[] = {
        {"EmptyLeftFromTheStart", u"ab信息cd"_s, u""_s, u"信息"_s, 0, false, u"ab"_s, 5},
        {"RightAtTheStartIsNotAfter", u"信息cd"_s, u""_s, u"信息"_s, 0, false, u""_s, -1},
        {"MarkersMeetEndToEnd", u"错误:x"_s, u"错误"_s, u":x"_s, 1, true, u""_s, -1},
        {"FromAGivenStart", u"<a>1</a><a>2</a>"_s, u"<a>"_s, u"</a>"_s, 5, true, u"2"_s, 17},
        {"StartBeforeOneIsTheBeginning", u"<a>1</a>"_s, u"<a>"_s, u"</a>"_s, -3, true, u"1"_s, 9},
        {"NoLeft", u"abc"_s, u"x"_s, u"c"_s, 0, false, u""_s, -1},
        {"NoRight", u"abc"_s, u"a"_s, u"x"_s, 0, false, u""_s, -1},
        {"RightOnlyBeforeLeft", u"cab"_s, u"a"_s, u"c"_s, 0, false, u""_s, -1},
        {"CaseSensitive", u"aXbxc"_s, u"a"_s, u"x"_s, 0, false, u"Xb"_s, 5},
        {"StartPastTheEnd", u"abc"_s, u"a"_s, u"c"_s, 9, true, u""_s, -1},
    };
    for (const BetweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 42, so a call that leaves end untouched fails.
        qsizetype end = 42;
        EXPECT_EQ(TextBetween(c.text, c.left, c.right, c.start, c.startGiven, &end), c.between);
        EXPECT_EQ(end, c.end);
    }
}

struct Occurrence {
    qsizetype position; // 1-based
    qsizetype row;
};

// Occurrences as the colouring first collects them: row by row, each search
// going on past the occurrence found, then a stable sort by position.
std::vector<Occurrence> collectOccurrences(const QString& text, const ConsoleKeywordTable& table)
{
    std::vector<Occurrence> found;
    for (qsizetype r = 0; r < table.size(); ++r) {
        const QString& keyword = table[r].keyword;
        // An empty keyword would be found at every position, and a step of size 0 would never move
        // on, so the loop below would not end.
        if (keyword.isEmpty())
            continue;
        // Stepping by the keyword's size keeps occurrences of one row apart: "aa" is found once in
        // "aaa".
        for (qsizetype at = text.indexOf(keyword); at >= 0; at = text.indexOf(keyword, at + keyword.size()))
            found.push_back({at + 1, r});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.position < b.position; });
    return found;
}

// The appending as its steps read, piece by piece with TextBetween; empty
// pieces are left out. Defined for texts whose occurrences do not overlap.
std::vector<std::pair<QString, ConsoleStyle>> appendSteps(const QString& text, const ConsoleKeywordTable& table,
                                                          const ConsoleStyle& standard)
{
    std::vector<std::pair<QString, ConsoleStyle>> steps;
    // TextBetween gives an empty string where two keywords meet or the text starts with one.
    // ColourRuns has no empty runs, so such pieces must not become steps.
    const auto insert = [&steps](const QString& piece, const ConsoleStyle& style) {
        if (!piece.isEmpty())
            steps.emplace_back(piece, style);
    };
    const std::vector<Occurrence> found = collectOccurrences(text, table);
    if (found.empty()) {
        insert(text, standard);
        return steps;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        const KeywordStyle& row = table[found[i].row];
        qsizetype end = 0;
        // Only the first occurrence adds the text in front of it; later gaps are added by the
        // occurrence before them. The empty left marker means from the start of the text.
        if (i == 0)
            insert(TextBetween(text, QString(), row.keyword, 0, false, &end), standard);
        insert(row.keyword, row.style);
        if (i + 1 < found.size()) {
            // The search starts at this occurrence, so the left marker matches here and not at an
            // earlier copy of the same keyword.
            insert(TextBetween(text, row.keyword, table[found[i + 1].row].keyword, found[i].position, true, &end),
                   standard);
        } else {
            // The + 1 makes up for the 1-based position. In "信息: ready", 9 characters long, the
            // keyword of size 2 is at position 1, so 9 - 1 - 2 + 1 = 7 characters remain, which is
            // ": ready".
            insert(text.right(text.size() - found[i].position - row.keyword.size() + 1), standard);
        }
    }
    return steps;
}

bool overlapFree(const QString& text, const ConsoleKeywordTable& table)
{
    const std::vector<Occurrence> found = collectOccurrences(text, table);
    // Comparing neighbours is enough: the list is sorted, so an occurrence that reaches into a
    // later one also reaches into the one next to it.
    for (std::size_t i = 1; i < found.size(); ++i) {
        const Occurrence& before = found[i - 1];
        // Occurrences that only touch are allowed: position 1 with size 2 ends where position 3
        // begins, and 1 + 2 > 3 is false.
        if (before.position + table[before.row].keyword.size() > found[i].position)
            return false;
    }
    return true;
}

// Every character in the style of the first occurrence (in sorted order) that
// covers it; runs are the stretches of one occurrence, or of none.
QList<ConsoleRun> characterOwners(const QString& text, const ConsoleKeywordTable& table,
                                  const ConsoleStyle& standard)
{
    // The value is an index into found, not a table row; -1 marks a character that no keyword
    // covers.
    std::vector<int> owner(text.size(), -1);
    const std::vector<Occurrence> found = collectOccurrences(text, table);
    // Going backwards lets earlier occurrences write last and so win. In "abac", with the table of
    // the last test, "b" and "ba" write first, "aba" then takes characters 0 to 2, and "ab" takes
    // 0 and 1 back. The owners are "ab", "ab", "aba" and none. The counter is signed because it
    // has to reach -1.
    for (int k = int(found.size()) - 1; k >= 0; --k) {
        const qsizetype begin = found[k].position - 1;
        for (qsizetype i = begin; i < begin + table[found[k].row].keyword.size(); ++i)
            owner[i] = k;
    }
    QList<ConsoleRun> runs;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        // Owners are compared and not styles, so two copies of one keyword that meet stay two
        // runs.
        while (j < text.size() && owner[j] == owner[i])
            ++j;
        runs.append(ConsoleRun{i, j - i, owner[i] < 0 ? standard : table[found[owner[i]].row].style});
        i = j;
    }
    return runs;
}

QString generatedText(std::mt19937& random, const QStringList& parts, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        QString part = parts[random() % parts.size()];
        // About one longer part in four is cut to a front piece of 1 to size - 1 characters. The
        // size check comes first because a part of one character would make the divisor 0.
        if (part.size() > 1 && random() % 4 == 0)
            part = part.first(1 + random() % (part.size() - 1));
        text += part;
    }
    return text;
}

TEST(ConsoleColouringTest, AgreesWithTheAppendStepsOnTheProgramTable)
{
    const ConsoleKeywordTable table = BuildConsoleKeywordStyles(true);
    const ConsoleStyle standard = BuildConsoleDefaultStyle();
    QStringList parts{u"[12:00:00] ["_s, u"]: "_s, u"\n"_s, u"Steve "_s, u"错误:"_s, u"服务器"_s, u" "_s, u"x"_s};
    for (const KeywordStyle& row : table)
        parts.append(row.keyword);
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    int compared = 0;
    for (int n = 0; n < 20000; ++n) {
        const QString text = generatedText(random, parts, 1 + int(random() % 10));
        const QList<ConsoleRun> runs = ColourRuns(text, table, standard);
        ASSERT_EQ(runs, characterOwners(text, table, standard)) << text.toStdString();
        // The append steps are not defined for overlapping keywords; such texts are checked
        // against the character owners only.
        if (!overlapFree(text, table))
            continue;
        ++compared;
        std::vector<std::pair<QString, ConsoleStyle>> fromRuns;
        for (const ConsoleRun& run : runs)
            fromRuns.emplace_back(text.mid(run.start, run.length), run.style);
        const auto steps = appendSteps(text, table, standard);
        // The sizes have to agree before the loop below indexes both lists.
        ASSERT_EQ(fromRuns.size(), steps.size()) << text.toStdString();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_EQ(fromRuns[i].first, steps[i].first) << text.toStdString();
            ASSERT_EQ(fromRuns[i].second.colour, steps[i].second.colour) << text.toStdString();
        }
    }
    // Without a lower bound the comparison could pass while nearly every text was skipped for its
    // overlaps.
    EXPECT_GT(compared, 15000);
}

TEST(ConsoleColouringTest, OverlapsFollowTheFirstCoveringOccurrence)
{
    // Keywords that overlap, hold one another, start at the same place and
    // overlap themselves; an empty keyword is never found.
    const ConsoleStyle standard{u"f"_s, 8, 0};
    ConsoleKeywordTable table;
    const QStringList keywords{u"ab"_s, u"ba"_s, u"aba"_s, u"b"_s, u"aa"_s, u""_s, u"abc"_s, u"信a"_s};
    // Each row's colour is its index plus 1, so a colour in a result names its keyword: 1 is "ab"
    // and 3 is "aba". Colour 0 is left for the default style.
    for (int i = 0; i < keywords.size(); ++i)
        table.append(KeywordStyle{keywords[i], ConsoleStyle{u"f"_s, 8, quint32(i + 1)}});

    const QList<ConsoleRun> fixed = ColourRuns(u"abac"_s, table, standard);
    // "ab" and "aba" start together and "ab" comes first in the table; "aba"
    // keeps its last "a", and "ba" and "b", starting inside, show nothing.
    EXPECT_EQ(pieces(u"abac"_s, fixed), (std::vector<Piece>{{u"ab"_s, 1}, {u"a"_s, 3}, {u"c"_s, 0}}));

    // With and without the one-character keyword, which changes how the
    // keywords are looked up.
    ConsoleKeywordTable longerOnly = table;
    // The rows were appended in the order of the keyword list, so an index in the list is also the
    // row in the table.
    longerOnly.removeAt(keywords.indexOf(u"b"_s));
    std::mt19937 random(11);
    const QStringList parts{u"a"_s, u"b"_s, u"c"_s, u"信"_s, u"x"_s};
    for (const ConsoleKeywordTable* keywordTable : {&table, &longerOnly}) {
        for (int n = 0; n < 20000; ++n) {
            // The count runs from 0 to 13, so empty texts are tried as well. With parts this
            // short, overlaps are frequent.
            const QString text = generatedText(random, parts, int(random() % 14));
            const QList<ConsoleRun> runs = ColourRuns(text, *keywordTable, standard);
            ASSERT_EQ(runs, characterOwners(text, *keywordTable, standard)) << text.toStdString();
            expectCovering(text, runs);
        }
    }
}

} // namespace
