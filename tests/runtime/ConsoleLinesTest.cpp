/*
 * Feeds raw server output to ConsoleLines in pieces and checks the decoded lines that come back. A
 * call to feed returns only the lines that end within it and keeps the unfinished rest, which
 * partialText shows without using it up and takeRest removes. Bytes are decoded per line, so a
 * read may stop inside a character. A line longer than kMaxLineBytes loses its end, and cuts tells
 * what the latest call dropped, so it has to be read before the next one.
 */
#include "runtime/ConsoleLines.h"

#include "core/TextEncoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ConsoleLines, CompleteLinesOnlyAndCrDropped)
{
    ConsoleLines lines;
    EXPECT_EQ(lines.feed("[12:00:00] [Server thread/INFO]: Do"), QStringList{});
    EXPECT_EQ(lines.feed("ne (3.2s)! For help, type \"help\"\r\nnext"),
              QStringList{u"[12:00:00] [Server thread/INFO]: Done (3.2s)! For help, type \"help\""_s});
    EXPECT_TRUE(lines.hasPartial());
    // The first line end finishes "next"; the second ends a line with nothing in it, which is
    // returned as an empty string and not skipped.
    EXPECT_EQ(lines.feed("\n\n"), (QStringList{u"next"_s, u""_s}));
    EXPECT_FALSE(lines.hasPartial());
}

TEST(ConsoleLines, CharacterSplitBetweenReadsStaysWhole)
{
    const QByteArray utf8 = u"玩家 你好\n"_s.toUtf8();
    // Both reads get at least one byte. The cuts fall inside and between characters, and the last
    // one leaves only the line end for the second read.
    for (qsizetype cut = 1; cut < utf8.size(); ++cut) {
        ConsoleLines lines;
        QStringList out = lines.feed(utf8.left(cut));
        out += lines.feed(utf8.mid(cut));
        EXPECT_EQ(out, QStringList{u"玩家 你好"_s}) << cut;
    }
}

TEST(ConsoleLines, EachLineDecodedByItsOwnEncoding)
{
    ConsoleLines lines;
    // The three lines arrive in one read, so an encoding chosen for the whole read would spoil at
    // least one of them.
    const QByteArray bytes = u"UTF-8 行\n"_s.toUtf8() + WideToText(u"GBK 行\n"_s, kCodePageGbk) + "ascii\n";
    EXPECT_EQ(lines.feed(bytes), (QStringList{u"UTF-8 行"_s, u"GBK 行"_s, u"ascii"_s}));
}

// "\xB0x" is a GBK character, and each of these lines valid GB18030 as a
// whole; they are UTF-8 lines with one bad byte.
TEST(ConsoleLines, AStrayByteLeavesAUtf8LineUtf8)
{
    ConsoleLines lines;
    const QByteArray stray = "[Server thread/INFO]: \xB0x " + u"玩家加入游戏"_s.toUtf8() + "\n";
    EXPECT_EQ(lines.feed(stray), QStringList{u"[Server thread/INFO]: \uFFFDx 玩家加入游戏"_s});
    EXPECT_EQ(lines.feed(WideToText(u"玩家加入游戏\n"_s, kCodePageGbk)), QStringList{u"玩家加入游戏"_s});
}

TEST(ConsoleLines, APausedLineIsShownButKeptUntilItEnds)
{
    ConsoleLines lines;
    EXPECT_EQ(lines.feed("[12:00:00] [Server thread/INFO]: Do"), QStringList{});
    // Showing the partial text must not consume it: the next feed still returns the line from its
    // beginning.
    EXPECT_EQ(lines.partialText(), u"[12:00:00] [Server thread/INFO]: Do"_s);
    EXPECT_TRUE(lines.hasPartial());
    EXPECT_EQ(lines.feed("ne (3.2s)!\r\n> prompt"), QStringList{u"[12:00:00] [Server thread/INFO]: Done (3.2s)!"_s});
    EXPECT_EQ(lines.partialText(), u"> prompt"_s);
    // At the end of the output the rest is taken out whole.
    EXPECT_EQ(lines.takeRest(), u"> prompt"_s);
    EXPECT_FALSE(lines.hasPartial());
    EXPECT_EQ(lines.takeRest(), QString());
}

} // namespace

namespace {
TEST(ConsoleLines, APauseInsideACharacterDoesNotBreakIt)
{
    struct Case {
        QByteArray bytes;   // the line so far, cut inside its last character
        QByteArray rest;
        QString shownFirst;
        QString line;
    };
    const QByteArray utf8 = u"在线玩家"_s.toUtf8();
    const QByteArray gbk = WideToText(u"在线玩家"_s, kCodePageGbk);
    const QByteArray stray = "\xB0x " + utf8; // valid GB18030 as a whole
    // A UTF-8 character here takes three bytes and a GBK one two, so these cuts leave one or two
    // bytes of 家. Those bytes are held back from the text shown first instead of appearing as a
    // replacement character, and the finished line has the whole character.
    const Case cases[] = {
        {utf8.left(utf8.size() - 1), utf8.right(1) + "\n", u"在线玩"_s, u"在线玩家"_s},
        {utf8.left(utf8.size() - 2), utf8.right(2) + "\n", u"在线玩"_s, u"在线玩家"_s},
        {gbk.left(gbk.size() - 1), gbk.right(1) + "\n", u"在线玩"_s, u"在线玩家"_s},
        {stray.left(stray.size() - 1), stray.right(1) + "\n", u"\uFFFDx 在线玩"_s, u"\uFFFDx 在线玩家"_s},
        {"> ", "ok\n", u"> "_s, u"> ok"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ConsoleLines lines;
        lines.feed(c.bytes);
        EXPECT_EQ(lines.partialText(), c.shownFirst);
        const QStringList rest = lines.feed(c.rest);
        ASSERT_EQ(rest.size(), 1);
        EXPECT_EQ(rest.first(), c.line);
    }
}
} // namespace

namespace {
// A line is kept up to the cap however it arrives; the rest is dropped and
// counted, and the cut never falls inside a character.
TEST(ConsoleLines, LongLinesAreKeptUpToTheCapAndTheRestIsCounted)
{
    // The cap counts bytes without the line end.
    constexpr qsizetype cap = ConsoleLines::kMaxLineBytes;
    const QByteArray utf8 = u"玩"_s.toUtf8();   // three bytes
    struct Case {
        const char* name;
        QByteArray line;        // without its line end
        qsizetype read;         // bytes per read
        qsizetype keptChars;
        qsizetype dropped;      // 0: not cut
    };
    // In the last case cap - 1 bytes of x leave room for one byte, but 玩 needs three. The whole
    // character is dropped along with "yz", so cap - 1 characters stay and 3 + 2 = 5 bytes are
    // counted.
    const Case cases[] = {
        {"exactly the cap", QByteArray(cap, 'x'), 64 * 1024, cap, 0},
        {"one byte more, in one read", QByteArray(cap + 1, 'x'), cap + 8, cap, 1},
        {"1 MB and a bit, 4 KB a read", QByteArray(cap + 5000, 'x'), 4096, cap, 5000},
        {"20 MB", QByteArray(20 * cap, 'x'), 64 * 1024, cap, 19 * cap},
        {"cut inside a character", QByteArray(cap - 1, 'x') + utf8 + "yz", 64 * 1024, cap - 1, 5},
    };
    for (const Case& c : cases) {
        // A carriage return before the line end must not count: a line of exactly the cap stays
        // uncut with either end.
        for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n")}) {
            ConsoleLines lines;
            // The short lines around the long one show that dropping starts and stops with that
            // line.
            const QByteArray bytes = QByteArray("A\n") + c.line + end + "B\n";
            QStringList out;
            QList<ConsoleLines::Cut> cuts;
            for (qsizetype at = 0; at < bytes.size(); at += c.read) {
                const qsizetype before = out.size();
                out += lines.feed(bytes.mid(at, c.read));
                // A cut's line is an index into the lines of its own feed. Adding the number of
                // lines collected before gives the index over all reads, which is 1 here, behind
                // "A".
                for (const ConsoleLines::Cut& cut : lines.cuts())
                    cuts.append({before + cut.line, cut.droppedBytes});
            }
            ASSERT_EQ(out.size(), 3) << c.name;
            EXPECT_EQ(out[0], u"A"_s) << c.name;
            EXPECT_EQ(out[1].size(), c.keptChars) << c.name;
            EXPECT_TRUE(out[1].startsWith(u"xxx"_s)) << c.name;
            EXPECT_FALSE(out[1].contains(QChar::ReplacementCharacter)) << c.name;
            EXPECT_EQ(out[2], u"B"_s) << c.name;
            const QList<ConsoleLines::Cut> expected =
                c.dropped ? QList<ConsoleLines::Cut>{{1, c.dropped}} : QList<ConsoleLines::Cut>{};
            EXPECT_EQ(cuts, expected) << c.name;
        }
    }
}

TEST(ConsoleLines, AnUnfinishedLineHoldsNoMoreThanTheCap)
{
    ConsoleLines lines;
    const QByteArray read(64 * 1024, 'x');
    // 320 reads of 64 KB are 20 times the cap of 1 MB, so 19 times the cap has to be dropped while
    // the line is still open.
    for (int i = 0; i < 20 * 16; ++i)   // 20 MB without a line end
        EXPECT_TRUE(lines.feed(read).isEmpty());
    EXPECT_EQ(lines.partialText().size(), ConsoleLines::kMaxLineBytes);
    EXPECT_EQ(lines.takeRest().size(), ConsoleLines::kMaxLineBytes);
    // The cut is reported by the call that hands the line out, here takeRest, with the line as
    // number 0.
    EXPECT_EQ(lines.cuts(), (QList<ConsoleLines::Cut>{{0, 19 * ConsoleLines::kMaxLineBytes}}));
    EXPECT_FALSE(lines.hasPartial());
    EXPECT_EQ(lines.feed("next\n"), QStringList{u"next"_s});
    // A new feed starts with an empty list of cuts, and nothing of the dropped line carries over.
    EXPECT_TRUE(lines.cuts().isEmpty());
}
} // namespace
