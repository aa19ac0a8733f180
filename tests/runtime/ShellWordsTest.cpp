/*
 * Holds SplitShellWords to one table in two ways. The parameterised test compares the returned
 * words with each row, and a second test feeds the same texts to a real sh, so the expected words
 * are themselves checked against a shell. Rows the shell would treat differently are left out of
 * the second pass by their flag.
 */
#include "runtime/ShellWords.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// No value in words means the text has to be refused. That differs from an empty list, which is
// the right answer for a text of blanks alone.
struct Case {
    const char* name;
    QString text;
    std::optional<QStringList> words;
    // Without expansion characters the real shell must split the text the same
    // way, or refuse it too.
    bool checkWithShell;
};

const Case kCases[] = {
    {"Empty", u""_s, QStringList{}, true},
    {"OnlyBlanks", u" \t \n "_s, QStringList{}, true},
    {"BlanksSeparate", u"  -Xss2M\t-XX:+UseG1GC  nogui "_s, QStringList{u"-Xss2M"_s, u"-XX:+UseG1GC"_s, u"nogui"_s}, true},
    {"DoubleQuotesKeepBlanks", u"-Dname=\"my server\" x"_s, QStringList{u"-Dname=my server"_s, u"x"_s}, true},
    {"SingleQuotesKeepBlanks", u"'-Dmotd=a  b'"_s, QStringList{u"-Dmotd=a  b"_s}, true},
    {"AdjacentQuotesJoin", u"'a b'\"c d\"e"_s, QStringList{u"a bc de"_s}, true},
    {"EscapedBlank", u"a\\ b c"_s, QStringList{u"a b"_s, u"c"_s}, true},
    {"EscapedQuotesOutside", u"\\\"x\\' \\\\"_s, QStringList{u"\"x'"_s, u"\\"_s}, true},
    {"EmptyDoubleQuotesAreAWord", u"\"\""_s, QStringList{u""_s}, true},
    {"EmptyQuotesBetweenWords", u"a '' b \"\""_s, QStringList{u"a"_s, u""_s, u"b"_s, u""_s}, true},
    {"EmptyQuotesInsideAWordAddNothing", u"-D=\"\"x''"_s, QStringList{u"-D=x"_s}, true},
    {"BackslashInDoubleQuotes", u"\"\\\"q\\\" \\\\ \\a \\n\""_s, QStringList{u"\"q\" \\ \\a \\n"_s}, true},
    {"BackslashLiteralInSingleQuotes", u"'C:\\java\\bin'"_s, QStringList{u"C:\\java\\bin"_s}, true},
    {"SingleQuoteInsideDoubleQuotes", u"\"it's\""_s, QStringList{u"it's"_s}, true},
    {"LineContinuation", u"ab\\\ncd"_s, QStringList{u"abcd"_s}, true},
    {"TrailingBackslashKept", u"a\\"_s, QStringList{u"a\\"_s}, false},
    {"ChineseText", u"-Dname=服务器 \"你 好\""_s, QStringList{u"-Dname=服务器"_s, u"你 好"_s}, true},
    {"NothingExpanded", u"$HOME ~ *.jar `id` $(id) a;b c|d >e #f"_s,
     QStringList{u"$HOME"_s, u"~"_s, u"*.jar"_s, u"`id`"_s, u"$(id)"_s, u"a;b"_s, u"c|d"_s, u">e"_s, u"#f"_s},
     false},
    {"DollarKeptInDoubleQuotes", u"\"$HOME \\$x\""_s, QStringList{u"$HOME $x"_s}, false},
    {"UnterminatedDoubleQuote", u"-Dx=\"abc"_s, std::nullopt, true},
    {"UnterminatedSingleQuote", u"a 'b c"_s, std::nullopt, true},
    {"EscapedClosingQuoteLeavesItOpen", u"\"abc\\\""_s, std::nullopt, true},
    {"LoneQuoteAfterWords", u"a b '"_s, std::nullopt, true},
};

class SplitShellWordsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SplitShellWordsTest, SplitsAsTheTableSays)
{
    const Case& c = GetParam();
    const std::optional<QStringList> words = SplitShellWords(c.text);
    // Stops here on a mismatch, so the words of a row that expects a refusal are not dereferenced
    // below.
    ASSERT_EQ(words.has_value(), c.words.has_value());
    if (words) {
        EXPECT_EQ(*words, *c.words);
    }
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The row's name becomes part of the test's name, so it has to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, SplitShellWordsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table itself checked against /bin/sh: it splits the same texts (those it
// would not expand) into the same words and refuses the unterminated ones.
TEST(SplitShellWords, AgreesWithTheShell)
{
    const QString sh = QStandardPaths::findExecutable(u"sh"_s);
    ASSERT_FALSE(sh.isEmpty());
    for (const Case& c : kCases) {
        // The shell would expand these texts, even running id for one of them, or is not held to
        // the same answer, as with the trailing backslash.
        if (!c.checkWithShell)
            continue;
        QProcess shell;
        // The second "sh" becomes $0 and the text $1. eval parses the text as shell input, and
        // "--" keeps words such as -Xss2M from being read as options of set. Ending each word with
        // a NUL keeps empty words and words with blanks apart.
        shell.start(sh, {u"-c"_s, u"eval \"set -- $1\" && for a; do printf '%s\\0' \"$a\"; done"_s, u"sh"_s,
                         c.text});
        ASSERT_TRUE(shell.waitForFinished(10000)) << c.name;
        if (!c.words) {
            // An open quote is a syntax error inside eval, so the shell exits with a failure and
            // there is no output to compare.
            EXPECT_NE(shell.exitCode(), 0) << c.name;
            continue;
        }
        ASSERT_EQ(shell.exitCode(), 0) << c.name << shell.readAllStandardError().constData();
        QStringList expected;
        QByteArray out = shell.readAllStandardOutput();
        // Cuts at each NUL: a, NUL, NUL, b, NUL gives "a", "" and "b". No output at all gives an
        // empty list, as for the rows of blanks.
        while (!out.isEmpty()) {
            const qsizetype nul = out.indexOf('\0');
            expected << QString::fromUtf8(out.left(nul));
            out.remove(0, nul + 1);
        }
        EXPECT_EQ(*c.words, expected) << c.name;
    }
}

} // namespace
