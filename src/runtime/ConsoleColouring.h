#pragma once

#include "runtime/ConsoleStyles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// Keyword colours of the console. Text is appended in runs: every occurrence of
// a keyword in its row's style, the rest in the default style. The keywords are
// the translated wording of important log lines, the player events and the
// tags of the update log. Colours are Windows colour values (0x00BBGGRR).

struct KeywordStyle {
    QString keyword;
    ConsoleStyle style;
};

using ConsoleKeywordTable = QList<KeywordStyle>;

// One piece of appended text: `length` characters from `start` in one style.
struct ConsoleRun {
    qsizetype start = 0;
    qsizetype length = 0;
    ConsoleStyle style;

    bool operator==(const ConsoleRun& other) const
    {
        return start == other.start && length == other.length && style.face == other.style.face
            && style.size == other.style.size && style.colour == other.style.colour;
    }
};

// The style of text that is no keyword: "微软雅黑" at 8 points, black. The
// window substitutes its CJK font for the face.
ConsoleStyle BuildConsoleDefaultStyle();

// The 19 keyword rows in their order while colouring is on; no row while it is off.
ConsoleKeywordTable BuildConsoleKeywordStyles(bool enabled);

// Splits text into runs that cover it in order, without gaps and without
// empty runs (an empty text gives none).
//
// Each row's keyword is searched from the start, case-sensitively, each search
// going on just past the occurrence found; occurrences are taken in the order
// of their positions, rows' order breaking ties, and each is coloured in its
// row's style. Where an occurrence starts inside text already coloured by an
// earlier one, only its part behind that text takes its style, and one that
// lies wholly inside it is not shown: every character keeps the style of the
// first occurrence covering it. Rows with an empty keyword are never found.
QList<ConsoleRun> ColourRuns(const QString& text, const ConsoleKeywordTable& table,
                             const ConsoleStyle& defaultStyle);

// The same runs, each naming its row of the table instead of a copy of its
// style (kDefaultRow for text that is no keyword), appended to `out`.
struct KeywordRun {
    static constexpr int kDefaultRow = -1;
    qsizetype start = 0;
    qsizetype length = 0;
    int row = kDefaultRow;
    bool operator==(const KeywordRun&) const = default;
};
void AppendKeywordRuns(QStringView text, const ConsoleKeywordTable& table, std::vector<KeywordRun>& out);

// The same search, with the table's index made once for many texts.
class KeywordMatcher {
public:
    KeywordMatcher() = default;
    explicit KeywordMatcher(const ConsoleKeywordTable& table);
    void appendRuns(QStringView text, std::vector<KeywordRun>& out) const;

private:
    // The rows by the first two characters of their keyword (by the first
    // alone when a keyword is one character long), hashed into buckets; each
    // list in table order. A position whose key has no list starts no keyword.
    static constexpr unsigned kBuckets = 4096;
    static unsigned pairKey(char16_t first, char16_t second)
    {
        return ((unsigned(first) << 5) ^ second) & (kBuckets - 1);
    }
    static unsigned singleKey(char16_t first) { return first & (kBuckets - 1); }
    struct Row {
        const char16_t* keyword;
        qsizetype length;
        qint16 next;
    };
    // The keywords' texts, held so that `rows_` may point into them (copies
    // share the texts, which are never changed).
    QStringList keywords_;
    std::vector<Row> rows_;
    std::array<qint16, kBuckets> first_{};
    // One bit for each bucket that has a list: small enough to stay in the
    // cache while a line is searched.
    std::array<quint64, kBuckets / 64> used_{};
    bool byPairs_ = true;
};

// Finds `left` from the 1-based position `start` (from the beginning when no
// start is given), then `right` from the end of `left`. When `right` stands
// strictly after the end of `left`, stores the 1-based position just past
// `right` in `endPosition` and returns the text between the two; otherwise
// stores -1 and returns an empty text. Searches are case-sensitive; positions
// count characters.
QString TextBetween(const QString& text, const QString& left, const QString& right, qsizetype start,
                    bool startGiven, qsizetype* endPosition);
