// The update check at start-up: the record published whole, the console
// greeting, the balloon and the dashboard for each outcome, and the log box.
#include "app/UpdateCheck.h"

#include "support/HeldQuestion.h"
#include "support/NestedJson.h"
#include "support/WebWindowFixture.h"

#include "desktop/LogonUserName.h"
#include "gui/ShownText.h"
#include "gui/widgets/PictureButton.h"
#include "web/MakerAddresses.h"
#include "web/UpdateInfo.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kMd5 = "0123456789abcdef0123456789abcdef";

QByteArray versionReply(const QByteArray& version, const QByteArray& logs = R"("add":["a1","a2"],"fix":["f1"],"improved":["i1"],"other":["o1"])")
{
    return R"({"data":{"version":")" + version
        + R"(","download":"https://dl.quillorn.example/new","release":"https://www.quillorn.example/r",)"
          R"("name":"Velmoor","icon":"i","slogan":"Have fun!","softwarelist":"s","forced":false},)"
          R"("verify":{"md5":")" + QByteArray(kMd5) + R"("},"updatelog":{)" + logs + "}}";
}

class UpdateCheckTest : public WebWindowFixture {
protected:
    struct Dashboard {
        bool link;
        bool logButton;
        bool versionLabel;
        QString versionCaption; // whole, whether or not it is cut to fit
    };

    Dashboard dashboard() const
    {
        return {(*form)[forms::kUpdateLink]->isVisibleTo(form->window()),
                (*form)[forms::kUpdateLogButton]->isVisibleTo(form->window()),
                (*form)[forms::kVersionTileLabel]->isVisibleTo(form->window()),
                gui::wholeText((*form)[forms::kVersionTileLabel])};
    }

    // Starts the window and waits for the check's balloon.
    void checkAnswered()
    {
        start();
        ASSERT_TRUE(waitForBalloons(1));
        ASSERT_TRUE(waitFor([] { return !Web()->client.isBusy(RequestKind::Version); }));
    }

    QString officialVersion() const { return form->label(u"透明标签_关于_官方版本"_s)->text(); }
};

TEST_F(UpdateCheckTest, TheServiceVersionDecidesBetweenWelcomeAndNewVersion)
{
    struct Case {
        QByteArray version;
        bool isNew;
    };
    const Case cases[] = {{"1.1.2.1004", false}, {"1.1.2.1003", true}, {"1.1.2.1005", true}, {"1.1.2.1004 ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        reply(kVersionPath, versionReply(c.version));
        checkAnswered();
        ASSERT_EQ(balloons().size(), 1);
        const TrayIcon::Balloon& b = balloons().first();
        const QString version = QString::fromUtf8(c.version);
        EXPECT_EQ(b.kind, 0);
        const Dashboard d = dashboard();
        if (c.isNew) {
            EXPECT_EQ(b.title, u"有新版本 "_s + version);
            EXPECT_EQ(b.text, u"Quillorn我的世界Velmoor"_s);
            EXPECT_TRUE(d.link);
            EXPECT_TRUE(d.logButton);
            EXPECT_FALSE(d.versionLabel);
            EXPECT_EQ(officialVersion(), u"获取中..."_s);
        } else {
            EXPECT_EQ(b.title, u"你好 "_s + GetLogonUserName());
            EXPECT_EQ(b.text, u"欢迎使用Quillorn我的世界Velmoor"_s);
            EXPECT_FALSE(d.link);
            EXPECT_FALSE(d.logButton);
            EXPECT_TRUE(d.versionLabel);
            EXPECT_EQ(d.versionCaption, u"暂无更新"_s);
            EXPECT_EQ(officialVersion(), version);
        }
        // The whole record is there for the About page and the self-update.
        EXPECT_EQ(UpdateInfo().LocalVersion, u"1.1.2.1004"_s);
        EXPECT_EQ(UpdateInfo().LatestVersion, version);
        EXPECT_EQ(UpdateInfo().Md5, QString::fromLatin1(kMd5));
        EXPECT_EQ(UpdateInfo().DownloadUrl, u"https://dl.quillorn.example/new"_s);
        EXPECT_EQ(UpdateInfo().Forced, u"false"_s);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
    EXPECT_EQ(services.requestCount(kVersionPath), 4);
}

TEST_F(UpdateCheckTest, NoUsableReplyShowsTheFailureAndKeepsOnlyTheOwnVersion)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        LocalHttpServer::Shape shape;
    };
    const QByteArray good = versionReply("1.1.3");
    const Case cases[] = {
        {"not found", 404, good, LocalHttpServer::Shape::Normal},
        {"server error", 500, good, LocalHttpServer::Shape::Normal},
        {"not JSON", 200, "<html>down for maintenance</html>", LocalHttpServer::Shape::Normal},
        {"empty version", 200, versionReply(""), LocalHttpServer::Shape::Normal},
        {"no version", 200, R"({"data":{"name":"x"}})", LocalHttpServer::Shape::Normal},
        {"cut short", 200, good, LocalHttpServer::Shape::Truncated},
        {"empty body", 200, "", LocalHttpServer::Shape::Normal},
        {"version nested a hundred thousand levels deep", 200,
         versionReply("1.1.3").replace(R"("1.1.3")", NestedJsonArrays(100000)), LocalHttpServer::Shape::Normal},
        {"update log nested a hundred thousand levels deep", 200,
         versionReply("1.1.3", R"("add":["a1",)" + NestedJsonArrays(100000) + "]"), LocalHttpServer::Shape::Normal},
    };
    const QString failure = u"无法与更新服务器通信,请尝试访问 "_s + QString::fromUtf8(maker::kSite) + u" 下载更新"_s;
    const auto expectFailure = [&] {
        ASSERT_EQ(balloons().size(), 1);
        EXPECT_EQ(balloons().first().title, u"错误"_s);
        EXPECT_EQ(balloons().first().text, failure);
        EXPECT_EQ(balloons().first().kind, 3);
        const Dashboard d = dashboard();
        EXPECT_FALSE(d.link);
        EXPECT_FALSE(d.logButton);
        EXPECT_TRUE(d.versionLabel);
        EXPECT_EQ(d.versionCaption, u"链接Quillorn中枢矩阵失败"_s);
        UpdateInfoRecord own;
        own.LocalVersion = u"1.1.2.1004"_s;
        EXPECT_EQ(UpdateInfo(), own);
        EXPECT_TRUE(console().isEmpty()) << console().toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kVersionPath, c.body, c.status, c.shape);
        checkAnswered();
        expectFailure();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
    {
        SCOPED_TRACE("no answer in time");
        webTimeoutMs = 300;
        reply(kVersionPath, good, 200, LocalHttpServer::Shape::Silent);
        checkAnswered();
        expectFailure();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
    {
        SCOPED_TRACE("no network");
        refuseConnections();
        checkAnswered();
        expectFailure();
    }
}

// The failure text is wider than its tile: it is cut visibly, and the tile's
// tool tip holds it whole.
TEST_F(UpdateCheckTest, TheFailureTextIsCutToItsTileWithTheWholeTextAsTip)
{
    refuseConnections();
    checkAnswered();
    const QLabel* label = (*form)[forms::kVersionTileLabel];
    const QString whole = u"链接Quillorn中枢矩阵失败"_s;
    ASSERT_GT(label->fontMetrics().horizontalAdvance(whole), label->width()) << "the text fits: nothing to show";
    EXPECT_TRUE(label->text().endsWith(u"…"_s)) << label->text().toStdString();
    EXPECT_TRUE(whole.startsWith(label->text().chopped(1))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->toolTip(), whole);
    EXPECT_EQ(gui::wholeText(label), whole);
}

TEST_F(UpdateCheckTest, TheConsoleGreetsWithBothVersionsTheLogTheChecksumAndTheSlogan)
{
    reply(kVersionPath, versionReply("1.1.3"));
    checkAnswered();
    EXPECT_EQ(console().toStdString(), (u"感谢您选择 Quillorn我的世界Velmoor 本地版本:1.1.2.1004 最新版本:1.1.3\n"
                         "[更新]\na1\na2\n[修复]\nf1\n[优化]\ni1\n[其他]\no1\n"
                         "[校验]\nMD5:0123456789abcdef0123456789abcdef\n\nHave fun!\n"_s).toStdString());
}

TEST_F(UpdateCheckTest, TheLogBoxShowsOnlyCategoriesWithLinesInTheirOrder)
{
    struct Case {
        const char* logs;
        QString log;
    };
    const Case cases[] = {
        {R"("add":["a1","a2"],"fix":["f1"],"improved":["i1"],"other":["o1"])",
         u"[更新]\r\na1\r\na2\r\n[修复]\r\nf1\r\n[优化]\r\ni1\r\n[其他]\r\no1\r\n"_s},
        {R"("add":[],"fix":["only fix"],"improved":[])", u"[修复]\r\nonly fix\r\n"_s},
        {R"("other":["第一行","第二行"])", u"[其他]\r\n第一行\r\n第二行\r\n"_s},
        {"", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logs);
        reply(kVersionPath, versionReply("1.1.3", c.logs));
        checkAnswered();
        messages.clear();
        answer = gui::MsgResult::Ok;
        click((*form)[forms::kUpdateLogButton]);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().title, u"更新信息"_s);
        EXPECT_EQ(messages.first().icon, gui::MsgIcon::Information);
        EXPECT_EQ(messages.first().buttons, gui::MsgButtons::Ok);
        EXPECT_EQ(messages.first().owner, form->window());
        EXPECT_EQ(messages.first().text, u"本地版本:1.1.2.1004\r\n最新版本:1.1.3\r\n\r\n"_s + c.log
                                             + u"[校验]\r\nMD5:0123456789abcdef0123456789abcdef\r\n\r\nHave fun!"_s);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// The update-log box stays open while a second check answers: the box shows
// the log it was opened with, and afterwards the dashboard and UpdateInfo()
// hold what the second check found; a second check that fails takes away
// nothing the first one offered.
TEST_F(UpdateCheckTest, ASecondCheckThatEndsWhileTheLogBoxIsOpenLeavesASoundDashboard)
{
    struct Case {
        const char* name;
        int status;
        QByteArray version;
        Dashboard after;
        QString latest; // UpdateInfo().LatestVersion afterwards
    };
    const Case cases[] = {
        {"another new version", 200, "1.1.4", {true, true, false, u"暂无更新"_s}, u"1.1.4"_s},
        {"our own version", 200, "1.1.2.1004", {false, false, true, u"暂无更新"_s}, u"1.1.2.1004"_s},
        {"no usable reply", 500, "1.1.4", {true, true, false, u"链接Quillorn中枢矩阵失败"_s}, u"1.1.3"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kVersionPath, versionReply("1.1.3"));
        checkAnswered();
        messages.clear();
        holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
            reply(kVersionPath, versionReply(c.version), c.status);
            CheckForUpdate();
            EXPECT_TRUE(waitForBalloons(2));
            return gui::MsgResult::Ok;
        });
        click((*form)[forms::kUpdateLogButton]);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().text.startsWith(u"本地版本:1.1.2.1004\r\n最新版本:1.1.3\r\n"_s))
            << messages.first().text.toStdString();
        ASSERT_EQ(balloons().size(), 2);
        EXPECT_EQ(balloons().last().kind, c.status == 200 ? 0 : 3);
        const Dashboard d = dashboard();
        EXPECT_EQ(d.link, c.after.link);
        EXPECT_EQ(d.logButton, c.after.logButton);
        EXPECT_EQ(d.versionLabel, c.after.versionLabel);
        EXPECT_EQ(d.versionCaption, c.after.versionCaption);
        EXPECT_EQ(UpdateInfo().LatestVersion, c.latest);
        if (c.after.logButton) {
            // The button shows what UpdateInfo() holds now.
            gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
                messages.append(r);
                return gui::MsgResult::Ok;
            });
            click((*form)[forms::kUpdateLogButton]);
            ASSERT_EQ(messages.size(), 2);
            EXPECT_TRUE(messages.last().text.startsWith(u"本地版本:1.1.2.1004\r\n最新版本:"_s + c.latest + u"\r\n"_s))
                << messages.last().text.toStdString();
        }
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

} // namespace
