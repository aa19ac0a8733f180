/*
 * Checks the texts prepared for the tray icon and its balloons. Tip, title and text are cut to
 * 127, 63 and 255 bytes, counted in GB encoding and not in UTF-16 units, and a character is kept
 * whole or dropped. The rest covers the balloon's timeout and the single line that stands in for
 * it in the status bar.
 */
#include "desktop/TrayTexts.h"

#include "core/TextEncoding.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString repeat(const QString& s, int n)
{
    return s.repeated(n);
}

TEST(TrayTexts, FieldsAreCutOnCharacterBoundaries)
{
    const QString a = u"a"_s;
    const QString zhong = u"中"_s;      // two GB bytes
    const QString smile = u"😀"_s;      // four GB bytes, two UTF-16 units
    struct Case {
        const char* what;
        std::function<QString(const QString&)> field;
        QString in;
        QString out;
    };
    // The title "ab" plus 31 Chinese characters takes 2 + 62 = 64 bytes, one too many, so a whole
    // character goes and 62 bytes remain. An all-Chinese tip ends at 63 characters, 126 bytes,
    // because the last byte cannot hold half of one. The emoji fits after 123 letters (127 bytes)
    // but not after 124.
    const Case cases[] = {
        {"tip of 127 ASCII bytes", TrayTipForDesktop, repeat(a, 127), repeat(a, 127)},
        {"tip of 128 ASCII bytes", TrayTipForDesktop, repeat(a, 128), repeat(a, 127)},
        {"title of 63 ASCII bytes", BalloonTitleForDesktop, repeat(a, 63), repeat(a, 63)},
        {"title of 64 ASCII bytes", BalloonTitleForDesktop, repeat(a, 64), repeat(a, 63)},
        {"text of 255 ASCII bytes", BalloonTextForDesktop, repeat(a, 255), repeat(a, 255)},
        {"text of 256 ASCII bytes", BalloonTextForDesktop, repeat(a, 256), repeat(a, 255)},
        {"Chinese title that fits exactly", BalloonTitleForDesktop, a + repeat(zhong, 31), a + repeat(zhong, 31)},
        {"Chinese title one byte over", BalloonTitleForDesktop, u"ab"_s + repeat(zhong, 31), u"ab"_s + repeat(zhong, 30)},
        {"Chinese character across the text limit", BalloonTextForDesktop, repeat(a, 254) + zhong + a, repeat(a, 254)},
        {"Chinese characters across the tip limit", TrayTipForDesktop, repeat(a, 126) + u"中文"_s, repeat(a, 126)},
        {"all-Chinese tip", TrayTipForDesktop, repeat(zhong, 70), repeat(zhong, 63)},
        {"four-byte character that fits", TrayTipForDesktop, repeat(a, 123) + smile, repeat(a, 123) + smile},
        {"four-byte character across the limit", TrayTipForDesktop, repeat(a, 124) + smile, repeat(a, 124)},
        {"empty", BalloonTextForDesktop, QString(), QString()},
        {"the program's tip", TrayTipForDesktop, TrayTipText(), TrayTipText()},
    };
    for (const Case& c : cases) {
        const QString cut = c.field(c.in);
        EXPECT_EQ(cut, c.out) << c.what;
        // Whatever was cut, the GB bytes are whole characters of the start.
        EXPECT_EQ(TextToWide(WideToText(cut, kCodePageGbk), kCodePageGbk), cut) << c.what;
    }
}

TEST(TrayTexts, CutToNoBytesIsEmpty)
{
    // A limit of 1 is too small for a two-byte character and a negative one counts as 0. With 3
    // bytes, one character fits and the spare byte stays unused.
    EXPECT_EQ(CutToGbBytes(u"中文"_s, 0), QString());
    EXPECT_EQ(CutToGbBytes(u"中文"_s, 1), QString());
    EXPECT_EQ(CutToGbBytes(u"中文"_s, -5), QString());
    EXPECT_EQ(CutToGbBytes(u"中文"_s, 3), u"中"_s);
}

TEST(TrayTexts, BalloonTimeOut)
{
    // Zero and negative requests get the default of 3000; any positive one here is kept, even 1,
    // so there is no lower bound.
    const std::pair<int, int> cases[] = {{0, 3000}, {1, 1}, {3000, 3000}, {10000, 10000}, {-1, 3000}};
    for (const auto& [requested, shown] : cases)
        EXPECT_EQ(BalloonTimeoutMs(requested), shown) << requested;
}

// Where the desktop shows no balloon, the status bar shows its title and text.
TEST(TrayTexts, BalloonAsAStatusLine)
{
    struct Case {
        QString title;
        QString text;
        QString line;
    };
    // The separator appears only when title and text are both present. Each line break becomes one
    // space, and "\r\n" counts as one break, not two.
    const Case cases[] = {
        {u"有新版本 1.1.3"_s, u"Quillorn我的世界Velmoor"_s, u"有新版本 1.1.3：Quillorn我的世界Velmoor"_s},
        {u"提示"_s, u"IP地址与端口已复制到剪贴板\r\nTips:25565是MC的默认端口可以不用加哦"_s,
         u"提示：IP地址与端口已复制到剪贴板 Tips:25565是MC的默认端口可以不用加哦"_s},
        {u"错误"_s, u"a\nb\rc"_s, u"错误：a b c"_s},
        {QString(), u"only text"_s, u"only text"_s},
        {u"only title"_s, QString(), u"only title"_s},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BalloonStatusText(c.title, c.text), c.line) << c.line.toStdString();
}

TEST(TrayTexts, TipHasThreeLines)
{
    EXPECT_EQ(TrayTipText(), u"Quillorn我的世界Velmoor\r\n左键单击显示软件\r\n右键单击打开菜单"_s);
}

} // namespace
