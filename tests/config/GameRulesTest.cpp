// The game-rule list, its value controls and the command it sends.
#include "config/GameRules.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

TEST(GameRulesTest, ListHoldsSevenHeadingsAndThirtyOneRules)
{
    const QList<GameRuleItem>& items = GameRuleItems();
    ASSERT_EQ(items.size(), 38);
    const QList<int> headings{0, 11, 15, 20, 24, 29, 35};
    QSet<QString> rules;
    for (int i = 0; i < items.size(); ++i) {
        const GameRuleItem& item = items[i];
        SCOPED_TRACE(item.text.toStdString());
        if (headings.contains(i)) {
            EXPECT_EQ(item.kind, GameRuleKind::Heading);
            EXPECT_TRUE(item.text.startsWith(u"— "_s) && item.text.endsWith(u"相关 —"_s));
            EXPECT_TRUE(item.rule.isEmpty());
            continue;
        }
        EXPECT_TRUE(item.text.startsWith(u'['));
        EXPECT_FALSE(item.rule.isEmpty());
        rules.insert(item.rule);
        // The text ends with the default: 开 or 关 for on/off rules, the
        // number for number rules.
        const QString shownDefault = item.text.section(u" : "_s, -1);
        if (item.kind == GameRuleKind::Number)
            EXPECT_EQ(shownDefault, item.numberDefault);
        else
            EXPECT_TRUE(shownDefault == u"开"_s || shownDefault == u"关"_s);
    }
    EXPECT_EQ(rules.size(), 31);
    EXPECT_EQ(items[1].text, u"[1.9] 禁用鞘翅移动监测 : 关"_s);
    EXPECT_EQ(items[1].rule, u"disableElytraMovementCheck"_s);
    EXPECT_EQ(items[37].text, u"[未知] 简化调试信息 : 关"_s);
    EXPECT_EQ(items[37].rule, u"reducedDebugInfo"_s);
}

TEST(GameRulesTest, ChoosingAnItemGivesItsInput)
{
    struct Case
    {
        QString text;
        GameRuleKind kind;
        QString rule;
        QString numberDefault;
    };
    const Case cases[] = {
        {u"[1.9] 重生点半径 : 10"_s, GameRuleKind::Number, u"spawnRadius"_s, u"10"_s},
        {u"[1.11] 实体挤压上限 : 24"_s, GameRuleKind::Number, u"maxEntityCramming"_s, u"24"_s},
        {u"[1.8] 随机刻速率 : 3"_s, GameRuleKind::Number, u"randomTickSpeed"_s, u"3"_s},
        {u"[1.12] 命令连锁执行数量限制 : 65536"_s, GameRuleKind::Number, u"maxCommandChainLength"_s, u"65536"_s},
        {u"[1.4.2] 火焰蔓延 : 开"_s, GameRuleKind::Switch, u"doFireTick"_s, {}},
        {u"[1.4.2] 死亡保留物品栏 : 关"_s, GameRuleKind::Switch, u"keepInventory"_s, {}},
        {u"— 世界更新相关 —"_s, GameRuleKind::Heading, {}, {}},
        {u""_s, GameRuleKind::Heading, {}, {}},
        {u"[1.8] 随机刻速率 : 3 "_s, GameRuleKind::Heading, {}, {}},
    };
    for (const Case& c : cases) {
        const GameRuleItem item = GameRuleForItem(c.text);
        EXPECT_EQ(item.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(item.rule, c.rule) << c.text.toStdString();
        EXPECT_EQ(item.numberDefault, c.numberDefault) << c.text.toStdString();
    }
}

TEST(GameRulesTest, ApplyingAsksTheQuestionAndBuildsTheCommand)
{
    const std::optional<GameRuleApplication> keep =
        PrepareGameRule(u"[1.4.2] 死亡保留物品栏 : 关"_s, 0, u"ignored"_s);
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->command, u"gamerule keepInventory true"_s);
    EXPECT_EQ(keep->question,
              u"确定应用规则[[1.4.2] 死亡保留物品栏 : 关(keepInventory)] 值: true 吗?\r\n"
              u"注:有些修改地图存储方式的服务端将无法应用到全部世界,仅能应用到主世界\r\n"
              u"建议应用后进行测试!"_s);
    EXPECT_EQ(kGameRuleQuestionTitle, u"提示"_s);
}

TEST(GameRulesTest, CommandTakesValuesOnlyFromTheTableOrDigits)
{
    struct Case
    {
        QString text;
        int switchSelection;
        QString number;
        std::optional<QString> command;
    };
    const Case cases[] = {
        {u"[1.4.2] 死亡保留物品栏 : 关"_s, 1, {}, u"gamerule keepInventory false"_s},
        {u"[1.4.2] 火焰蔓延 : 开"_s, -1, {}, u"gamerule doFireTick false"_s},
        {u"[1.12] 命令连锁执行数量限制 : 65536"_s, 0, u"1000"_s, u"gamerule maxCommandChainLength 1000"_s},
        {u"[1.9] 重生点半径 : 10"_s, 0, u""_s, u"gamerule spawnRadius "_s},
        {u"[1.9] 重生点半径 : 10"_s, 0, u"-5"_s, std::nullopt},
        {u"[1.9] 重生点半径 : 10"_s, 0, u"5 true"_s, std::nullopt},
        {u"[1.9] 重生点半径 : 10"_s, 0, u"5\nop me"_s, std::nullopt},
        {u"[1.9] 重生点半径 : 10"_s, 0, u"５"_s, std::nullopt},
        {u"— 玩家相关 —"_s, 0, u"1"_s, std::nullopt},
        {u""_s, 0, u"1"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<GameRuleApplication> applied = PrepareGameRule(c.text, c.switchSelection, c.number);
        EXPECT_EQ(applied ? std::optional<QString>(applied->command) : std::nullopt, c.command)
            << c.text.toStdString() << " / " << c.number.toStdString();
    }
    const std::optional<GameRuleApplication> number = PrepareGameRule(u"[1.8] 随机刻速率 : 3"_s, 0, u"7"_s);
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->question.startsWith(u"确定应用规则[[1.8] 随机刻速率 : 3(randomTickSpeed)] 值: 7 吗?\r\n"_s));
}

} // namespace
