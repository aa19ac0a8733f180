/*
 * Pins the texts of the update window: the progress line, the heading and the messages for failed
 * downloads. FormatUpdateProgress gets the total and the bytes done and returns bar position,
 * marquee flag and text together.
 */
#include "web/UpdateTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UpdateTextsTest, ProgressShowsPercentAndKilobytes)
{
    struct Case {
        qint64 total;
        qint64 done;
        int position;
        bool marquee;
        QString text;
    };
    // With 2000 of 3000 bytes the share is 66.67 percent, so the bar stands at 66 while the text
    // says 67. A kilobyte is 1024 bytes: 2000 bytes are 1.953 and show as 1.95KB, and 12800 show
    // as 12.5KB because trailing zeros are dropped. A total of 0 must not be divided by, and it
    // selects the running bar.
    const Case cases[] = {
        // a 25,600-byte file in blocks of 10,240, 10,240 and 5,120
        {25600, 10240, 40, false, u"正在下载更新...40% (10KB/25KB)"_s},
        {25600, 20480, 80, false, u"正在下载更新...80% (20KB/25KB)"_s},
        {25600, 25600, 100, false, u"正在下载更新...100% (25KB/25KB)"_s},
        // the bar truncates, the text rounds; kilobytes to two decimals
        {3000, 1000, 33, false, u"正在下载更新...33% (0.98KB/2.93KB)"_s},
        {3000, 2000, 66, false, u"正在下载更新...67% (1.95KB/2.93KB)"_s},
        {3000, 0, 0, false, u"正在下载更新...0% (0KB/2.93KB)"_s},
        // no length from the server: the bytes so far and a running bar
        {0, 12800, 0, true, u"正在下载更新...(12.5KB)"_s},
        {0, 0, 0, true, u"正在下载更新...(0KB)"_s},
    };
    for (const Case& c : cases) {
        const UpdateProgressView view = FormatUpdateProgress(c.total, c.done);
        EXPECT_EQ(view.position, c.position) << c.total << " " << c.done;
        EXPECT_EQ(view.marquee, c.marquee) << c.total << " " << c.done;
        EXPECT_EQ(view.text, c.text) << c.total << " " << c.done;
    }
}

TEST(UpdateTextsTest, WindowAndMessageTexts)
{
    EXPECT_EQ(UpdateHeadingText(u"1.1.3.1000"_s), u"正在更新 版本:1.1.3.1000"_s);
    // Two different digests show that the official one is printed first and the downloaded one
    // second.
    const UpdateMessage mismatch = Md5MismatchMessage(u"aaa"_s, u"bbb"_s);
    EXPECT_EQ(mismatch.title, u"文件效验失败"_s);
    EXPECT_EQ(mismatch.text, u"文件效验失败MD5不匹配!\r\n点击 [确定] 前往Quillorn社区下载最新版本!\r\n\r\n"
                             u"官方文件MD5:aaa\r\n下载文件MD5:bbb"_s);
    EXPECT_EQ(mismatch.icon, kMessageIconWarning);
    EXPECT_EQ(OpenAddressFailedMessage(), (UpdateMessage{u"无法打开该URL，下载失败"_s, u"错误"_s, 48}));
    EXPECT_EQ(FileFailedMessage(), (UpdateMessage{u"无法正常下载文件，请稍后再试"_s, {}, 48}));
    EXPECT_EQ(ReadFailedMessage(), (UpdateMessage{u"读文件出错!"_s, {}, 0}));
    EXPECT_EQ(InternetErrorMessage(), (UpdateMessage{u"Internet连接错误!"_s, {}, 0}));
}
