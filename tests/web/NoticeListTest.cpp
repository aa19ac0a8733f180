/*
 * Checks how a notice reply is parsed, how one notice is picked for display and where its line is
 * placed, without any network. Parsing takes the current time as an argument, so the expiry cases
 * don't depend on the clock. A body that can't be read as JSON gives no reply at all, while
 * readable JSON with unusable parts gives a reply without them. The pick takes its random
 * generator from the caller, which makes it repeatable.
 */
#include "web/NoticeList.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kNow = 1700000000;

// Inserts exptime as raw JSON, so a case can pass a number, a quoted string or the word null. A
// null QByteArray leaves the member out altogether.
QByteArray NoticeJson(const QByteArray& exptime)
{
    return R"({"textlist":[{"text":"notice","url":"https://www.quillorn.example/n")"
        + (exptime.isNull() ? QByteArray() : R"(,"exptime":)" + exptime) + "}]}";
}

} // namespace

TEST(NoticeListTest, ANoticeIsCurrentWhileNowIsBeforeItsExpiry)
{
    struct Case {
        const char* name;
        QByteArray exptime;  // null: the member is missing
        bool current;
    };
    // The comparison is strict: with now at 1700000000, an expiry of 1700000001 is current and
    // 1700000000 is not. An expiry that can't be read as a number counts as expired.
    const Case cases[] = {
        {"future number", "1700000001", true},
        {"now", "1700000000", false},
        {"past number", "1600000000", false},
        {"future numeric string", R"("1800000000")", true},
        {"past numeric string", R"("1600000000")", false},
        {"numeric string with spaces", R"(" 1800000000 ")", true},
        {"non-numeric string", R"("tomorrow")", false},
        {"empty string", R"("")", false},
        {"null", "null", false},
        {"missing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const std::optional<NoticeReply> reply = ParseNoticeReply(NoticeJson(c.exptime), kNow);
        ASSERT_TRUE(reply.has_value()) << c.name;
        EXPECT_EQ(reply->current.size(), c.current ? 1 : 0) << c.name;
    }
}

TEST(NoticeListTest, ReadsTextsAndLinksAndDropsLinksThatAreNoWebAddress)
{
    // The literal needs its own delimiter: the text holds a closing bracket followed by a quote,
    // after alert(1), which would end a plain raw string.
    const QByteArray body = R"json({"textlist":[
        {"text":"欢迎","url":"https://www.quillorn.example/a","exptime":1800000000},
        {"text":"old","url":"https://www.quillorn.example/b","exptime":1},
        {"text":"本地","url":"file:///etc/passwd","exptime":1800000000},
        {"text":"脚本","url":"javascript:alert(1)","exptime":"1800000000"}]})json";
    const std::optional<NoticeReply> reply = ParseNoticeReply(body, kNow);
    ASSERT_TRUE(reply.has_value());
    // Only the expired entry is gone. The file: and javascript: entries keep their text and lose
    // just the link.
    ASSERT_EQ(reply->current.size(), 3);
    EXPECT_EQ(reply->current[0].text, u"欢迎"_s);
    EXPECT_EQ(reply->current[0].url, u"https://www.quillorn.example/a"_s);
    EXPECT_EQ(reply->current[1].text, u"本地"_s);
    EXPECT_EQ(reply->current[1].url, QString());
    EXPECT_EQ(reply->current[2].url, QString());
    EXPECT_FALSE(reply->top.has_value());
}

TEST(NoticeListTest, TheTopEntryIsReadWhenPresentAndCurrent)
{
    // value() throws if the body gives no reply, so each call also requires that the JSON itself
    // was accepted.
    const auto top = [](const QByteArray& body) { return ParseNoticeReply(body, kNow).value().top; };
    const std::optional<Notice> current =
        top(R"({"top":{"text":"top","url":"https://www.quillorn.example/t","exptime":1800000000}})");
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->text, u"top"_s);
    EXPECT_EQ(current->url, u"https://www.quillorn.example/t"_s);
    EXPECT_FALSE(top(R"({"top":{"text":"top","exptime":1}})").has_value());
    EXPECT_FALSE(top(R"({"top":{}})").has_value());
    EXPECT_FALSE(top(R"({"top":"nothing"})").has_value());
    EXPECT_FALSE(top(R"({"textlist":[]})").has_value());
}

TEST(NoticeListTest, AReplyThatIsNoJsonGivesNothing)
{
    EXPECT_FALSE(ParseNoticeReply("", kNow).has_value());
    EXPECT_FALSE(ParseNoticeReply("<html><body>502 Bad Gateway</body></html>", kNow).has_value());
    EXPECT_FALSE(ParseNoticeReply(R"({"textlist":[)", kNow).has_value());
    // Nested far deeper than any reply: refused whole, never read.
    const QByteArray deep = NestedJsonArrays(100000);
    // The expiry lies far beyond kNow, so it can't be the reason for the refusal. A missing reply,
    // instead of an empty list, shows that the body was rejected as a whole.
    EXPECT_FALSE(
        ParseNoticeReply(R"({"textlist":[{"text":)" + deep + R"(,"url":"https://a/","exptime":99999999999}]})", kNow)
            .has_value());
    EXPECT_FALSE(
        ParseNoticeReply(R"({"top":{"text":"t","url":)" + deep + R"(,"exptime":99999999999}})", kNow).has_value());
    // A member of the wrong type is no parse failure: the reply exists and its list is empty.
    const std::optional<NoticeReply> odd = ParseNoticeReply(R"({"textlist":"none"})", kNow);
    ASSERT_TRUE(odd.has_value());
    EXPECT_TRUE(odd->current.isEmpty());
}

TEST(NoticeListTest, UnixTimestampForms)
{
    // The 7 milliseconds must appear as 007 in the long form; joined on without zeros they would
    // give a number two digits short.
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20, 7), QTimeZone::utc());
    EXPECT_EQ(ToUnixTimestamp(moment), u"1700000000007"_s);
    EXPECT_EQ(ToUnixTimestamp(moment, true), u"1700000000"_s);
    // The same instant read in another zone is the same Unix time.
    EXPECT_EQ(ToUnixTimestamp(moment.toTimeZone(QTimeZone("Asia/Shanghai")), true), u"1700000000"_s);
    // One day and 450 ms after the epoch gives 86400450, only eight digits. The last flag pads
    // with zeros on the left, to 13 digits for milliseconds and 10 for seconds.
    const QDateTime early(QDate(1970, 1, 2), QTime(0, 0, 0, 450), QTimeZone::utc());
    EXPECT_EQ(ToUnixTimestamp(early), u"86400450"_s);
    EXPECT_EQ(ToUnixTimestamp(early, false, true), u"0000086400450"_s);
    EXPECT_EQ(ToUnixTimestamp(early, true, true), u"0000086400"_s);
    EXPECT_EQ(ToUnixTimestamp(early, true), u"86400"_s);

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // An invalid date-time stands for the present moment; the check allows five seconds for a slow
    // run.
    const qint64 now = ToUnixTimestamp({}, true).toLongLong();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
}

TEST(NoticeListTest, ThePickIsOneOfTheNoticesOrTheEmptyCaption)
{
    // The fixed seed gives the same sequence of picks in each run, so the test can't fail by
    // chance.
    QRandomGenerator random(7);
    const NoticeLine empty = ChooseNoticeLine({}, random);
    EXPECT_EQ(empty.caption, u"这里的广告位空空如也,客官不来看看吗?"_s);
    EXPECT_EQ(empty.link, u"https://www.quillorn.example/p/2"_s);

    const QList<Notice> notices = {{u"a"_s, u"https://x.example/a"_s},
                                   {u"b"_s, u"https://x.example/b"_s},
                                   {u"c"_s, QString()}};
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const NoticeLine line = ChooseNoticeLine(notices, random);
        // Finds the notice by its caption, to prove that caption and link come from the same entry
        // and not from two separate picks.
        const auto found = std::find_if(notices.begin(), notices.end(),
                                        [&](const Notice& n) { return n.text == line.caption; });
        ASSERT_NE(found, notices.end());
        EXPECT_EQ(found->url, line.link);
        seen.insert(line.caption);
    }
    // The entry without a link was picked as well: a missing link doesn't exclude a notice.
    EXPECT_EQ(seen.size(), 3);
}

TEST(NoticeListTest, TheNoticeLineIsCentredLeftOfTheMiddle)
{
    // The values fit half the free width, rounded down, less 12: (860 - 300) / 2 - 12 = 268, and
    // 559 / 2 = 279 gives 267. A line wider than the window gets a negative left edge, (100 - 300)
    // / 2 - 12 = -112, and is not held at 0.
    EXPECT_EQ(NoticeLineLeft(860, 300), 268);
    EXPECT_EQ(NoticeLineLeft(860, 301), 267);
    EXPECT_EQ(NoticeLineLeft(100, 300), -112);
}
