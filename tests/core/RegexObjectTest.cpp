/*
 * Runs patterns through a RegexObject and checks what the object answers afterwards. ExecuteRegex
 * does the matching and leaves its results in the object; the getters and RegexReplace take no
 * subject and answer from the latest run, so a run has to come first. Matches and groups are
 * numbered from 1, while reported positions are offsets from 0. Several tests run one object more
 * than once, which shows that a new run, even a failed one, leaves nothing of the run before.
 */
#include "core/RegexObject.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The "]: " fixes where the name starts. In "[12:00:00] [Server thread/INFO]: Steve left the game"
// the first bracket is followed by a space, not a colon, so the match begins at the second one and
// group 1 is "Steve".
const QString kLeavePattern = QStringLiteral("]: (.+?) left the game");
// Both groups are lazy: group 1 ends at the first "[/" and group 2 at the first "] logged in with
// entity id", so an address keeps its port.
const QString kLoginPattern =
    QStringLiteral(R"(]: (.+?)\[/(.+?)\] logged in with entity id .+? at \(.+?\))");

TEST(RegexObjectTest, ReadsPlayerNamesFromServerLines)
{
    RegexObject regex;
    ASSERT_TRUE(regex.ExecuteRegex(kLeavePattern,
                                   QStringLiteral("[12:00:00] [Server thread/INFO]: Steve left the game")));
    EXPECT_EQ(regex.GetMatchCount(), 1);
    // Only the capturing groups are counted; the match as a whole is not one of them.
    EXPECT_EQ(regex.GetSubMatchCount(), 1);
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("Steve"));

    ASSERT_TRUE(regex.ExecuteRegex(
        kLoginPattern,
        QStringLiteral("[12:00:01] [Server thread/INFO]: Alex_2[/127.0.0.1:51234] logged in with "
                       "entity id 187 at (12.5, 64.0, -3.25)\n")));
    EXPECT_EQ(regex.GetMatchCount(), 1);
    EXPECT_EQ(regex.GetSubMatchCount(), 2);
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("Alex_2"));
    EXPECT_EQ(regex.GetSubMatch(1, 2), QStringLiteral("127.0.0.1:51234"));
}

TEST(RegexObjectTest, GlobalCollectsEveryMatchAndOffOnlyTheFirst)
{
    // Two server lines in one text. The lazy group stops at the first " left the game", so each
    // line gives a match of its own.
    const QString chunk = QStringLiteral("[12:00:00] [Server thread/INFO]: Steve left the game\n"
                                         "[12:00:01] [Server thread/INFO]: 小明 left the game\n");
    RegexObject regex;
    ASSERT_TRUE(regex.ExecuteRegex(kLeavePattern, chunk));
    ASSERT_EQ(regex.GetMatchCount(), 2);
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("Steve"));
    EXPECT_EQ(regex.GetSubMatch(2, 1), QStringLiteral("小明"));
    // The value of a match starts at its "]: ", so the time and thread before it are not part of
    // it.
    EXPECT_EQ(regex.GetMatchValue(2), QStringLiteral("]: 小明 left the game"));

    // The three flags are case sensitivity, multi-line and global. With global off the search ends
    // after Steve.
    ASSERT_TRUE(regex.ExecuteRegex(kLeavePattern, chunk, false, true, false));
    ASSERT_EQ(regex.GetMatchCount(), 1);
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("Steve"));
    // Match 2 existed after the run before; empty text here shows that the old results are gone.
    EXPECT_EQ(regex.GetSubMatch(2, 1), QString());
}

TEST(RegexObjectTest, OptionsChangeWhatMatches)
{
    struct Case {
        const char* name;
        QString pattern;
        QString subject;
        bool caseSensitive;
        bool multiLine;
        // Counted with global left at its default, which collects all matches. "x*" on "ab"
        // matches empty text at offsets 0, 1 and 2, hence 3; a search that did not step on after
        // an empty match would never end.
        int matches;
    };
    const Case cases[] = {
        {"case ignored by default", QStringLiteral("steve LEFT"), QStringLiteral("Steve left"), false, true, 1},
        {"case sensitive when asked", QStringLiteral("steve LEFT"), QStringLiteral("Steve left"), true, true, 0},
        {"case sensitive exact", QStringLiteral("Steve left"), QStringLiteral("Steve left"), true, true, 1},
        {"^ at every line in multi-line", QStringLiteral("^\\w"), QStringLiteral("a\nb\nc"), false, true, 3},
        {"^ at the start only otherwise", QStringLiteral("^\\w"), QStringLiteral("a\nb\nc"), false, false, 1},
        {"$ at every line in multi-line", QStringLiteral("\\w$"), QStringLiteral("a\nb\nc"), false, true, 3},
        {"$ at the end only otherwise", QStringLiteral("\\w$"), QStringLiteral("a\nb\nc"), false, false, 1},
        {". does not match a line feed", QStringLiteral("a.b"), QStringLiteral("a\nb"), false, true, 0},
        {". matches a carriage return", QStringLiteral("a.b"), QStringLiteral("a\rb"), false, true, 1},
        {"empty matches advance", QStringLiteral("x*"), QStringLiteral("ab"), false, true, 3},
    };
    RegexObject reused; // one object run again and again must answer as a new one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegexObject regex;
        ASSERT_TRUE(regex.ExecuteRegex(c.pattern, c.subject, c.caseSensitive, c.multiLine));
        EXPECT_EQ(regex.GetMatchCount(), c.matches);
        ASSERT_TRUE(reused.ExecuteRegex(c.pattern, c.subject, c.caseSensitive, c.multiLine));
        EXPECT_EQ(reused.GetMatchCount(), c.matches);
    }
}

TEST(RegexObjectTest, QuotePlaceholderStandsForADoubleQuoteOnlyWhenAsked)
{
    const QString pattern = QStringLiteral("say #引号(.+?)#引号");
    RegexObject regex;
    // The last flag turns each #引号 in the pattern into a double quote before matching; the pattern
    // read back is the converted one.
    ASSERT_TRUE(regex.ExecuteRegex(pattern, QStringLiteral("say \"hello\""), false, true, true, true));
    EXPECT_EQ(regex.GetRegexPattern(), QStringLiteral("say \"(.+?)\""));
    ASSERT_EQ(regex.GetMatchCount(), 1);
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("hello"));

    // Without the flag the placeholder is ordinary text: it finds nothing in a subject with real
    // quotes, but does match a subject that holds #引号 itself.
    ASSERT_TRUE(regex.ExecuteRegex(pattern, QStringLiteral("say \"hello\"")));
    EXPECT_EQ(regex.GetRegexPattern(), pattern);
    EXPECT_EQ(regex.GetMatchCount(), 0);
    ASSERT_TRUE(regex.ExecuteRegex(pattern, QStringLiteral("say #引号hello#引号")));
    EXPECT_EQ(regex.GetSubMatch(1, 1), QStringLiteral("hello"));
}

TEST(RegexObjectTest, ReplaceExpandsDollarForms)
{
    struct Case {
        QString pattern;
        QString subject;
        QString replacement;
        // Off, only the first match is replaced and the rest of the subject is kept: "a@b c@d"
        // becomes "b@a c@d".
        bool global;
        QString expected;
    };
    const QString mail = QStringLiteral("a@b c@d");
    const QString pair = QStringLiteral("(\\w+)@(\\w+)");
    // "$$" gives one dollar sign, so "$$1" ends as the text "$1". "$&" is the whole match, "$`"
    // what stands before it and "$'" what follows it. Forms that name no group, such as "$3" with
    // two groups, and "$0" stay as written.
    const Case cases[] = {
        {pair, mail, QStringLiteral("$2@$1"), true, QStringLiteral("b@a d@c")},
        {pair, mail, QStringLiteral("$2@$1"), false, QStringLiteral("b@a c@d")},
        {pair, mail, QStringLiteral("<$&>"), true, QStringLiteral("<a@b> <c@d>")},
        {pair, mail, QStringLiteral("$$1"), true, QStringLiteral("$1 $1")},
        {pair, mail, QStringLiteral("$3|$0"), true, QStringLiteral("$3|$0 $3|$0")},
        {pair, mail, QStringLiteral("[$`]"), false, QStringLiteral("[] c@d")},
        {pair, mail, QStringLiteral("[$']"), false, QStringLiteral("[ c@d] c@d")},
        {pair, mail, QStringLiteral("$"), true, QStringLiteral("$ $")},
        {pair, mail, QStringLiteral("$x"), true, QStringLiteral("$x $x")},
        // one group: "$12" is group 1 and a "2", "$01" group 1
        {QStringLiteral("(a)"), QStringLiteral("a"), QStringLiteral("$12"), true, QStringLiteral("a2")},
        {QStringLiteral("(a)"), QStringLiteral("a"), QStringLiteral("$01"), true, QStringLiteral("a")},
        // a group that took no part gives nothing
        {QStringLiteral("(x)?a"), QStringLiteral("ba"), QStringLiteral("[$1]"), true, QStringLiteral("b[]")},
        {QStringLiteral("x*"), QStringLiteral("ab"), QStringLiteral("-"), true, QStringLiteral("-a-b-")},
        {QStringLiteral("zz"), QStringLiteral("no match"), QStringLiteral("y"), true, QStringLiteral("no match")},
        {QStringLiteral("错误"), QStringLiteral("[错误] 错误"), QStringLiteral("ERROR"), true, QStringLiteral("[ERROR] ERROR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement.toStdString() + " on " + c.subject.toStdString());
        RegexObject regex;
        // Whether one match or all are replaced is settled here, since RegexReplace receives only
        // the replacement and works on the matches of this run.
        ASSERT_TRUE(regex.ExecuteRegex(c.pattern, c.subject, false, true, c.global));
        EXPECT_EQ(regex.RegexReplace(c.replacement), c.expected);
    }
}

TEST(RegexObjectTest, InvalidPatternAnswersFalseAndEmptyResults)
{
    RegexObject regex;
    // Fills the object first, so that the zero counts below can only come from the failed run.
    ASSERT_TRUE(regex.ExecuteRegex(QStringLiteral("(a)"), QStringLiteral("a a")));
    ASSERT_EQ(regex.GetMatchCount(), 2);

    // A failed execution also drops the results of the one before.
    EXPECT_FALSE(regex.ExecuteRegex(QStringLiteral("(a"), QStringLiteral("a a")));
    // The pattern that failed is still kept, unlike the results.
    EXPECT_EQ(regex.GetRegexPattern(), QStringLiteral("(a"));
    EXPECT_EQ(regex.GetMatchCount(), 0);
    EXPECT_EQ(regex.GetSubMatchCount(), 0);
    EXPECT_EQ(regex.GetMatchValue(1), QString());
    EXPECT_EQ(regex.GetSubMatch(1, 1), QString());
    // After a failed run the answer is empty text, whereas a valid pattern that matches nothing
    // gives the subject back unchanged.
    EXPECT_EQ(regex.RegexReplace(QStringLiteral("b")), QString());

    // An unclosed class, a range with its bounds reversed, a repeat of nothing, an unopened
    // parenthesis and a lone backslash at the end.
    for (const char* pattern : {"[a", "a{2,1}", "*a", "a)", "\\"}) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(RegexObject().ExecuteRegex(QString::fromLatin1(pattern), QStringLiteral("ab")));
    }
}

TEST(RegexObjectTest, NothingBeforeTheFirstExecution)
{
    // Being const, the object can be asked but not run.
    const RegexObject regex;
    EXPECT_EQ(regex.GetRegexPattern(), QString());
    EXPECT_EQ(regex.GetMatchCount(), 0);
    EXPECT_EQ(regex.GetSubMatchCount(), 0);
    EXPECT_EQ(regex.GetMatchValue(1), QString());
    EXPECT_EQ(regex.RegexReplace(QStringLiteral("x")), QString());
}

TEST(RegexObjectTest, NumbersOutsideTheResultsGiveEmptyText)
{
    RegexObject regex;
    ASSERT_TRUE(regex.ExecuteRegex(QStringLiteral("(\\w)(\\d)"), QStringLiteral("a1 b2")));
    ASSERT_EQ(regex.GetMatchCount(), 2);

    // A value that no call below should give, so a position that was not written shows.
    int position = 99;
    EXPECT_EQ(regex.GetMatchValue(2, &position), QStringLiteral("b2"));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(regex.GetSubMatch(2, 2, &position), QStringLiteral("2"));
    // In "a1 b2" the second match starts at offset 3 and its digit is at 4: positions count from
    // the start of the subject, not of the match.
    EXPECT_EQ(position, 4);

    // There are two matches with two groups each, so every pair has one number just outside. Group
    // 0 is refused too; it does not stand for the whole match.
    const std::pair<int, int> outside[] = {{0, 1}, {-1, 1}, {3, 1}, {1, 0}, {1, 3}, {1, -1}};
    for (const auto& [matchNumber, groupNumber] : outside) {
        SCOPED_TRACE(testing::Message() << matchNumber << "," << groupNumber);
        // Reset each time, since the -1 of the round before would otherwise hide a call that
        // leaves the position alone.
        position = 99;
        EXPECT_EQ(regex.GetSubMatch(matchNumber, groupNumber, &position), QString());
        EXPECT_EQ(position, -1);
    }
    for (const int matchNumber : {0, -1, 3}) {
        position = 99;
        EXPECT_EQ(regex.GetMatchValue(matchNumber, &position), QString());
        EXPECT_EQ(position, -1);
    }

    // Finding nothing is no failure: the run answers true. The group count is 0 although the
    // pattern has two groups, so it must not be read as a property of the pattern.
    ASSERT_TRUE(regex.ExecuteRegex(QStringLiteral("(\\w)(\\d)"), QStringLiteral("none here!")));
    EXPECT_EQ(regex.GetMatchCount(), 0);
    EXPECT_EQ(regex.GetSubMatchCount(), 0);
}

} // namespace
