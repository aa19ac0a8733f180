/*
 * Follows player events from console text to the list of players. ParsePlayerEvents turns a chunk
 * of text into joins and leaves in the order of its lines, and ApplyPlayerEvents carries them out
 * on a list of names. The text has to have its colour sequences removed first, but must not be
 * translated yet, since translation can alter a name. A seeded random test also holds the parser
 * against its three expressions, and the last test fixes the commands of the player menu.
 */
#include "runtime/PlayerEvents.h"

#include "runtime/ConsoleTranslation.h"
#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>

using namespace Qt::StringLiterals;

// Has to stand outside the unnamed namespace: GoogleTest finds it by argument-dependent lookup,
// which searches the namespace PlayerEvent is declared in.
inline void PrintTo(const PlayerEvent& event, std::ostream* os)
{
    *os << (event.kind == PlayerEventKind::Join ? "Join " : "Leave ") << event.name.toStdString();
}

namespace {

PlayerEvent join(const QString& name)
{
    return PlayerEvent{PlayerEventKind::Join, name};
}

PlayerEvent leave(const QString& name)
{
    return PlayerEvent{PlayerEventKind::Leave, name};
}

// One chunk of console text and the events it must give, in order. The name only labels a failure.
struct ParseCase {
    const char* name;
    QString text;
    QList<PlayerEvent> events;
};

// A name is what stands between the log prefix and the phrase. Without the prefix, or for a login
// without the address bracket, a line gives no event. The lost connection line and the left the
// game line each give a leave, so one departure can yield two. Lines may end in \r\n, and the last
// needs no line break.
TEST(PlayerEventsTest, ReadsServerLines)
{
    const ParseCase cases[] = {
        {"VanillaJoin",
         u"[12:00:00] [Server thread/INFO]: Steve[/127.0.0.1:5041] logged in with entity id 254 at (12.5, 64.0, -3.5)\n"_s,
         {join(u"Steve"_s)}},
        {"VanillaLostConnectionThenLeft",
         u"[12:05:00] [Server thread/INFO]: Steve lost connection: Disconnected\n"
         u"[12:05:00] [Server thread/INFO]: Steve left the game\n"_s,
         {leave(u"Steve"_s), leave(u"Steve"_s)}},
        {"PaperJoinWithWorld",
         u"[12:00:00 INFO]: Steve[/127.0.0.1:5041] logged in with entity id 254 at ([world]12.5, 64.0, -3.5)"_s,
         {join(u"Steve"_s)}},
        {"PaperLeave", u"[12:00:00 INFO]: Steve left the game"_s, {leave(u"Steve"_s)}},
        {"ForgeLoggerBracket",
         u"[12:00:00] [Server thread/INFO] [minecraft/PlayerList]: Alex_99[/192.168.1.20:53412] logged in with entity "
         u"id 312 at (-8.5, 70.0, 4.2)\r\n"
         u"[12:01:00] [Server thread/INFO] [minecraft/ServerGamePacketListenerImpl]: Alex_99 lost connection: "
         u"Disconnected\r\n"_s,
         {join(u"Alex_99"_s), leave(u"Alex_99"_s)}},
        {"FabricIpv6",
         u"[12:00:00] [Server thread/INFO]: notch[/[0:0:0:0:0:0:0:1]:50321] logged in with entity id 7 at (0.5, 64.0, "
         u"0.5)"_s,
         {join(u"notch"_s)}},
        // Read before translation, a name holding a level word stays as it is.
        {"NameWithLevelWord",
         u"[12:00:00] [Server thread/INFO]: WARNER[/10.0.0.2:4000] logged in with entity id 9 at (1.0, 2.0, 3.0)\n"
         u"[12:00:00] [Server thread/INFO]: INFOrmer left the game\n"_s,
         {join(u"WARNER"_s), leave(u"INFOrmer"_s)}},
        {"ChineseName",
         u"[12:00:00] [Server thread/INFO]: 玩家甲[/127.0.0.1:6000] logged in with entity id 3 at (0.0, 64.0, 0.0)\n"_s,
         {join(u"玩家甲"_s)}},
        {"PatternsIgnoreCase", u"[12:00:00 INFO]: Steve LEFT THE GAME"_s, {leave(u"Steve"_s)}},
        {"TwoJoinsInOneChunk",
         u"[12:00:00] [Server thread/INFO]: Steve[/127.0.0.1:1] logged in with entity id 1 at (0, 0, 0)\n"
         u"[12:00:01] [Server thread/INFO]: Alex[/127.0.0.1:2] logged in with entity id 2 at (0, 0, 0)\n"_s,
         {join(u"Steve"_s), join(u"Alex"_s)}},
        {"LinesInTheirOrder",
         u"[12:00:00 INFO]: Alex left the game\n"
         u"[12:00:00 INFO]: Steve[/127.0.0.1:1] logged in with entity id 1 at (0, 0, 0)\n"
         u"[12:00:00 INFO]: Steve lost connection: Timed out"_s,
         {leave(u"Alex"_s), join(u"Steve"_s), leave(u"Steve"_s)}},
        {"OtherLines",
         u"[12:00:00] [User Authenticator #1/INFO]: UUID of player Steve is 8667ba71-b85a-4004-af54-457a9734eed7\n"
         u"[12:00:00] [Server thread/INFO]: Steve joined the game\n"
         u"[12:00:00] [Server thread/INFO]: <Steve> I logged in\n"
         u"\tat net.minecraft.server.players.PlayerList.remove(PlayerList.java:512)\n"
         u"Steve left the game\n"
         u"[12:00:00] [Server thread/INFO]: Steve logged in with entity id 1 at (0, 0, 0)\n"_s,
         {}},
        // Chat matches too, but gives the whole text before the phrase as the
        // name, which no row holds.
        {"ChatCannotNameAnotherPlayer", u"[12:00:00] [Server thread/INFO]: <Bob> Steve left the game"_s,
         {leave(u"<Bob> Steve"_s)}},
        {"Empty", u""_s, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParsePlayerEvents(c.text), c.events);
    }
}

TEST(PlayerEventsTest, ColouredLinesAreReadOnceTheSequencesAreRemoved)
{
    // One sequence stands before the time and another between the prefix and the name. With them
    // removed, the line reads as the plain Paper form.
    const QString raw = u"\x1b[0;36;1m[12:00:00 INFO]: \x1b[93mSteve left the game\x1b[m\n"_s;
    EXPECT_EQ(ParsePlayerEvents(StripAnsiSequences(raw)), (QList<PlayerEvent>{leave(u"Steve"_s)}));
}

TEST(PlayerEventsTest, TranslationWouldChangeTheName)
{
    // Why the list reads the untranslated line.
    const QString line = u"[12:00:00] [Server thread/INFO]: WARNER left the game"_s;
    // The level word WARN inside WARNER is translated, which leaves 警告ER. Such a leave would match
    // no row of the list, and the player would stay in it.
    EXPECT_EQ(ParsePlayerEvents(TranslateConsoleText(line)), (QList<PlayerEvent>{leave(u"警告ER"_s)}));
    EXPECT_EQ(ParsePlayerEvents(line), (QList<PlayerEvent>{leave(u"WARNER"_s)}));
}

// A player list before and after the events are applied; the order of names counts in the
// comparison.
struct ListCase {
    const char* name;
    QStringList before;
    QList<PlayerEvent> events;
    QStringList after;
};

// A join appends even when the name is already there, and a leave removes the first exactly equal
// name or nothing. So an empty list given join, join, leave for Steve ends with one Steve, and the
// second leave of a departure does no harm when the name was listed once.
TEST(PlayerEventsTest, KeepsTheList)
{
    const ListCase cases[] = {
        {"JoinAppends", {u"Alex"_s}, {join(u"Steve"_s)}, {u"Alex"_s, u"Steve"_s}},
        {"LeaveRemovesExactly", {u"Alex"_s, u"Steve"_s}, {leave(u"Steve"_s)}, {u"Alex"_s}},
        {"CaseOfNamesMatters", {u"steve"_s}, {leave(u"Steve"_s)}, {u"steve"_s}},
        {"TwiceLoggedInTwoRows", {}, {join(u"Steve"_s), join(u"Steve"_s), leave(u"Steve"_s)}, {u"Steve"_s}},
        {"LeaveRemovesTheFirstOfEqualRows", {u"Steve"_s, u"Alex"_s, u"Steve"_s}, {leave(u"Steve"_s)},
         {u"Alex"_s, u"Steve"_s}},
        {"JoinAndLeaveInOneChunk", {}, {join(u"Steve"_s), leave(u"Steve"_s)}, {}},
        {"LostConnectionThenLeftRemovesOnce", {u"Steve"_s, u"Alex"_s}, {leave(u"Steve"_s), leave(u"Steve"_s)},
         {u"Alex"_s}},
        {"UnknownNameChangesNothing", {u"Alex"_s}, {leave(u"Bob"_s)}, {u"Alex"_s}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because ApplyPlayerEvents changes the list in place and the row is const.
        QStringList players = c.before;
        ApplyPlayerEvents(players, c.events);
        EXPECT_EQ(players, c.after);
    }
}

// Each line on its own through the three expressions: the quick searches in
// front of them must never change what they find.
QList<PlayerEvent> referenceEvents(const QString& text)
{
    // Static, like the expressions below, so that they are built once and not for each of the
    // 20000 texts.
    static const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;
    static const QRegularExpression logIn(QString::fromUtf16(kLogInPattern), options);
    static const QRegularExpression leaveLine(QString::fromUtf16(kLeavePattern), options);
    static const QRegularExpression lost(QString::fromUtf16(kLostConnectionPattern), options);
    QList<PlayerEvent> events;
    // Splitting at \n alone leaves the \r of a \r\n at the end of its line, so the expressions
    // have to cope with it.
    for (const QString& line : text.split(u'\n')) {
        // The three are tried independently, not as alternatives: a line that satisfies two gives
        // two events. Their order here, login, leave, lost connection, is therefore part of what
        // the parser must match.
        if (const auto m = logIn.match(line); m.hasMatch())
            events.append(join(m.captured(1)));
        if (const auto m = leaveLine.match(line); m.hasMatch())
            events.append(leave(m.captured(1)));
        if (const auto m = lost.match(line); m.hasMatch())
            events.append(leave(m.captured(1)));
    }
    return events;
}

// Glues random pieces into texts and expects the parser and the plain expressions to agree on
// each. Most pieces fit together badly on purpose, so near misses such as a phrase without its
// prefix or a bracket left open are tried as well.
TEST(PlayerEventsTest, AgreesWithTheExpressionsOnEveryLine)
{
    // Pieces of real lines, other cases of their letters, and the letters that
    // match ASCII ones when case is ignored (Kelvin sign, long s).
    const QStringList parts{u"[12:00:00] [Server thread/INFO]"_s, u"]: "_s, u"Steve"_s, u"[/127.0.0.1:5041]"_s,
                            u" logged in with entity id "_s, u"254"_s, u" at "_s, u"(1, 2, 3)"_s, u"("_s, u")"_s,
                            u" left the game"_s, u" LEFT the Game"_s, u" lost connection"_s, u" lo\u017Ft connection"_s,
                            u" LOST CONNECTION"_s, u"\u212A"_s, u"\n"_s, u"\r\n"_s, u"玩家"_s, u"[/"_s, u"] "_s};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(5);
    int events = 0;
    for (int n = 0; n < 20000; ++n) {
        QString text;
        // From 0 to 13 pieces, so the empty text is tried too.
        const int count = int(random() % 14);
        for (int i = 0; i < count; ++i)
            text += parts[random() % parts.size()];
        const QList<PlayerEvent> expected = referenceEvents(text);
        events += expected.size();
        // Stops at the first disagreement and prints the text that caused it.
        ASSERT_EQ(ParsePlayerEvents(text), expected) << text.toStdString();
    }
    // Two empty lists agree as well, so the comparison proves something only if enough texts
    // really held events.
    EXPECT_GT(events, 1000);
}

TEST(PlayerEventsTest, MenuCommands)
{
    // The command is the full text for the player Steve, not the prefix the menu entry stores.
    struct Item {
        QString caption;
        QString command;
        bool separatorBefore;
    };
    // The separators before op and kick divide the nine entries into groups of four, two and
    // three. The order is checked as well.
    const Item expected[] = {
        {u"生存模式"_s, u"gamemode survival Steve"_s, false}, {u"创造模式"_s, u"gamemode creative Steve"_s, false},
        {u"冒险模式"_s, u"gamemode adventure Steve"_s, false}, {u"观察者模式"_s, u"gamemode spectator Steve"_s, false},
        {u"设置OP"_s, u"op Steve"_s, true},                    {u"取消OP"_s, u"deop Steve"_s, false},
        {u"踢出玩家"_s, u"kick Steve"_s, true},                {u"封禁玩家ID"_s, u"ban Steve"_s, false},
        {u"封禁玩家IP"_s, u"ban-ip Steve"_s, false},
    };
    const QList<PlayerMenuCommand>& commands = PlayerMenuCommands();
    // An assertion that ends the test, as the loop below indexes expected by the size of commands.
    ASSERT_EQ(commands.size(), std::ssize(expected));
    for (qsizetype i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(commands[i].caption, expected[i].caption);
        // The name is appended with nothing in between, so each prefix must end with its own
        // space: "kick " and Steve give "kick Steve".
        EXPECT_EQ(commands[i].prefix + u"Steve"_s, expected[i].command);
        EXPECT_EQ(commands[i].separatorBefore, expected[i].separatorBefore);
    }
}

} // namespace
