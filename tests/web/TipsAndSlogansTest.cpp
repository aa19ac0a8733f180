/*
 * Pins the tip and slogan lists, the random choice from them and the pixel arithmetic that places
 * a tip line. The lists are compared entry by entry, since captions, links and cursors must stay
 * matched by index. The random choices are drawn many times from seeded generators, and the set of
 * results must cover the whole list.
 */
#include "web/TipsAndSlogans.h"

#include "web/MakerAddresses.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QSet>

using namespace Qt::StringLiterals;

TEST(TipsAndSlogansTest, TheSixTips)
{
    const QList<Tip>& tips = Tips();
    ASSERT_EQ(tips.size(), 6);
    const QString docs = QString::fromUtf8(maker::kDocsSite);
    EXPECT_EQ(tips[0].caption, u"Ostrel&Quillorn"_s);
    EXPECT_EQ(tips[1].caption, u"找不到服务端?不妨去本体设置里选择目录里的服务端(.jar)"_s);
    EXPECT_EQ(tips[2].caption, u"[点击打开] 遇到问题不如先看看官方帮助文档,这会起到作用"_s);
    EXPECT_EQ(tips[3].caption, u"开服器只是一个显示软件,请不要把服务端问题扔到开服器上"_s);
    EXPECT_EQ(tips[4].caption, u"25565是Minecraft服务端的默认端口可以不用输入"_s);
    EXPECT_EQ(tips[5].caption, u"[支持我们] 开发不易赞助支持Quillorn"_s);
    EXPECT_EQ(tips[2].link, docs);
    EXPECT_EQ(tips[5].link, docs + u"/donate"_s);
    for (int i = 0; i < tips.size(); ++i) {
        const bool link = i == 2 || i == 5;
        EXPECT_EQ(tips[i].link.isEmpty(), !link) << i;
        EXPECT_EQ(tips[i].pointerCode, link ? 14 : 5) << i;
        EXPECT_EQ(tips[i].cursor, link ? Qt::PointingHandCursor : Qt::WhatsThisCursor) << i;
    }
}

TEST(TipsAndSlogansTest, EveryTipCanComeUpAndRepeat)
{
    // The fixed seed repeats the same draws on each run, so the outcome does not depend on luck. A
    // tip equal to the one before it has to be allowed: a chooser that skips the last tip would
    // fail here.
    QRandomGenerator random(11);
    QSet<QString> seen;
    bool repeated = false;
    QString last;
    for (int i = 0; i < 300; ++i) {
        const QString caption = ChooseTip(random).caption;
        repeated = repeated || caption == last;
        last = caption;
        seen.insert(caption);
    }
    EXPECT_EQ(seen.size(), 6);
    EXPECT_TRUE(repeated);
}

TEST(TipsAndSlogansTest, EighteenSloganLinesInOneConstant)
{
    const QStringList lines = SloganLines();
    ASSERT_EQ(lines.size(), 18);
    // Separators stand between lines and not after the last, so 18 lines need 17 of them.
    EXPECT_EQ(kSlogans.count(u"\r\n"_s), 17);
    EXPECT_EQ(lines[0], u"你好中国!"_s);
    EXPECT_EQ(lines[4], u"20 GOTO 10!"_s);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.trimmed().isEmpty());
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
    }
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 18);

    QRandomGenerator random(3);
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString slogan = ChooseSlogan(random);
        EXPECT_TRUE(lines.contains(slogan));
        seen.insert(slogan);
    }
    EXPECT_EQ(seen.size(), 18);
}

TEST(TipsAndSlogansTest, TipLineWidthAddsThreePixelsPerGbkByte)
{
    const QFontMetrics metrics{QFont()};
    const QString latin = u"Ostrel&Quillorn"_s;
    // The caption has 15 characters of one GBK byte each, which adds 45 pixels to the measured
    // width.
    EXPECT_EQ(TipLineWidth(metrics, latin), metrics.horizontalAdvance(latin) + 3 * 15);
    const QString chinese = u"开发不易"_s;  // two bytes per character in GBK
    EXPECT_EQ(TipLineWidth(metrics, chinese), metrics.horizontalAdvance(chinese) + 3 * 8);
    // The line is centred with the fraction dropped: (500 - 301) / 2 is 99.5 and gives 99.
    EXPECT_EQ(TipLineLeft(500, 301), 99);
}
