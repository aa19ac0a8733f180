#include "runtime/ConsoleTranslation.h"

#include <algorithm>

namespace {

constexpr std::array<TranslationRow, kConsoleTranslationCount> kRows{{
    {u" Starting minecraft server version ", u" 启动Minecraft服务器版本:"},
    {u"Done (", u"服务器启动完成,用时:("},
    {u"For help, type \"help\"", u"如需帮助可输入 \"help\" 获取帮助"},
    {u"INFO", u"信息"},
    {u"ERROR", u"错误"},
    {u"WARN", u"警告"},
    {u"Debug logging is disabled", u"调试日志已禁用"},
    {u"Preparing spawn area", u"正在加载地图,已完成"},
    {u"Default game type: ", u"默认的游戏类型:"},
    {u"SURVIVAL", u"生存"},
    {u"CREATIVE", u"创造"},
    {u"ADVENTURE", u"冒险"},
    {u"SPECTATOR", u"观察者"},
    {u"Entity Tracking Range", u"实体跟踪范围"},
    {u"Entity Activation Range", u"实体激活范围"},
    {u"Mob Spawn Range", u"怪物生成范围"},
    {u"Random Lighting Updates", u"随机照明更新"},
    {u"Cane Growth Modifier", u"甘蔗生长调节"},
    {u"Cactus Growth Modifier", u"仙人掌增长调节"},
    {u"Mushroom Growth Modifier", u"蘑菇生长调节"},
    {u"Melon Growth Modifier", u"西瓜增长调节"},
    {u"Pumpkin Growth Modifier", u"南瓜增长调节"},
    {u"Sapling Growth Modifier", u"树苗生长调节"},
    {u"Wheat Growth Modifier", u"小麦生长调节"},
    {u"NetherWart Growth Modifier", u"地狱疣生长调节"},
    {u"Zombie Aggressive Towards Villager", u"僵尸攻击村民"},
    {u"Experience Merge Radius", u"经验合并半径"},
    {u"Max TNT Explosions", u"最大TNT爆炸"},
    {u"Structure Info Saving", u"结构信息保存"},
    {u"World Settings For", u"开始设置世界"},
    {u"Item Despawn Rate", u"物品刷新率"},
    {u"Item Merge Radius", u"物品合并半径"},
    {u"Server thread/", u""},
    {u"You need to agree to the EULA in order to run the server. Go to eula.txt for more info.",
     u"你需要同意 EULA 协议才能运行服务器,前往服务端文件夹 eula.txt 查看"},
    {u"Error: Unable to access jarfile", u"错误:无法加载或不存在的Jar文件"},
    {u"Stopping server", u"正在关闭服务器"},
    {u"Saving players", u"保存玩家数据"},
    {u"Saving worlds", u"保存世界数据"},
}};

// The set of characters a text holds, one bit per ASCII character; every
// character beyond ASCII shares the last bit. A row can only match a text whose
// set includes the row's own set, which lets most rows be skipped on a log line
// without searching it.
struct CharSet {
    quint64 bits[2] = {0, 0};

    void add(char16_t c)
    {
        const unsigned index = c < 128 ? c : 127;
        bits[index >> 6] |= quint64(1) << (index & 63);
    }
    void add(QStringView text)
    {
        for (const QChar ch : text)
            add(ch.unicode());
    }
    bool includes(const CharSet& other) const
    {
        return (other.bits[0] & ~bits[0]) == 0 && (other.bits[1] & ~bits[1]) == 0;
    }
    void merge(const CharSet& other)
    {
        bits[0] |= other.bits[0];
        bits[1] |= other.bits[1];
    }
};

struct RowSets {
    std::array<CharSet, kConsoleTranslationCount> english;
    std::array<CharSet, kConsoleTranslationCount> chinese;
};

const RowSets& rowSets()
{
    static const RowSets sets = [] {
        RowSets s;
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            s.english[i].add(kRows[i].english);
            s.chinese[i].add(kRows[i].chinese);
        }
        return s;
    }();
    return sets;
}

// Replaces every occurrence of `from`, left to right and not overlapping, as
// QString::replace does; answers whether anything was replaced. A replacement
// no longer than what it replaces is made in place.
bool replaceAll(QString& text, QStringView from, QStringView to)
{
    qsizetype found = text.indexOf(from);
    if (found < 0)
        return false;
    if (to.size() <= from.size()) {
        // What is written never overtakes what is still to be searched.
        char16_t* data = reinterpret_cast<char16_t*>(text.data());
        qsizetype written = found;
        qsizetype read = found;
        while (found >= 0) {
            if (written != read)
                std::copy(data + read, data + found, data + written);
            written += found - read;
            std::copy(to.utf16(), to.utf16() + to.size(), data + written);
            written += to.size();
            read = found + from.size();
            found = text.indexOf(from, read);
        }
        std::copy(data + read, data + text.size(), data + written);
        written += text.size() - read;
        text.truncate(written);
        return true;
    }
    QString result;
    result.reserve(text.size() + 4 * (to.size() - from.size()));
    qsizetype copied = 0;
    do {
        result.append(QStringView(text).sliced(copied, found - copied));
        result.append(to);
        copied = found + from.size();
        found = text.indexOf(from, copied);
    } while (found >= 0);
    result.append(QStringView(text).sliced(copied));
    text = std::move(result);
    return true;
}

} // namespace

const std::array<TranslationRow, kConsoleTranslationCount>& ConsoleTranslations()
{
    return kRows;
}

QString TranslateFirstRow(QString text)
{
    replaceAll(text, kRows[0].english, kRows[0].chinese);
    return text;
}

QString TranslateRemainingRows(QString text)
{
    if (text.isEmpty())
        return text;
    const RowSets& sets = rowSets();
    // `present` may hold characters the text no longer has (replacements
    // remove some), never fewer: a row is skipped only when it cannot match.
    CharSet present;
    present.add(QStringView(text));
    for (std::size_t i = 1; i < kRows.size(); ++i) {
        if (!present.includes(sets.english[i]))
            continue;
        if (replaceAll(text, kRows[i].english, kRows[i].chinese))
            present.merge(sets.chinese[i]);
    }
    return text;
}

QString TranslateConsoleText(QString text)
{
    return TranslateRemainingRows(TranslateFirstRow(std::move(text)));
}

std::optional<QString> ReadServerVersion(const QString& translatedText)
{
    const qsizetype marker = translatedText.indexOf(kServerVersionMarker);
    if (marker < 0)
        return std::nullopt;
    constexpr qsizetype kVersionLength = 8;
    const QStringView rest = QStringView(translatedText).sliced(marker + kServerVersionMarker.size());
    QStringView version = rest.first(std::min(kVersionLength, rest.size()));
    for (qsizetype i = 0; i < version.size(); ++i) {
        if (version[i] == u'\r' || version[i] == u'\n') {
            version = version.first(i);
            break;
        }
    }
    const auto isSpace = [](QChar c) { return c == u' ' || c == u'\u3000'; };
    while (!version.isEmpty() && isSpace(version.front()))
        version = version.sliced(1);
    while (!version.isEmpty() && isSpace(version.back()))
        version.chop(1);
    return version.toString();
}

QString StripAnsiSequences(const QString& text)
{
    constexpr char16_t kEscape = 0x1B;
    qsizetype escape = text.indexOf(QChar(kEscape));
    if (escape < 0)
        return text;
    const auto inRange = [](char16_t c, char16_t low, char16_t high) { return c >= low && c <= high; };
    QString result;
    result.reserve(text.size());
    const QStringView view(text);
    const qsizetype size = view.size();
    qsizetype copied = 0;
    while (escape >= 0) {
        result.append(view.sliced(copied, escape - copied));
        qsizetype next = escape + 1;
        if (next < size && view[next] == u'[') {
            ++next;
            while (next < size && inRange(view[next].unicode(), 0x30, 0x3F))
                ++next;
            while (next < size && inRange(view[next].unicode(), 0x20, 0x2F))
                ++next;
            if (next < size && inRange(view[next].unicode(), 0x40, 0x7E))
                ++next;
        }
        copied = next;
        escape = text.indexOf(QChar(kEscape), copied);
    }
    result.append(view.sliced(copied));
    return result;
}
