/*
 * Translates console text by an ordered table of phrases, reads the server version and strips ANSI
 * sequences, each checked against fixed cases. The translation must equal the table's rows
 * replaced one after another, which referenceTranslate does plainly and which random texts then
 * compare with the real routines. TranslateFirstRow and TranslateRemainingRows split the same
 * table behind row 0, and ReadServerVersion takes the text as it stands after the first of them.
 */
#include "runtime/ConsoleTranslation.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// The rows applied one after another with QString's own replace: what the
// quicker routines must give on every text.
QString referenceTranslate(QString text, std::size_t firstRow, std::size_t endRow)
{
    const auto& rows = ConsoleTranslations();
    // The end row is not included: 0 and 1 give the first row alone, and 1 with the full count
    // gives the others. Each row works on the result of the rows before it, so changing their
    // order can change the result.
    for (std::size_t i = firstRow; i < endRow; ++i)
        text.replace(rows[i].english.toString(), rows[i].chinese.toString(), Qt::CaseSensitive);
    return text;
}

struct TranslationCase {
    const char* name;
    QString line;
    QString shown;
};

// Rows match characters and not words, so INFORMATION becomes 信息RMATION, while Info stays because
// case counts. A phrase has to match in full: "Stopping server" is translated, but "Stopping the
// server" is left alone.
const TranslationCase kTranslationCases[] = {
    {"DoneLine", u"[12:00:00] [Server thread/INFO]: Done (3.2s)! For help, type \"help\""_s,
     u"[12:00:00] [信息]: 服务器启动完成,用时:(3.2s)! 如需帮助可输入 \"help\" 获取帮助"_s},
    {"PaperLevelInsideTimeBracket", u"[12:00:00 INFO]: Done (3.2s)!"_s, u"[12:00:00 信息]: 服务器启动完成,用时:(3.2s)!"_s},
    {"VersionLine", u"[12:00:00] [Server thread/INFO]: Starting minecraft server version 1.20.1"_s,
     u"[12:00:00] [信息]: 启动Minecraft服务器版本:1.20.1"_s},
    {"CaseMatters", u"Info: error, Warn"_s, u"Info: error, Warn"_s},
    {"InsideLongerWords", u"INFORMATION WARNING ERRORS"_s, u"信息RMATION 警告ING 错误S"_s},
    {"JarError", u"Error: Unable to access jarfile server.jar"_s, u"错误:无法加载或不存在的Jar文件 server.jar"_s},
    {"OtherThreadKeepsItsName", u"[12:00:00] [User Authenticator #1/INFO]: UUID of player Steve is 8667ba71"_s,
     u"[12:00:00] [User Authenticator #1/信息]: UUID of player Steve is 8667ba71"_s},
    {"WarnAndErrorLevels", u"[Server thread/WARN]: Can't keep up!\n[Server thread/ERROR]: Encountered an unexpected exception"_s,
     u"[警告]: Can't keep up!\n[错误]: Encountered an unexpected exception"_s},
    {"GameTypeAndSpawn", u"Default game type: SURVIVAL\nPreparing spawn area: 83%"_s,
     u"默认的游戏类型:生存\n正在加载地图,已完成: 83%"_s},
    {"InsideChat", u"[Server thread/INFO]: <Alex> go CREATIVE then SPECTATOR"_s, u"[信息]: <Alex> go 创造 then 观察者"_s},
    {"Eula", u"[Server thread/INFO]: You need to agree to the EULA in order to run the server. Go to eula.txt for more info."_s,
     u"[信息]: 你需要同意 EULA 协议才能运行服务器,前往服务端文件夹 eula.txt 查看"_s},
    {"StoppingAndSaving", u"Stopping server\nSaving players\nSaving worlds\nStopping the server"_s,
     u"正在关闭服务器\n保存玩家数据\n保存世界数据\nStopping the server"_s},
    {"SpigotWorldSettings", u"-------- World Settings For [world] --------\nMax TNT Explosions: 100"_s,
     u"-------- 开始设置世界 [world] --------\n最大TNT爆炸: 100"_s},
    // The removal of the thread name joins the text around it, and the later
    // rows work on the joined text.
    {"LaterRowsSeeEarlierResults", u"StoppServer thread/ing server"_s, u"正在关闭服务器"_s},
    // The second phrase starts in the space that ends the first.
    {"OccurrencesDoNotOverlap", u"]: Starting minecraft server version Starting minecraft server version 1.0"_s,
     u"]: 启动Minecraft服务器版本:Starting minecraft server version 1.0"_s},
    {"Empty", u""_s, u""_s},
    {"NothingToTranslate", u"\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:100)"_s,
     u"\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:100)"_s},
    {"ChineseText", u"[Server thread/INFO]: 欢迎来到服务器"_s, u"[信息]: 欢迎来到服务器"_s},
};

TEST(ConsoleTranslationTest, TranslatesLogLines)
{
    for (const TranslationCase& c : kTranslationCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TranslateConsoleText(c.line), c.shown);
        // The model is held against the same fixed results, so that the random comparison below
        // does not rest on an unchecked model.
        EXPECT_EQ(referenceTranslate(c.line, 0, kConsoleTranslationCount), c.shown);
    }
}

TEST(ConsoleTranslationTest, FirstRowAndRemainingRowsSplitTheTable)
{
    const QString line = u"[Server thread/INFO]: Starting minecraft server version 1.20.1"_s;
    const QString first = TranslateFirstRow(line);
    // Only the version phrase changes in the first step; the thread name and the level are still
    // there for the remaining rows.
    EXPECT_EQ(first, u"[Server thread/INFO]: 启动Minecraft服务器版本:1.20.1"_s);
    EXPECT_EQ(TranslateRemainingRows(first), u"[信息]: 启动Minecraft服务器版本:1.20.1"_s);
    // Rows 2 to 38 alone leave the version phrase in English.
    EXPECT_EQ(TranslateRemainingRows(line), u"[信息]: Starting minecraft server version 1.20.1"_s);
}

// Text made of pieces of the table's phrases, whole and cut, so that phrases
// meet, straddle earlier replacements and form again after the thread name is
// removed.
QString generatedText(std::mt19937& random, int pieces)
{
    static const QStringList extras{u"[12:00:00] "_s, u"]: "_s, u"\n"_s, u"\r\n"_s, u"  "_s, u"信息"_s,
                                    u"玩家"_s, u"\u3000"_s, u"x"_s, u"Info"_s, u"/"_s, u"("_s};
    const auto& rows = ConsoleTranslations();
    QString text;
    for (int i = 0; i < pieces; ++i) {
        // Kind 0 adds an extra, 1 a whole English phrase, 2 a cut one and 3 a Chinese phrase. The
        // last makes texts that already look translated in places.
        const unsigned kind = random() % 4;
        if (kind == 0) {
            text += extras[random() % extras.size()];
            continue;
        }
        const TranslationRow& row = rows[random() % rows.size()];
        QStringView phrase = kind == 3 ? row.chinese : row.english;
        if (kind == 2 && phrase.size() > 1) {
            // The cut lies between 1 and size - 1, so the front and the back part both hold
            // something; a phrase of 5 characters is cut after 1 to 4. The size check above keeps
            // the divisor from being 0.
            const qsizetype cut = 1 + random() % (phrase.size() - 1);
            phrase = (random() % 2) ? phrase.first(cut) : phrase.sliced(cut);
        }
        text += phrase;
    }
    return text;
}

TEST(ConsoleTranslationTest, AgreesWithTheRowsAppliedOneByOne)
{
    std::mt19937 random(20240501);
    for (int n = 0; n < 20000; ++n) {
        const QString text = generatedText(random, 1 + int(random() % 12));
        ASSERT_EQ(TranslateConsoleText(text), referenceTranslate(text, 0, kConsoleTranslationCount)) << n;
        ASSERT_EQ(TranslateFirstRow(text), referenceTranslate(text, 0, 1)) << n;
        // The remaining rows get the original text here and not the first row's result, so they
        // are also tried on texts that still hold the English version phrase.
        ASSERT_EQ(TranslateRemainingRows(text), referenceTranslate(text, 1, kConsoleTranslationCount)) << n;
    }
    // Batches of many lines hold nearly every character.
    for (int n = 0; n < 200; ++n) {
        // About 400 pieces make one long text, with many occurrences of many rows at once.
        const QString text = generatedText(random, 400);
        ASSERT_EQ(TranslateConsoleText(text), referenceTranslate(text, 0, kConsoleTranslationCount)) << n;
    }
}

// A missing version and an empty one differ: nullopt means that the marker was not found, and an
// empty string that nothing but space followed it on its line.
struct VersionCase {
    const char* name;
    QString raw;
    std::optional<QString> version;
};

const VersionCase kVersionCases[] = {
    {"Vanilla", u"[12:00:00] [Server thread/INFO]: Starting minecraft server version 1.20.1\n"_s, u"1.20.1"_s},
    {"ShortVersionDoesNotTakeTheNextLine",
     u"[Server thread/INFO]: Starting minecraft server version 1.8\n[Server thread/INFO]: Loading properties"_s, u"1.8"_s},
    {"CarriageReturnEndsTheLine", u"]: Starting minecraft server version 1.12\r\n[12:00"_s, u"1.12"_s},
    {"TextEndsSooner", u"[12:00:00 INFO]: Starting minecraft server version 1.7"_s, u"1.7"_s},
    {"AtMostEightCharacters", u"]: Starting minecraft server version 1.20.5-rc1\n"_s, u"1.20.5-r"_s},
    {"SpacesTrimmed", u"]: Starting minecraft server version \u30001.19 \n"_s, u"1.19"_s},
    {"NothingBehindTheMarker", u"]: Starting minecraft server version \n1.20"_s, u""_s},
    {"FirstOccurrence", u"]: Starting minecraft server version 1.16.5\n]: Starting minecraft server version 1.17"_s, u"1.16.5"_s},
    {"NoMarker", u"[Server thread/INFO]: Loading properties"_s, std::nullopt},
    // Row 1 needs the space before "Starting".
    {"NoSpaceBeforeStarting", u"Starting minecraft server version 1.20.1"_s, std::nullopt},
};

TEST(ConsoleTranslationTest, ReadsTheServerVersionAfterTheFirstRow)
{
    for (const VersionCase& c : kVersionCases) {
        SCOPED_TRACE(c.name);
        // The version is looked for in the text after the first row, so a line which that row does
        // not match gives no version. This is why the case without a space before "Starting"
        // expects nullopt.
        EXPECT_EQ(ReadServerVersion(TranslateFirstRow(c.raw)), c.version);
    }
}

struct AnsiCase {
    const char* name;
    QString raw;
    QString shown;
};

// A sequence is the escape, a bracket, parameter and intermediate bytes, and one final character,
// and all of it goes. A line end or a Chinese character cannot belong to it, so the sequence stops
// there and that character stays. An escape without a bracket is removed alone, which leaves
// "(Bx". The literal in LoneEscape is split because b is a hex digit and would otherwise be read
// as part of \x1b.
const AnsiCase kAnsiCases[] = {
    {"NoEscape", u"[12:00:00 INFO]: 玩家 Steve"_s, u"[12:00:00 INFO]: 玩家 Steve"_s},
    {"ColourSequences", u"\x1b[0;36;1m[12:00:00 \x1b[32mINFO\x1b[0;36;1m]: \x1b[93mSteve joined the game\x1b[m"_s,
     u"[12:00:00 INFO]: Steve joined the game"_s},
    {"PrivateAndIntermediateBytes", u"a\x1b[?25lb\x1b[1 qc\x1b[38;2;255;0;0md"_s, u"abcd"_s},
    {"LoneEscape", u"a\x1b" "b\x1b"_s, u"ab"_s},
    {"EscapeBeforeOtherCharacter", u"\x1b(Bx"_s, u"(Bx"_s},
    {"UnfinishedAtTheEnd", u"text\x1b[12;3"_s, u"text"_s},
    {"LineEndCutsTheSequence", u"a\x1b[1\nb"_s, u"a\nb"_s},
    {"ChineseCutsTheSequence", u"\x1b[3信息"_s, u"信息"_s},
    {"TwoInARow", u"\x1b[1m\x1b[31m错误\x1b[0m"_s, u"错误"_s},
};

TEST(ConsoleTranslationTest, StripsAnsiSequences)
{
    for (const AnsiCase& c : kAnsiCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StripAnsiSequences(c.raw), c.shown);
    }
}

} // namespace
