#include "runtime/ConsoleTranslation.h"

#include <algorithm>
#include <bit>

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

static_assert(kConsoleTranslationCount <= 64, "a row is one bit of a quint64");
using RowSet = quint64;

// Every English phrase holds a capital letter (A to Z) followed by another
// ASCII character, most of them at their start, while most characters of a
// log line are not capitals. The rows are listed by their phrase's first
// capital and the character after it, each list in table order, and a text is
// searched at its capitals only.
struct RowIndex {
    static unsigned key(char16_t capital, char16_t after) { return (capital - u'A') * 128u + after; }
    std::array<qint8, 26 * 128> first;
    std::array<qint8, kConsoleTranslationCount> next;
    // Where the first capital stands in each phrase.
    std::array<qint8, kConsoleTranslationCount> capitalAt;
    // The later rows that replacing a row can bring about where they did not
    // occur before: with an empty replacement the text on either side of it
    // meets, which can make any phrase; otherwise a new occurrence overlaps
    // the replacement, so its phrase shares a character with it.
    std::array<RowSet, kConsoleTranslationCount> canMake;
};

bool isCapital(char16_t c)
{
    return unsigned(c - u'A') <= unsigned(u'Z' - u'A');
}

const RowIndex& rowIndex()
{
    static const RowIndex index = [] {
        RowIndex built;
        built.first.fill(-1);
        built.next.fill(-1);
        built.canMake.fill(0);
        for (std::size_t r = kRows.size(); r-- > 0;) {
            const QStringView phrase = kRows[r].english;
            const auto capital = std::find_if(phrase.begin(), phrase.end(),
                                              [](QChar c) { return isCapital(c.unicode()); });
            Q_ASSERT(capital != phrase.end() && capital + 1 != phrase.end() && capital[1].unicode() < 128);
            const unsigned key = RowIndex::key(capital->unicode(), capital[1].unicode());
            built.capitalAt[r] = qint8(capital - phrase.begin());
            built.next[r] = built.first[key];
            built.first[key] = qint8(r);
        }
        for (std::size_t r = 0; r < kRows.size(); ++r) {
            const QStringView replacement = kRows[r].chinese;
            for (std::size_t k = r + 1; k < kRows.size(); ++k) {
                const QStringView phrase = kRows[k].english;
                const bool shares = std::any_of(phrase.begin(), phrase.end(),
                                                [&](QChar c) { return replacement.contains(c); });
                if (replacement.isEmpty() || shares)
                    built.canMake[r] |= RowSet(1) << k;
            }
        }
        return built;
    }();
    return index;
}

// The rows among `wanted` whose phrase occurs in the text, found in one pass.
RowSet rowsOccurring(QStringView text, RowSet wanted)
{
    const RowIndex& index = rowIndex();
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    RowSet found = 0;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const char16_t c = data[i];
        if (!isCapital(c) || data[i + 1] >= 128)
            continue;
        for (qint8 r = index.first[RowIndex::key(c, data[i + 1])]; r >= 0; r = index.next[size_t(r)]) {
            const RowSet bit = RowSet(1) << r;
            if (!(wanted & bit) || (found & bit))
                continue;
            const QStringView phrase = kRows[size_t(r)].english;
            const qsizetype start = i - index.capitalAt[size_t(r)];
            if (start >= 0 && phrase.size() <= size - start && QStringView(data + start, phrase.size()) == phrase) {
                found |= bit;
                if (found == wanted)
                    return found;
            }
        }
    }
    return found;
}

RowSet rowsFrom(std::size_t first, std::size_t end)
{
    const RowSet upToEnd = end >= 64 ? ~RowSet(0) : (RowSet(1) << end) - 1;
    return upToEnd & ~((RowSet(1) << first) - 1);
}

// Where `phrase` next occurs in `text` from `from` on, or -1: a plain search,
// quicker than a general one on lines as short as a log's.
qsizetype findPhrase(QStringView text, qsizetype from, QStringView phrase)
{
    const char16_t* data = text.utf16();
    const char16_t* wanted = phrase.utf16();
    const qsizetype length = phrase.size();
    for (qsizetype i = from, last = text.size() - length; i <= last; ++i)
        if (data[i] == wanted[0] && std::equal(wanted + 1, wanted + length, data + i + 1))
            return i;
    return -1;
}

// Replaces every occurrence of `from`, left to right and not overlapping, as
// QString::replace does; answers whether anything was replaced. A replacement
// no longer than what it replaces is made in place.
bool replaceAll(QString& text, QStringView from, QStringView to)
{
    qsizetype found = findPhrase(text, 0, from);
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
            found = findPhrase(text, read, from);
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
        found = findPhrase(text, copied, from);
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

namespace {

// Rows [first, end) applied in order. Only rows that occur change the text, so
// the rows that occur are found in one pass, and after a replacement again
// among the rows it can bring about.
QString applyRows(QString text, std::size_t first, std::size_t end)
{
    const RowIndex& index = rowIndex();
    RowSet occurring = rowsOccurring(text, rowsFrom(first, end));
    while (occurring) {
        const std::size_t r = std::size_t(std::countr_zero(occurring));
        occurring &= occurring - 1;
        // A row found before may have been undone by a replacement since:
        // then nothing is replaced.
        if (!replaceAll(text, kRows[r].english, kRows[r].chinese))
            continue;
        const RowSet made = index.canMake[r] & rowsFrom(r + 1, end) & ~occurring;
        if (made)
            occurring |= rowsOccurring(text, made);
    }
    return text;
}

} // namespace

QString TranslateFirstRow(QString text)
{
    return applyRows(std::move(text), 0, 1);
}

QString TranslateRemainingRows(QString text)
{
    return applyRows(std::move(text), 1, kConsoleTranslationCount);
}

QString TranslateConsoleText(QString text)
{
    return applyRows(std::move(text), 0, kConsoleTranslationCount);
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
