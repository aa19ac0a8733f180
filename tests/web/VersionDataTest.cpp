/*
 * Covers the step from the raw JSON reply to what the user sees. ParseVersionReply turns the bytes
 * and the local version into a record, or into nothing if the reply is unusable. The text
 * functions build the greeting and the log box from that record, and DecideUpdate picks one of
 * three outcomes from it. The tests need no network, as replies are written out as literals.
 */
#include "web/VersionData.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kLocal = u"1.1.2.1004"_s;

// Fills all the fields the parser reads, with a different value in each, so that two mixed-up
// fields would be noticed. "forced" is a JSON boolean here, not a string.
const QByteArray kFullReply = R"({
  "data": {"version": "1.1.3.1000", "download": "https://dl.quillorn.example/v.exe",
           "release": "https://www.quillorn.example/release", "name": "Velmoor",
           "icon": "https://www.quillorn.example/i.png", "slogan": "开服更简单",
           "softwarelist": "a,b", "forced": false},
  "verify": {"md5": "900150983cd24fb0d6963f7d28e17f72"},
  "updatelog": {"add": ["新增A", "新增B"], "fix": ["修复C"], "improved": ["优化D"], "other": ["其他E"]}
})";

} // namespace

TEST(VersionDataTest, AReplyFillsAllFifteenTexts)
{
    const std::optional<UpdateInfoRecord> info = ParseVersionReply(kFullReply, kLocal);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->LocalVersion, kLocal);
    EXPECT_EQ(info->LatestVersion, u"1.1.3.1000"_s);
    EXPECT_EQ(info->DownloadUrl, u"https://dl.quillorn.example/v.exe"_s);
    EXPECT_EQ(info->Md5, u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_EQ(info->ReleaseUrl, u"https://www.quillorn.example/release"_s);
    EXPECT_EQ(info->Name, u"Velmoor"_s);
    EXPECT_EQ(info->Icon, u"https://www.quillorn.example/i.png"_s);
    EXPECT_EQ(info->Slogan, u"开服更简单"_s);
    EXPECT_EQ(info->SoftwareList, u"a,b"_s);
    // The boolean is kept as the text "false", like the other fields of the record.
    EXPECT_EQ(info->Forced, u"false"_s);
    // The line breaks in a stored log are a backslash followed by the letter n, two characters
    // each. The heading and each entry end with such a pair.
    EXPECT_EQ(info->AddLog, u"[更新]\\n新增A\\n新增B\\n"_s);
    EXPECT_EQ(info->FixLog, u"[修复]\\n修复C\\n"_s);
    EXPECT_EQ(info->ImprovedLog, u"[优化]\\n优化D\\n"_s);
    EXPECT_EQ(info->OtherLog, u"[其他]\\n其他E\\n"_s);
    // The combined log is a plain concatenation in the order add, fix, improved, other, whatever
    // order the reply has.
    EXPECT_EQ(info->UpdateLog, info->AddLog + info->FixLog + info->ImprovedLog + info->OtherLog);
    // LogForDisplay turns the two-character pairs into real CR LF line breaks.
    EXPECT_EQ(LogForDisplay(info->UpdateLog),
              u"[更新]\r\n新增A\r\n新增B\r\n[修复]\r\n修复C\r\n[优化]\r\n优化D\r\n[其他]\r\n其他E\r\n"_s);
}

TEST(VersionDataTest, EmptyOrMissingCategoriesAddNoHeader)
{
    // Three ways for a category to be absent: an empty list, a string where a list belongs, and no
    // key at all. All of them give an empty log without a heading, and the reply is still
    // accepted.
    const std::optional<UpdateInfoRecord> onlyFix = ParseVersionReply(
        R"({"data":{"version":"2"},"updatelog":{"add":[],"fix":["a","b"],"improved":"x"}})", kLocal);
    ASSERT_TRUE(onlyFix.has_value());
    EXPECT_EQ(onlyFix->AddLog, QString());
    EXPECT_EQ(onlyFix->ImprovedLog, QString());
    EXPECT_EQ(onlyFix->OtherLog, QString());
    EXPECT_EQ(onlyFix->UpdateLog, u"[修复]\\na\\nb\\n"_s);

    // The version alone makes a reply usable. The missing digest and address become empty texts,
    // which a download then refuses.
    const std::optional<UpdateInfoRecord> none = ParseVersionReply(R"({"data":{"version":"2"}})", kLocal);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->UpdateLog, QString());
    EXPECT_EQ(none->Md5, QString());
    EXPECT_EQ(none->DownloadUrl, QString());
}

TEST(VersionDataTest, DownloadAndReleaseMustBeHttpsOrLoopback)
{
    struct Case {
        QByteArray address;
        QString kept;
    };
    // Plain http is kept for the loopback address, which is how the tests with a local server can
    // offer a download. A relative address such as v.exe has no scheme and is dropped.
    const Case cases[] = {
        {"https://dl.quillorn.example/v.exe", u"https://dl.quillorn.example/v.exe"_s},
        {"http://127.0.0.1:8080/v.exe", u"http://127.0.0.1:8080/v.exe"_s},
        {"http://dl.quillorn.example/v.exe", QString()},
        {"file:///tmp/v.exe", QString()},
        {"ftp://dl.quillorn.example/v.exe", QString()},
        {"v.exe", QString()},
    };
    for (const Case& c : cases) {
        // The same address goes into both fields, so one row checks that they follow the same
        // rule.
        const QByteArray body = R"({"data":{"version":"2","download":")" + c.address + R"(","release":")"
            + c.address + R"("}})";
        const std::optional<UpdateInfoRecord> info = ParseVersionReply(body, kLocal);
        // A refused address empties its own field but does not spoil the reply, so the user can
        // still learn of the new version.
        ASSERT_TRUE(info.has_value()) << c.address.constData();
        EXPECT_EQ(info->DownloadUrl, c.kept) << c.address.constData();
        EXPECT_EQ(info->ReleaseUrl, c.kept) << c.address.constData();
    }
}

TEST(VersionDataTest, NoUsableReply)
{
    // Refused in turn are an empty body, a body that is not JSON, an empty version, a missing
    // version and a top level that is not an object.
    EXPECT_FALSE(ParseVersionReply("", kLocal).has_value());
    EXPECT_FALSE(ParseVersionReply("<html>oops</html>", kLocal).has_value());
    EXPECT_FALSE(ParseVersionReply(R"({"data":{"version":""}})", kLocal).has_value());
    EXPECT_FALSE(ParseVersionReply(R"({"data":{}})", kLocal).has_value());
    EXPECT_FALSE(ParseVersionReply(R"([1,2])", kLocal).has_value());
    // Nested far deeper than any reply, in the version or in a log line: refused whole.
    const QByteArray deep = NestedJsonArrays(100000);
    EXPECT_FALSE(ParseVersionReply(R"({"data":{"version":)" + deep + "}}", kLocal).has_value());
    // The version is good here, so the refusal comes from the nesting alone. A wrong type in the
    // log is merely skipped, but a nesting this deep discards the whole reply.
    EXPECT_FALSE(ParseVersionReply(R"({"data":{"version":"1.1.3"},"updatelog":{"add":["a",)" + deep + "]}}", kLocal)
                     .has_value());
}

TEST(VersionDataTest, GreetingAndLogBox)
{
    const std::optional<UpdateInfoRecord> info = ParseVersionReply(
        R"({"data":{"version":"1.1.3.1000","slogan":"开服更简单"},"verify":{"md5":"abc"},
            "updatelog":{"fix":["修复C"],"other":["其他E"]}})",
        kLocal);
    ASSERT_TRUE(info.has_value());
    // The digest section and the slogan are added when the text is built and are not part of
    // UpdateLog. The slogan comes last, after an empty line.
    EXPECT_EQ(UpdateGreetingText(*info),
              u"感谢您选择 Quillorn我的世界Velmoor 本地版本:1.1.2.1004 最新版本:1.1.3.1000\r\n"
              u"[修复]\r\n修复C\r\n[其他]\r\n其他E\r\n[校验]\r\nMD5:abc\r\n\r\n开服更简单"_s);
    // From the log on, the text equals the greeting; the versions above it stand on lines of their
    // own, followed by an empty line.
    EXPECT_EQ(UpdateLogBoxText(*info),
              u"本地版本:1.1.2.1004\r\n最新版本:1.1.3.1000\r\n\r\n"
              u"[修复]\r\n修复C\r\n[其他]\r\n其他E\r\n[校验]\r\nMD5:abc\r\n\r\n开服更简单"_s);
    EXPECT_EQ(kUpdateLogBoxTitle, u"更新信息"_s);
}

TEST(VersionDataTest, TheThreeOutcomes)
{
    const auto checked = [](const char* version) {
        return ParseVersionReply(QByteArray(R"({"data":{"version":")") + version + R"("}})", kLocal);
    };
    // Versions are compared for equality, not order. The older 1.1.2.1003 therefore counts as new,
    // and so does the local version with a space after it.
    for (const char* other : {"1.1.2.1003", "1.1.2.1005", "1.1.2.1004 "}) {
        const UpdateDecision d = DecideUpdate(checked(other), u"steve"_s);
        EXPECT_EQ(d.outcome, UpdateOutcome::NewVersion) << other;
        EXPECT_EQ(d.balloonTitle, u"有新版本 "_s + QString::fromUtf8(other)) << other;
        EXPECT_EQ(d.balloonText, u"Quillorn我的世界Velmoor"_s);
        EXPECT_EQ(d.balloonKind, 0);
        EXPECT_TRUE(d.showUpdateLink);
        EXPECT_TRUE(d.showUpdateLogButton);
        // The version label is the counterpart of the link and the log button: it is hidden when
        // they are shown and shown when they are hidden.
        EXPECT_FALSE(d.showVersionLabel);
        EXPECT_FALSE(d.versionLabelCaption.has_value());
        EXPECT_FALSE(d.officialVersionCaption.has_value());
    }

    const UpdateDecision same = DecideUpdate(checked("1.1.2.1004"), u"steve"_s);
    EXPECT_EQ(same.outcome, UpdateOutcome::UpToDate);
    EXPECT_EQ(same.balloonTitle, u"你好 steve"_s);
    EXPECT_EQ(same.balloonText, u"欢迎使用Quillorn我的世界Velmoor"_s);
    EXPECT_EQ(same.balloonKind, 0);
    EXPECT_FALSE(same.showUpdateLink);
    EXPECT_FALSE(same.showUpdateLogButton);
    EXPECT_TRUE(same.showVersionLabel);
    EXPECT_FALSE(same.versionLabelCaption.has_value());
    // This caption is set when the versions agree; the other two outcomes leave it without a
    // value.
    EXPECT_EQ(same.officialVersionCaption, u"1.1.2.1004"_s);

    // An empty optional is what ParseVersionReply gives for an unusable reply, so an unreadable
    // reply and a failed connection look the same to the user.
    const UpdateDecision failed = DecideUpdate(std::nullopt, u"steve"_s);
    EXPECT_EQ(failed.outcome, UpdateOutcome::Failed);
    EXPECT_EQ(failed.balloonTitle, u"错误"_s);
    EXPECT_EQ(failed.balloonText, u"无法与更新服务器通信,请尝试访问 https://www.quillorn.example/ 下载更新"_s);
    EXPECT_EQ(failed.balloonKind, 3);
    EXPECT_FALSE(failed.showUpdateLink);
    EXPECT_FALSE(failed.showUpdateLogButton);
    EXPECT_TRUE(failed.showVersionLabel);
    // The label's own caption is replaced in this outcome alone.
    EXPECT_EQ(failed.versionLabelCaption, u"链接Quillorn中枢矩阵失败"_s);
    EXPECT_FALSE(failed.officialVersionCaption.has_value());
}
