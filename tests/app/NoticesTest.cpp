// The dashboard's notice line, tip and slogan, through the real window against
// a local notice service.
#include "app/Notices.h"

#include "support/NestedJson.h"
#include "support/WebWindowFixture.h"

#include "gui/widgets/PictureBox.h"
#include "gui/widgets/TabControl.h"
#include "web/NoticeList.h"
#include "web/TipsAndSlogans.h"

#include <QDateTime>
#include <QLabel>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Runs the dashboard in the real window: a test sets a reply with reply(), opens the window with
// start(), waits until the ask is over, and then reads caption, target and geometry from the
// widgets. Replies are put together as raw JSON text by notice() and noticeList(), so that values
// of the wrong type can be sent too, and expiry times are counted from the present.
// returnToDashboard() stands for a user's visit, on which a notice and a slogan are shown anew
// and, if no usable reply is kept, the service is asked again. The server's request count tells an
// ask from the use of the kept reply.
class NoticesTest : public WebWindowFixture {
protected:
    gui::Hyperlink* line() const { return (*form)[forms::kNoticeLine]; }

    // Leaves the dashboard and comes back, as the user does.
    void returnToDashboard()
    {
        gui::TabControl* tabs = (*form)[forms::kMainTabs];
        tabs->setCurrentIndex(1);
        Q_EMIT tabs->pageChosen(1);
        tabs->setCurrentIndex(0);
        Q_EMIT tabs->pageChosen(0);
    }

    // The expiry goes in without quotes, so the caller settles its JSON type: 5 gives "exptime":5,
    // while a value with its own quotes gives a string. Text and url are not escaped and must hold
    // no quote or backslash.
    static QByteArray notice(const char* text, const char* url, const QByteArray& exptime)
    {
        QByteArray entry = R"({"text":")" + QByteArray(text) + R"(","url":")" + url + '"';
        // Null and not just empty: QByteArray() leaves the field out, while an empty but non-null
        // value would write a key without a value and break the JSON.
        if (!exptime.isNull())
            entry += R"(,"exptime":)" + exptime;
        return entry + '}';
    }

    static QByteArray noticeList(const QList<QByteArray>& entries)
    {
        QByteArray body = R"({"textlist":[)";
        for (qsizetype i = 0; i < entries.size(); ++i)
            body += (i ? "," : "") + entries[i];
        return body + "]}";
    }

    static QByteArray inSeconds(qint64 seconds)
    {
        // Taken when the reply is built, not when it is read, so offsets need a margin wider than
        // the test's running time.
        return QByteArray::number(QDateTime::currentSecsSinceEpoch() + seconds);
    }

    void expectEmptyCaption()
    {
        EXPECT_EQ(line()->caption(), kEmptyNoticeCaption);
        EXPECT_EQ(line()->target(), EmptyNoticeLink());
    }
};

TEST_F(NoticesTest, OnlyNoticesThatHaveNotExpiredAreShown)
{
    reply(kNoticeListPath, noticeList({
        notice("past", "https://a.example/past", inSeconds(-60)),
        notice("future", "https://a.example/future", inSeconds(3600)),
        notice("numeric text", "https://a.example/text", '"' + inSeconds(3600) + '"'),
        notice("missing", "https://a.example/missing", QByteArray()),
        notice("not a number", "https://a.example/nan", R"("soon")"),
        notice("bad link", "javascript:alert(1)", inSeconds(3600)),
    }));
    start();
    ASSERT_TRUE(waitFor([&] { return line()->caption() != kEmptyNoticeCaption; }));

    // Three of the six entries remain: "past" has run out, "missing" has no expiry and "soon" is
    // no number. A number written as a JSON string counts. The javascript: entry keeps its text
    // but gets an empty target.
    const QHash<QString, QString> current = {
        {u"future"_s, u"https://a.example/future"_s},
        {u"numeric text"_s, u"https://a.example/text"_s},
        {u"bad link"_s, QString()},
    };
    QSet<QString> seen;
    // All three must turn up within the 60 visits. With an equal chance for each, a given one
    // would be missed with a chance of (2/3)^60, about 3 in 10^11.
    for (int i = 0; i < 60; ++i) {
        returnToDashboard();
        // Has to stop the test here: value() gives an empty string for an unknown caption, which
        // would pass for the target of "bad link".
        ASSERT_TRUE(current.contains(line()->caption())) << line()->caption().toStdString();
        EXPECT_EQ(line()->target(), current.value(line()->caption()));
        seen.insert(line()->caption());
    }
    EXPECT_EQ(seen.size(), current.size());
    // The reply is kept: neither the start-up's second ask nor the returns asked again.
    EXPECT_EQ(services.requestCount(kNoticeListPath), 1);
}

TEST_F(NoticesTest, TheLineIsAsWideAsItsCaptionAndCentredInTheWindow)
{
    const auto expectCentred = [&] {
        const int width = line()->fontMetrics().horizontalAdvance(line()->caption());
        EXPECT_EQ(line()->width(), width);
        // A caption 200 pixels wide starts at (860 - 200) / 2 - 12 = 318; at 201 the integer
        // division gives 317.
        EXPECT_EQ(line()->x(), (860 - width) / 2 - 12);
    };
    reply(kNoticeListPath, noticeList({notice("一条很长的公告 with some words", "https://a.example/", inSeconds(3600))}));
    start();
    ASSERT_TRUE(waitFor([&] { return line()->caption() != kEmptyNoticeCaption; }));
    EXPECT_EQ(line()->caption(), u"一条很长的公告 with some words"_s);
    expectCentred();

    // Without the list the line falls back to the empty caption, and its width and place must
    // follow the new text.
    Web()->notices.reset();
    ShowNoticeLine();
    ASSERT_EQ(line()->caption(), kEmptyNoticeCaption);
    expectCentred();
}

TEST_F(NoticesTest, AFailedAskShowsTheEmptyCaptionAndTheNextVisitAsksAgain)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        LocalHttpServer::Shape shape;
        bool kept;  // a usable reply: the next visit does not ask again
    };
    // Sent with the 404 and the 500 as well, so that only the status can be the reason for turning
    // the reply down.
    const QByteArray good = noticeList({notice("x", "https://a.example/", inSeconds(3600))});
    const Case cases[] = {
        {"not found", 404, good, LocalHttpServer::Shape::Normal, false},
        {"server error", 500, good, LocalHttpServer::Shape::Normal, false},
        {"not JSON", 200, "<html>busy</html>", LocalHttpServer::Shape::Normal, false},
        {"cut short", 200, good, LocalHttpServer::Shape::Truncated, false},
        {"nested a hundred thousand levels deep", 200,
         R"({"textlist":[{"text":)" + NestedJsonArrays(100000) + R"(,"url":"https://a/","exptime":99999999999}]})",
         LocalHttpServer::Shape::Normal, false},
        {"no current notice", 200, noticeList({notice("x", "https://a.example/", inSeconds(-1))}),
         LocalHttpServer::Shape::Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kNoticeListPath, c.body, c.status, c.shape);
        // The server's count runs on through the cases, so each one measures from where it began.
        const int before = services.requestCount(kNoticeListPath);
        start();
        ASSERT_TRUE(waitFor([&] {
            // Both halves are needed: the count rises before the reply has been handled, and the
            // client is also idle before the ask has begun.
            return services.requestCount(kNoticeListPath) == before + 1 && !Web()->client.isBusy(RequestKind::Notices);
        }));
        expectEmptyCaption();
        returnToDashboard();
        ASSERT_TRUE(waitFor([&] {
            return services.requestCount(kNoticeListPath) == before + (c.kept ? 1 : 2)
                && !Web()->client.isBusy(RequestKind::Notices);
        }));
        expectEmptyCaption();
        EXPECT_EQ(Web()->notices.hasReply(), c.kept);
        // Clears the window and the global state, so that a reply kept by one case cannot answer
        // for the next.
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(NoticesTest, AnUnansweredAskNeitherHoldsTheWindowNorIsRepeated)
{
    webTimeoutMs = 1000;
    start();
    EXPECT_TRUE(form->window()->isVisible());
    expectEmptyCaption();
    returnToDashboard();
    ASSERT_TRUE(waitFor([&] { return services.requestCount(kNoticeListPath) >= 1; }));
    EXPECT_EQ(services.requestCount(kNoticeListPath), 1);
    // Once the ask has timed out, the next visit asks again.
    ASSERT_TRUE(waitFor([&] { return !Web()->client.isBusy(RequestKind::Notices); }));
    returnToDashboard();
    EXPECT_TRUE(waitFor([&] { return services.requestCount(kNoticeListPath) == 2; }));
    expectEmptyCaption();
}

TEST_F(NoticesTest, NoNetworkShowsTheEmptyCaption)
{
    refuseConnections();
    start();
    ASSERT_TRUE(waitFor([&] { return !Web()->client.isBusy(RequestKind::Notices); }));
    expectEmptyCaption();
}

TEST_F(NoticesTest, EveryTipCanShowWithItsLinkPointerAndPlace)
{
    start();
    gui::Hyperlink* tip = (*form)[forms::kTipLine];
    const int background = (*form)[forms::kTipBackground]->width();
    QSet<QString> seen;
    for (int i = 0; i < 200 && seen.size() < Tips().size(); ++i) {
        RotateTips();
        const auto it = std::find_if(Tips().begin(), Tips().end(), [&](const Tip& t) { return t.caption == tip->caption(); });
        ASSERT_NE(it, Tips().end()) << tip->caption().toStdString();
        EXPECT_EQ(tip->target(), it->link);
        EXPECT_EQ(tip->cursor().shape(), it->link.isEmpty() ? Qt::WhatsThisCursor : Qt::PointingHandCursor);
        EXPECT_EQ(tip->width(), TipLineWidth(tip->fontMetrics(), it->caption));
        EXPECT_EQ(tip->x(), (background - tip->width()) / 2);
        seen.insert(it->caption);
    }
    EXPECT_EQ(seen.size(), Tips().size());
}

TEST_F(NoticesTest, EveryReturnToTheDashboardShowsASlogan)
{
    start();
    QLabel* slogan = (*form)[forms::kSloganLabel];
    const QStringList slogans = SloganLines();
    QSet<QString> seen;
    for (int i = 0; i < 300 && seen.size() < slogans.size(); ++i) {
        // Emptied first, so that a slogan left from the last visit cannot pass for a new one.
        slogan->clear();
        returnToDashboard();
        ASSERT_TRUE(slogans.contains(slogan->text())) << slogan->text().toStdString();
        seen.insert(slogan->text());
    }
    // A fixed number, and not slogans.size(), so that a line lost from the list is noticed; it has
    // to change along with the list. The set counts distinct lines, so a repeated one adds
    // nothing.
    EXPECT_EQ(seen.size(), 18);
}

} // namespace
