/*
 * Holds the fixed table of game rules and turns a chosen list item into a confirmation question
 * and a server command. The item's caption is the lookup key: GameRuleForItem() finds the entry,
 * and PrepareGameRule() picks the value by the entry's kind. Nothing is sent from here; the caller
 * gets both texts and acts on them.
 */
#include "config/GameRules.h"

using namespace Qt::StringLiterals;

const QList<GameRuleItem>& GameRuleItems()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A number rule states its default twice, in the caption and in the last field, and the
    // two must be changed together. A switch rule has it in the caption only.
    static const QList<GameRuleItem> items{
        {u"— 玩家相关 —"_s, GameRuleKind::Heading},
        {u"[1.9] 禁用鞘翅移动监测 : 关"_s, GameRuleKind::Switch, u"disableElytraMovementCheck"_s},
        {u"[1.15] 立即重生 : 关"_s, GameRuleKind::Switch, u"doImmediateRespawn"_s},
        {u"[1.12] 合成需要配方 : 关"_s, GameRuleKind::Switch, u"doLimitedCrafting"_s},
        {u"[1.9] 溺水伤害 : 关"_s, GameRuleKind::Switch, u"drowningDamage"_s},
        {u"[1.15] 摔落伤害 : 关"_s, GameRuleKind::Switch, u"fallDamage"_s},
        {u"[1.15] 火焰伤害 : 关"_s, GameRuleKind::Switch, u"fireDamage"_s},
        {u"[1.4.2] 死亡保留物品栏 : 关"_s, GameRuleKind::Switch, u"keepInventory"_s},
        {u"[1.6.1] 生命值自然恢复 : 开"_s, GameRuleKind::Switch, u"naturalRegeneration"_s},
        {u"[1.9] 重生点半径 : 10"_s, GameRuleKind::Number, u"spawnRadius"_s, u"10"_s},
        {u"[1.9] 允许旁观者生成地形 : 开"_s, GameRuleKind::Switch, u"spectatorsGenerateChunks"_s},
        {u"— 生物相关 —"_s, GameRuleKind::Heading},
        {u"[1.14.3] 禁用袭击 : 关"_s, GameRuleKind::Switch, u"disableRaids"_s},
        {u"[1.11] 实体挤压上限 : 24"_s, GameRuleKind::Number, u"maxEntityCramming"_s, u"24"_s},
        {u"[1.4.2] 允许破坏性生物行为 : 开"_s, GameRuleKind::Switch, u"mobGriefing"_s},
        {u"— 生成相关 —"_s, GameRuleKind::Heading},
        {u"[1.15] 生成幻翼 : 开"_s, GameRuleKind::Switch, u"doInsomnia"_s},
        {u"[1.4.2] 生成动物 : 开"_s, GameRuleKind::Switch, u"doMobSpawning"_s},
        {u"[1.15.2] 生成灾厄巡逻队 : 开"_s, GameRuleKind::Switch, u"doPatrolSpawning"_s},
        {u"[1.15.2] 生成流浪商人 : 开"_s, GameRuleKind::Switch, u"doTraderSpawning"_s},
        {u"— 掉落相关 —"_s, GameRuleKind::Heading},
        {u"[1.8.1] 非生物实体掉落 : 开"_s, GameRuleKind::Switch, u"doEntityDrops"_s},
        {u"[1.4.2] 生物战利品掉落 : 开"_s, GameRuleKind::Switch, u"doMobLoot"_s},
        {u"[1.4.2] 方块掉落 : 开"_s, GameRuleKind::Switch, u"doTileDrops"_s},
        {u"— 世界更新相关 —"_s, GameRuleKind::Heading},
        {u"[1.6.1] 游戏内时间流逝 : 开"_s, GameRuleKind::Switch, u"doDaylightCycle"_s},
        {u"[1.4.2] 火焰蔓延 : 开"_s, GameRuleKind::Switch, u"doFireTick"_s},
        {u"[1.11] 天气更替 : 开"_s, GameRuleKind::Switch, u"doWeatherCycle"_s},
        {u"[1.8] 随机刻速率 : 3"_s, GameRuleKind::Number, u"randomTickSpeed"_s, u"3"_s},
        {u"— 聊天相关 —"_s, GameRuleKind::Heading},
        {u"[1.12] 进度通知 : 开"_s, GameRuleKind::Switch, u"announceAdvancements"_s},
        {u"[1.4.2] 广播命令方块输出 : 开"_s, GameRuleKind::Switch, u"commandBlockOutput"_s},
        {u"[1.6.1] 通告管理员命令 : 开"_s, GameRuleKind::Switch, u"logAdminCommands"_s},
        {u"[1.8] 发送命令反馈 : 开"_s, GameRuleKind::Switch, u"sendCommandFeedback"_s},
        {u"[1.8] 显示死亡信息 : 开"_s, GameRuleKind::Switch, u"showDeathMessages"_s},
        {u"— 杂项相关 —"_s, GameRuleKind::Heading},
        {u"[1.12] 命令连锁执行数量限制 : 65536"_s, GameRuleKind::Number, u"maxCommandChainLength"_s, u"65536"_s},
        {u"[未知] 简化调试信息 : 关"_s, GameRuleKind::Switch, u"reducedDebugInfo"_s},
    };
    return items;
}

GameRuleItem GameRuleForItem(const QString& itemText)
{
    for (const GameRuleItem& item : GameRuleItems()) {
        // The whole caption must match, version and default included, so a caption changed here
        // must change in the list the user sees too.
        if (item.text == itemText)
            return item;
    }
    // An unknown text becomes a heading, which lets callers treat it as an item with nothing to
    // apply.
    return {itemText, GameRuleKind::Heading};
}

std::optional<GameRuleApplication> PrepareGameRule(const QString& itemText, int switchSelection,
                                                   const QString& numberText)
{
    const GameRuleItem item = GameRuleForItem(itemText);
    QString value;
    switch (item.kind) {
    case GameRuleKind::Heading:
        return std::nullopt;
    case GameRuleKind::Switch:
        // Any selection but 0 gives false, -1 for no selection included. The value carries its own
        // leading space, because it is joined straight onto the rule name below.
        value = switchSelection == 0 ? u" true"_s : u" false"_s;
        break;
    case GameRuleKind::Number:
        // Only the characters 0 to 9 pass, so "-1", "1.5" and "3 " are all refused. The loop does
        // not run for an empty text, which therefore gets through.
        for (const QChar c : numberText) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        value = u' ' + numberText;
        break;
    }
    // For the random tick item with "5" typed, value is " 5" and the command becomes "gamerule
    // randomTickSpeed 5". The question shows the caption, the rule name and the same value.
    return GameRuleApplication{
        u"确定应用规则["_s + item.text + u'(' + item.rule + u")] 值:"_s + value
            + u" 吗?\r\n注:有些修改地图存储方式的服务端将无法应用到全部世界,仅能应用到主世界\r\n建议应用后进行测试!"_s,
        u"gamerule "_s + item.rule + value};
}
