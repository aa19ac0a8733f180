// The toolbox's game-rule group through the real window, with the test server
// receiving the commands.
#include "app/GameRulesPage.h"

#include "support/ServerRunFixture.h"

#include "config/GameRules.h"
#include "web/MakerAddresses.h"
#include "gui/widgets/Hyperlink.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

class GameRulesToolTest : public ServerRunFixture {
protected:
    QComboBox* rules() const { return form->combo(u"组合框_工具箱_选择规则"_s); }
    QComboBox* onOff() const { return form->combo(u"组合框_工具箱_规则值"_s); }
    QLineEdit* number() const { return form->edit(u"编辑框_工具箱_规则数值"_s); }

    gui::Form& openToolbox()
    {
        gui::Form& f = start();
        f.tab(u"选择夹_主要"_s)->setCurrentIndex(5);
        return f;
    }

    // Picks a rule with the keyboard, as the user does.
    void chooseRule(const QString& text)
    {
        const int index = rules()->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        rules()->setFocus();
        rules()->setCurrentIndex(index == 0 ? 1 : index - 1);
        QTest::keyClick(rules(), index == 0 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(rules()->currentIndex(), index);
    }

    void apply() { QTest::mouseClick(form->button(u"按钮_工具箱_应用规则"_s), Qt::LeftButton); }

    // Asks to apply keepInventory on a server that is online; while the
    // question is open the server ends (and, with crash restart, comes back
    // online), then the answer is Yes.
    void applyKeepInventoryWhileTheServerEnds(bool crashRestart)
    {
        acceptEula();
        launch();
        if (crashRestart)
            switchCrashRestartOn();
        click("按钮_开启服务器");
        ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
        form->tab(u"选择夹_主要"_s)->setCurrentIndex(5);
        chooseRule(u"[1.4.2] 死亡保留物品栏 : 关"_s);
        onOff()->setCurrentIndex(0);

        ServerRun* run = Globals()->serverRun.get();
        int wentOnline = 0;
        QObject::connect(run, &ServerRun::wentOnline, form, [&] { ++wentOnline; });
        int asked = 0;
        bool ended = false;
        gui::testing::setMessageResponder([&](const gui::MessageRequest&) {
            ++asked;
            run->process().KillProcess();
            ended = waitFor([&] { return !run->processRunning(); });
            ended = ended && (crashRestart ? waitFor([&] { return wentOnline == 1; }) : waitForStatus(u"[Offline]"_s));
            return gui::MsgResult::Yes;
        });
        apply();
        ASSERT_EQ(asked, 1);
        ASSERT_TRUE(ended) << console().toStdString();
    }
};

TEST_F(GameRulesToolTest, ListHoldsTheRulesInOrder)
{
    openToolbox();
    ASSERT_EQ(rules()->count(), GameRuleItems().size());
    for (int i = 0; i < rules()->count(); ++i)
        EXPECT_EQ(rules()->itemText(i), GameRuleItems()[i].text) << i;
    EXPECT_TRUE(number()->isHidden());
    EXPECT_FALSE(onOff()->isHidden());
}

// A number rule shows the number box with its default put in; any other
// item the on/off box with the selection it had.
TEST_F(GameRulesToolTest, ChoosingARuleShowsItsValueControl)
{
    openToolbox();
    onOff()->setCurrentIndex(1);
    const QList<std::pair<QString, QString>> numberRules{
        {u"[1.9] 重生点半径 : 10"_s, u"10"_s},
        {u"[1.11] 实体挤压上限 : 24"_s, u"24"_s},
        {u"[1.8] 随机刻速率 : 3"_s, u"3"_s},
        {u"[1.12] 命令连锁执行数量限制 : 65536"_s, u"65536"_s},
    };
    for (const auto& [rule, defaultValue] : numberRules) {
        SCOPED_TRACE(rule.toStdString());
        chooseRule(rule);
        EXPECT_FALSE(number()->isHidden());
        EXPECT_TRUE(onOff()->isHidden());
        EXPECT_EQ(number()->text(), defaultValue);
        number()->setText(u"7"_s);
        // Chosen again, the default comes back.
        chooseRule(u"[1.4.2] 火焰蔓延 : 开"_s);
        EXPECT_TRUE(number()->isHidden());
        EXPECT_FALSE(onOff()->isHidden());
        EXPECT_EQ(onOff()->currentIndex(), 1);
        chooseRule(rule);
        EXPECT_EQ(number()->text(), defaultValue);
    }
    chooseRule(u"— 掉落相关 —"_s);
    EXPECT_TRUE(number()->isHidden());
    EXPECT_FALSE(onOff()->isHidden());
}

TEST_F(GameRulesToolTest, NumberBoxTakesDigitsOnly)
{
    openToolbox();
    chooseRule(u"[1.8] 随机刻速率 : 3"_s);
    number()->setFocus();
    number()->selectAll();
    QTest::keyClicks(number(), u"1; op x2"_s);
    EXPECT_EQ(number()->text(), u"12"_s);
}

// The question, word for word; No sends nothing, Yes sends the command to
// the server's standard input (the test server answers unknown commands by
// repeating them).
TEST_F(GameRulesToolTest, ApplyAsksAndSendsTheGameruleCommand)
{
    acceptEula();
    launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    form->tab(u"选择夹_主要"_s)->setCurrentIndex(5);

    chooseRule(u"[1.4.2] 死亡保留物品栏 : 关"_s);
    onOff()->setCurrentIndex(0);
    answer = gui::MsgResult::No;
    apply();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, u"提示"_s);
    EXPECT_EQ(messages[0].buttons, gui::MsgButtons::YesNo);
    EXPECT_EQ(messages[0].icon, gui::MsgIcon::Warning);
    EXPECT_EQ(messages[0].text,
              u"确定应用规则[[1.4.2] 死亡保留物品栏 : 关(keepInventory)] 值: true 吗?\r\n"
              "注:有些修改地图存储方式的服务端将无法应用到全部世界,仅能应用到主世界\r\n建议应用后进行测试!"_s);

    answer = gui::MsgResult::Yes;
    apply();
    chooseRule(u"[1.12] 命令连锁执行数量限制 : 65536"_s);
    number()->setText(u"100"_s);
    apply();
    chooseRule(u"[1.4.2] 火焰蔓延 : 开"_s);
    onOff()->setCurrentIndex(1);
    apply();
    ASSERT_EQ(messages.size(), 4);
    ASSERT_TRUE(waitForConsole(u"gamerule doFireTick false<--[HERE]"_s));
    const QString text = console();
    EXPECT_EQ(text.count(u"gamerule keepInventory true<--[HERE]"_s), 1);
    EXPECT_EQ(text.count(u"gamerule maxCommandChainLength 100<--[HERE]"_s), 1);
    EXPECT_EQ(text.count(u"gamerule "_s), 3);
}

// The question held open while the server ends: the rule goes to the server
// that runs when Yes comes, and to none when none runs (a later server never
// gets it).
TEST_F(GameRulesToolTest, TheServerEndsWhileTheQuestionIsOpen)
{
    applyKeepInventoryWhileTheServerEnds(false);
    EXPECT_FALSE(Globals()->serverRun->processRunning());
    EXPECT_EQ(status(), u"[Offline]"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    typeCommand(u"list"_s);
    ASSERT_TRUE(waitForConsole(u"players online"_s)) << console().toStdString();
    EXPECT_FALSE(console().contains(u"gamerule"_s)) << console().toStdString();
}

TEST_F(GameRulesToolTest, TheServerIsCrashRestartedWhileTheQuestionIsOpen)
{
    applyKeepInventoryWhileTheServerEnds(true);
    EXPECT_TRUE(waitForConsole(u"gamerule keepInventory true<--[HERE]"_s)) << console().toStdString();
    EXPECT_EQ(console().count(u"gamerule "_s), 1);
    // Crash restart off again, so the end of the test leaves no server behind.
    QTest::mouseClick(form->checkBox(u"选择框_崩溃重启"_s), Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_FALSE(Globals()->serverRun->crashRestart());
}

// A heading, or no item at all, asks nothing and sends nothing.
TEST_F(GameRulesToolTest, HeadingOrNoSelectionDoesNothing)
{
    openToolbox();
    answer = gui::MsgResult::Yes;
    chooseRule(u"— 聊天相关 —"_s);
    apply();
    rules()->setCurrentIndex(-1);
    apply();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GameRulesToolTest, WikiLinkOpensTheArticle)
{
    openToolbox();
    QTest::mouseClick(form->link(u"超级链接框4"_s), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(maker::kGameRuleWiki)));
}

} // namespace
