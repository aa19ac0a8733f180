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
    EXPECT_EQ(lines.feed("\n\n"), (QStringList{u"next"_s, u""_s}));
    EXPECT_FALSE(lines.hasPartial());
}

TEST(ConsoleLines, CharacterSplitBetweenReadsStaysWhole)
{
    const QByteArray utf8 = u"玩家 你好\n"_s.toUtf8();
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
    const QByteArray bytes = u"UTF-8 行\n"_s.toUtf8() + WideToText(u"GBK 行\n"_s, kCodePageGbk) + "ascii\n";
    EXPECT_EQ(lines.feed(bytes), (QStringList{u"UTF-8 行"_s, u"GBK 行"_s, u"ascii"_s}));
}

TEST(ConsoleLines, PartialLineIsTakenOutWhole)
{
    ConsoleLines lines;
    lines.feed("> prompt");
    EXPECT_EQ(lines.takePartial(), u"> prompt"_s);
    EXPECT_FALSE(lines.hasPartial());
    EXPECT_EQ(lines.feed(" rest\n"), QStringList{u" rest"_s});
}

} // namespace

namespace {
TEST(ConsoleLines, APauseInsideACharacterDoesNotBreakIt)
{
    struct Case {
        QByteArray bytes;   // the line so far, cut inside its last character
        QByteArray rest;
        QString shownFirst;
    };
    const QByteArray utf8 = u"在线玩家"_s.toUtf8();
    const QByteArray gbk = WideToText(u"在线玩家"_s, kCodePageGbk);
    const Case cases[] = {
        {utf8.left(utf8.size() - 1), utf8.right(1) + "\n", u"在线玩"_s},
        {utf8.left(utf8.size() - 2), utf8.right(2) + "\n", u"在线玩"_s},
        {gbk.left(gbk.size() - 1), gbk.right(1) + "\n", u"在线玩"_s},
        {"> ", "ok\n", u"> "_s},
    };
    for (const Case& c : cases) {
        ConsoleLines lines;
        lines.feed(c.bytes);
        EXPECT_EQ(lines.takePartial(), c.shownFirst);
        const QStringList rest = lines.feed(c.rest);
        ASSERT_EQ(rest.size(), 1);
        EXPECT_EQ(c.shownFirst + rest.first(), c.bytes.startsWith(">") ? u"> ok"_s : u"在线玩家"_s);
    }
}
} // namespace
