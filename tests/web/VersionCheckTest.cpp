/*
 * Runs VersionCheck against a local HTTP server and feeds its record to DecideUpdate, which covers
 * the path from the reply to what the user is shown. A check is started with the local version,
 * emits finished once and then holds a record, or none if the reply was unusable.
 */
#include "web/VersionCheck.h"
#include "web/VersionData.h"

#include "web/support/WebServiceFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Shape = LocalHttpServer::Shape;

namespace {

const QByteArray kPath = "/service-software/minecraft/qxrp/version.json";

// The empty "fix" list is there on purpose: its heading must not appear in the log texts expected
// below.
QByteArray VersionReply(const QByteArray& version)
{
    return R"({"data":{"version":")" + version + R"(","slogan":"s"},"verify":{"md5":"m"},)"
        R"("updatelog":{"add":["a"],"fix":[],"improved":["i"]}})";
}

class VersionCheckTest : public WebServiceFixture {
protected:
    // The spy connects to the check in its own initializer, so the check has to be declared first.
    VersionCheck check{client};
    QSignalSpy finished{&check, &VersionCheck::finished};

    UpdateDecision run()
    {
        // Drops the signals of earlier runs, so that what is recorded belongs to this one. EXPECT
        // is used because ASSERT cannot be used in a function that returns a value.
        finished.clear();
        EXPECT_TRUE(check.start(u"1.1.2.1004"_s));
        EXPECT_TRUE(waitForSignal(finished));
        return DecideUpdate(check.record(), u"steve"_s);
    }
};

} // namespace

TEST_F(VersionCheckTest, TheThreeOutcomesFromTheService)
{
    server.setReply(kPath, {200, VersionReply("1.1.2.1005")});
    UpdateDecision d = run();
    EXPECT_EQ(d.outcome, UpdateOutcome::NewVersion);
    EXPECT_EQ(d.balloonTitle, u"有新版本 1.1.2.1005"_s);
    ASSERT_TRUE(check.record().has_value());
    EXPECT_EQ(check.record()->LocalVersion, u"1.1.2.1004"_s);
    EXPECT_EQ(check.record()->UpdateLog, u"[更新]\\na\\n[优化]\\ni\\n"_s);
    EXPECT_EQ(UpdateGreetingText(*check.record()),
              u"感谢您选择 Quillorn我的世界Velmoor 本地版本:1.1.2.1004 最新版本:1.1.2.1005\r\n"
              u"[更新]\r\na\r\n[优化]\r\ni\r\n[校验]\r\nMD5:m\r\n\r\ns"_s);

    // A compressed reply is fine here, whereas a download refuses one.
    server.setReply(kPath, {200, VersionReply("1.1.2.1004"), Shape::Deflated});
    d = run();
    EXPECT_EQ(d.outcome, UpdateOutcome::UpToDate);
    EXPECT_EQ(d.balloonTitle, u"你好 steve"_s);

    const LocalHttpServer::Reply failures[] = {
        {404, VersionReply("1.1.2.1005")},
        {500, VersionReply("1.1.2.1005")},
        {200, VersionReply("1.1.2.1005"), Shape::Truncated},
        {200, "<html>error</html>", Shape::Normal, "text/html"},
        {200, VersionReply("")},
    };
    for (const LocalHttpServer::Reply& failure : failures) {
        server.setReply(kPath, failure);
        d = run();
        EXPECT_EQ(d.outcome, UpdateOutcome::Failed) << failure.status;
        // The run before the loop left a record, so this also shows that a failure clears it.
        EXPECT_FALSE(check.record().has_value());
        EXPECT_EQ(d.versionLabelCaption, u"链接Quillorn中枢矩阵失败"_s);
    }
    // One request for the new version, one for the equal version and five failures make 7, so
    // nothing was retried.
    EXPECT_EQ(server.requestCount(kPath), 7);
}

TEST_F(VersionCheckTest, ACheckIsNotStartedTwice)
{
    client.setTimeout(300);
    // The server takes the request and never answers, which keeps the first check running until
    // the time-out ends it.
    server.setReply(kPath, {200, {}, Shape::Silent});
    EXPECT_TRUE(check.start(u"1.1.2.1004"_s));
    EXPECT_FALSE(check.start(u"1.1.2.1004"_s));
    ASSERT_TRUE(waitForSignal(finished));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(check.record().has_value());
    EXPECT_EQ(server.requestCount(kPath), 1);
}
