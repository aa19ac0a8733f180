// The console box and the player list as the user sees them.
#include "support/ServerRunFixture.h"

#include "gui/Colour.h"
#include "gui/widgets/ListView.h"
#include "runtime/ConsoleLines.h"
#include "app/ConsoleOutput.h"
#include "runtime/ServerRun.h"
#include "support/Accessibility.h"

#include <QCheckBox>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xC06000, kGreen = 0x80E000;

struct Piece {
    QString text;
    quint32 colour;
    bool operator==(const Piece&) const = default;
};

class ConsoleWindowTest : public ServerRunFixture {
protected:
    gui::LogView* box() const { return form->richEdit(u"超级编辑框_回显文本"_s); }
    gui::ListView* players() const { return form->list(u"超级列表框_玩家列表"_s); }

    // The coloured pieces of one line of the box.
    std::vector<Piece> pieces(int line) const
    {
        std::vector<Piece> out;
        gui::LogModel* model = box()->logModel();
        const gui::LogModel::Line& l = model->line(line);
        for (const auto& run : l.runs)
            out.push_back({l.text.mid(run.start, run.length), gui::toWinColour(model->style(run.style).colour)});
        return out;
    }
    QStringList rows() const
    {
        QStringList names;
        for (int r = 0; r < players()->rowCount(); ++r)
            names << players()->cell(r, 0);
        return names;
    }
    // Server output as the reader receives it.
    void serverPrints(const QStringList& lines) { Globals()->serverRun->handleLines(lines); }
    // Every line the box holds, the unfinished last one included.
    QStringList lines() const
    {
        QStringList out;
        const gui::LogModel* model = box()->logModel();
        for (int i = 0; i < model->lineCount(); ++i)
            out << model->line(i).text;
        return out;
    }
    int lineEndingWith(const QString& end) const
    {
        const QStringList all = lines();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].endsWith(end))
                return i;
        return -1;
    }
};

TEST_F(ConsoleWindowTest, KeywordsAreColouredEverywhereInTheLine)
{
    launch();
    serverPrints({u"[12:00:00] [Server thread/INFO]: Done (3.2s)! For help, type \"help\""_s,
                  u"Error: Unable to access jarfile paper.jar"_s,
                  u"[12:00:01] [Server thread/INFO]: a [12:00:01] [Server thread/INFO]: b"_s});
    EXPECT_EQ(pieces(0), (std::vector<Piece>{{u"[12:00:00] ["_s, kBlack},
                                             {u"信息"_s, kBlue},
                                             {u"]: "_s, kBlack},
                                             {u"服务器启动完成"_s, kGreen},
                                             {u",用时:(3.2s)! 如需帮助可输入 \"help\" 获取帮助"_s, kBlack}}));
    // Two keywords meeting end to end make the jar error red as a whole.
    EXPECT_EQ(pieces(1), (std::vector<Piece>{{u"错误:无法加载或不存在的Jar文件"_s, kRed}, {u" paper.jar"_s, kBlack}}));
    const auto third = pieces(2);
    EXPECT_EQ(std::count(third.begin(), third.end(), Piece{u"信息"_s, kBlue}), 2);
}

TEST_F(ConsoleWindowTest, ColouringOffStillTranslates)
{
    gui::Form& f = launch();
    QTest::mouseClick(f.checkBox(u"选择框_文本上色"_s), Qt::LeftButton, {}, QPoint(6, 12));
    ASSERT_FALSE(f.checkBox(u"选择框_文本上色"_s)->isChecked());
    serverPrints({u"[12:00:00] [Server thread/WARN]: Can't keep up!"_s});
    EXPECT_EQ(pieces(0), (std::vector<Piece>{{u"[12:00:00] [警告]: Can't keep up!"_s, kBlack}}));
}

TEST_F(ConsoleWindowTest, ColourSequencesAreRemoved)
{
    launch();
    serverPrints({u"\x1b[32m[12:00:00 INFO]: \x1b[0mhello\x1b[m"_s});
    EXPECT_EQ(box()->plainText(), u"[12:00:00 信息]: hello\n"_s);
}

TEST_F(ConsoleWindowTest, PlayersFollowJoinAndLeaveLines)
{
    gui::Form& f = launch();
    f.edit(u"编辑框_游戏玩家上限"_s)->setText(u"20"_s);
    serverPrints({u"[12:00:00] [Server thread/INFO]: WARNER[/127.0.0.1:50000] logged in with entity id 1 at (0.5, 64.0, 0.5)"_s,
                  u"[12:00:00 INFO]: Steve[/127.0.0.1:50001] logged in with entity id 2 at (1.0, 65.0, 1.0)"_s,
                  u"[12:00:01] [Server thread/INFO]: steve left the game"_s});
    EXPECT_EQ(rows(), (QStringList{u"WARNER"_s, u"Steve"_s}));
    EXPECT_EQ(f.label(u"透明标签_仪表盘玩家数据"_s)->text(), u"2/20"_s);
    serverPrints({u"[12:00:02] [Server thread/INFO]: Steve lost connection: Disconnected"_s,
                  u"[12:00:02] [Server thread/INFO]: Steve left the game"_s,
                  u"[12:00:03] [Server thread/INFO]: WARNER left the game"_s});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(f.label(u"透明标签_仪表盘玩家数据"_s)->text(), u"0/20"_s);
}

// The list shows the players online as the run told them, also in a window
// built after they came; a player who leaves takes only his own row, so the
// player chosen in the list stays chosen.
TEST_F(ConsoleWindowTest, TheListShowsThePlayersOnlineAndKeepsTheChosenOne)
{
    const auto joins = [](const char* name) {
        return u"[12:00:00] [Server thread/INFO]: "_s + QString::fromUtf8(name)
            + u"[/127.0.0.1:50000] logged in with entity id 1 at (0.5, 64.0, 0.5)"_s;
    };
    launch();
    serverPrints({joins("WARNER"), joins("Steve"), joins("Alex")});
    app::UnloadMainWindow();
    form = app::LoadMainWindow();
    EXPECT_EQ(rows(), (QStringList{u"WARNER"_s, u"Steve"_s, u"Alex"_s}));

    players()->selectRow(2);
    serverPrints({u"[12:00:01] [Server thread/INFO]: WARNER left the game"_s});
    EXPECT_EQ(rows(), (QStringList{u"Steve"_s, u"Alex"_s}));
    ASSERT_EQ(players()->selectedRow(), 1);
    EXPECT_EQ(players()->cell(1, 0), u"Alex"_s);
}

// Without a window the players online still follow the run, and its end
// empties them.
TEST_F(ConsoleWindowTest, PlayersOnlineFollowTheRunWithoutAWindow)
{
    BuildGlobalObjects();
    const QString java = QStandardPaths::findExecutable(u"java"_s);
    ASSERT_FALSE(java.isEmpty());
    acceptEula();
    ServerRun& run = *Globals()->serverRun;
    const PlayerRoster& roster = Globals()->players;
    ASSERT_TRUE(run.start(
        java, {u"-Dtest.players=Steve,Alex"_s, u"-jar"_s, QStringLiteral(TEST_SERVER_JAR), u"nogui"_s}, serverDir()));
    ASSERT_TRUE(waitFor([&] { return roster.count() == 2; }));
    EXPECT_EQ(roster.players(), (QStringList{u"Steve"_s, u"Alex"_s}));
    ASSERT_TRUE(run.forceStop());
    ASSERT_TRUE(waitFor([&] { return !run.active(); }));
    EXPECT_EQ(roster.count(), 0);
}

TEST_F(ConsoleWindowTest, PlayerListToggleAndMenu)
{
    gui::Form& f = launch();
    gui::CheckBox* toggle = f.checkBox(u"选择框_玩家列表"_s);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(box()->width(), 636);
    EXPECT_FALSE(players()->isHidden());
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(box()->width(), 823);
    EXPECT_TRUE(players()->isHidden());

    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(6, 12));
    // A right click on an empty list opens no menu.
    QTest::mouseClick(players()->viewport(), Qt::RightButton, {}, QPoint(20, 100));
    EXPECT_TRUE(menus.isEmpty());
}

// A screen reader toggles the box without a click; the list follows all the
// same. The program setting the box itself changes nothing.
TEST_F(ConsoleWindowTest, PlayerListFollowsAnAccessibleToggleNotTheProgram)
{
    gui::Form& f = launch();
    gui::CheckBox* toggle = f.checkBox(u"选择框_玩家列表"_s);
    toggle->setChecked(true);
    EXPECT_TRUE(players()->isHidden());
    EXPECT_EQ(box()->width(), 823);
    toggle->setChecked(false);

    ASSERT_TRUE(toggleThroughAccessibility(toggle));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(players()->isHidden());
    EXPECT_EQ(box()->width(), 636);
    ASSERT_TRUE(toggleThroughAccessibility(toggle));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(players()->isHidden());
    EXPECT_EQ(box()->width(), 823);
}

TEST_F(ConsoleWindowTest, MenuCommandsReachTheServerExactly)
{
    acceptEula();
    gui::Form& f = launch(u"-Dtest.echo=true -Dtest.players=Steve"_s);
    QTest::mouseClick(f.checkBox(u"选择框_玩家列表"_s), Qt::LeftButton, {}, QPoint(6, 12));
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] { return rows() == QStringList{u"Steve"_s}; })) << console().toStdString();
    const QRect row = players()->visualItemRect(players()->topLevelItem(0));
    struct Case {
        const char* item;
        QByteArray command;
    };
    const Case cases[] = {
        {"生存模式", "gamemode survival Steve"}, {"创造模式", "gamemode creative Steve"},
        {"冒险模式", "gamemode adventure Steve"}, {"观察者模式", "gamemode spectator Steve"},
        {"设置OP", "op Steve"}, {"取消OP", "deop Steve"}, {"踢出玩家", "kick Steve"},
        {"封禁玩家ID", "ban Steve"}, {"封禁玩家IP", "ban-ip Steve"},
    };
    for (const Case& c : cases) {
        menuChoice = f.menuItem(u"玩家列表"_s, QString::fromUtf8(c.item));
        QTest::mouseClick(players()->viewport(), Qt::RightButton, {}, row.center());
        EXPECT_TRUE(waitForConsole(u"ECHO-HEX: "_s + QString::fromLatin1((c.command + "\r\n").toHex()))) << c.item;
    }
    EXPECT_EQ(menus.size(), int(std::size(cases)));
    menuChoice = nullptr;
    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_TRUE(rows().isEmpty());
    // The limit comes from server.properties, made from the template at start.
    EXPECT_EQ(f.label(u"透明标签_仪表盘玩家数据"_s)->text(), u"0/20"_s);
}

TEST_F(ConsoleWindowTest, TheBoxKeepsTheNewestLinesAndAStartClearsIt)
{
    acceptEula();
    launch(u"-Dtest.noDone=true"_s);
    QStringList flood;
    for (int i = 0; i < 10'050; ++i)
        flood << u"[12:00:00] [Server thread/INFO]: line %1"_s.arg(i);
    serverPrints(flood);
    gui::LogModel* model = box()->logModel();
    EXPECT_EQ(model->lineCount(), 10'000);
    EXPECT_TRUE(model->line(0).text.endsWith(u"line 50"_s)) << model->line(0).text.toStdString();
    box()->flushNow();
    EXPECT_EQ(model->rowCount(), 10'000);
    click("按钮_开启服务器");
    EXPECT_FALSE(box()->plainText().contains(u"line 10049"_s));
}

} // namespace

namespace {
// Each window's console has styles of its own: a console opened after another
// was closed colours its lines with its own styles, wherever its box lies.
TEST_F(ConsoleWindowTest, EveryNewConsoleColoursInItsOwnStyles)
{
    for (int window = 0; window < 12; ++window) {
        launch();
        serverPrints({u"[12:00:00] [Server thread/ERROR]: x"_s});
        ASSERT_NO_THROW(box()->flushNow()) << window;
        EXPECT_EQ(pieces(0), (std::vector<Piece>{{u"[12:00:00] ["_s, kBlack}, {u"错误"_s, kRed}, {u"]: x"_s, kBlack}}))
            << window;
        ResetGlobalObjectsForTest();
    }
}
} // namespace

namespace {
// A line the server pauses in for longer than the quiet time is shown while the
// rest is awaited, then replaced by the whole line, which alone goes through
// the rules: state, version, players, translation and colours.
TEST_F(ConsoleWindowTest, ALineCutByAPauseIsHandledWholeOnce)
{
    struct Case {
        const char* name;
        QString params;
        QString shownWhilePaused;   // the end of the unfinished line
        QString statusWhilePaused;
        QString whole;              // the end of the line as shown at last
        Piece coloured;             // a keyword of the whole line
        QStringList playersAfter;
    };
    const Case cases[] = {
        {"online", u"\"-Dtest.cutAfter=]: Do\""_s, u"[Server thread/INFO]: Do"_s, u"[Loading]"_s,
         u"[信息]: 服务器启动完成,用时:(1.234s)! 如需帮助可输入 \"help\" 获取帮助"_s, {u"服务器启动完成"_s, kGreen}, {}},
        {"join", u"-Dtest.players=Steve \"-Dtest.cutAfter=logged in\""_s, u"Steve[/127.0.0.1:53422] logged in"_s,
         u"[Online]"_s, u"[信息]: Steve[/127.0.0.1:53422] logged in with entity id 123 at (0.5, 64.0, 0.5)"_s,
         {u"logged in"_s, kGreen}, {u"Steve"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        acceptEula();
        gui::Form& f = launch(c.params);
        QTest::mouseClick(f.checkBox(u"选择框_玩家列表"_s), Qt::LeftButton, {}, QPoint(6, 12));
        click("按钮_开启服务器");
        ASSERT_TRUE(waitFor([&] { return lineEndingWith(c.shownWhilePaused) >= 0; })) << console().toStdString();
        // Nothing of the unfinished line has counted yet.
        EXPECT_EQ(lineEndingWith(c.shownWhilePaused), lines().size() - 1);
        EXPECT_EQ(status(), c.statusWhilePaused);
        EXPECT_TRUE(rows().isEmpty());

        typeCommand(u"resume"_s);
        ASSERT_TRUE(waitFor([&] { return lineEndingWith(c.whole) >= 0; })) << console().toStdString();
        EXPECT_EQ(lineEndingWith(c.shownWhilePaused), -1) << console().toStdString();
        EXPECT_EQ(console().count(c.whole), 1) << console().toStdString();
        const auto shown = pieces(lineEndingWith(c.whole));
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.coloured), shown.end());
        EXPECT_EQ(status(), u"[Online]"_s);
        EXPECT_EQ(f.label(u"透明标签_仪表盘服务端版本"_s)->text(), u"1.20.1"_s);
        EXPECT_EQ(rows(), c.playersAfter);

        click("按钮_关闭服务器");
        ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
        ResetGlobalObjectsForTest();
    }
}
} // namespace

namespace {
// A row shows the start of a long line, while the rules read all of it.
TEST_F(ConsoleWindowTest, ALongLineIsShownShortButReadWhole)
{
    launch();
    const QString far(1'000'000, u'x');
    serverPrints({u"[12:00:00] [Server thread/INFO]: Steve[/127.0.0.1:50000] logged in with entity id 1 at ("_s + far
                  + u")"_s});
    EXPECT_EQ(rows(), QStringList{u"Steve"_s});
    const QString shown = lines().first();
    EXPECT_EQ(shown.size(), gui::LogModel::kMaxRowChars + 1);
    EXPECT_TRUE(shown.startsWith(u"[12:00:00] [信息]: Steve[/127.0.0.1:50000] logged in"_s));
    EXPECT_TRUE(shown.endsWith(u"xx…"_s));
}

// Through the real pipe: a line of 1 MB is kept whole for the rules; a line of
// 20 MB without its end is kept up to 1 MB, and the rest is counted below it.
TEST_F(ConsoleWindowTest, OverlongLinesFromTheServerAreCutAndCounted)
{
    constexpr qsizetype unfinished = 20 * 1024 * 1024;
    acceptEula();
    launch(u"-Dtest.longLines=1 -Dtest.unfinishedBytes=%1"_s.arg(unfinished));
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] { return lineEndingWith(u"LONG-END"_s) >= 0; })) << console().left(2000).toStdString();
    typeCommand(u"say done"_s);   // its line ends the unfinished one
    const QString notePrefix = u"(上一行超过 1 MB,其后 "_s;
    ASSERT_TRUE(waitFor([&] { return console().contains(notePrefix); }, 60'000));

    const QStringList all = lines();
    const int longLine = lineEndingWith(u"LONG-END"_s) - 1;
    ASSERT_GE(longLine, 0);
    for (const int row : {longLine, longLine + 2}) {
        EXPECT_EQ(all[row].size(), gui::LogModel::kMaxRowChars + 1) << row;
        EXPECT_TRUE(all[row].contains(u"[信息]: <Steve> a very long line of chat a very long"_s)) << row;
        EXPECT_TRUE(all[row].endsWith(u"…"_s)) << row;
    }
    // Exactly 1 MB is not cut: no note behind it.
    EXPECT_FALSE(all[longLine + 1].startsWith(notePrefix));
    // The unfinished line, then the note; nothing shown twice.
    ASSERT_EQ(all.size(), longLine + 4) << all.last().left(200).toStdString();
    const qsizetype sayLine = QStringLiteral("[12:00:00] [Server thread/INFO]: [Server] done").size();
    EXPECT_EQ(all[longLine + 3],
              notePrefix + QString::number(unfinished + sayLine - ConsoleLines::kMaxLineBytes) + u" 字节已丢弃)"_s);
}
} // namespace
