#include "web/VersionData.h"

#include "core/JsonObject.h"
#include "web/MakerAddresses.h"
#include "web/AddressRules.h"

namespace {

QString TrustedAddressOrEmpty(const QString& address)
{
    return IsTrustedServiceUrl(address) ? address : QString();
}

QString ReadLog(const JsonObject& json, const QString& path, const QString& title)
{
    const int count = json.CountJsonArrayItems(path);
    if (count <= 0)
        return {};
    QString log = title + kLogLineMarker;
    for (int i = 0; i < count; ++i)
        log += json.GetJsonMemberText(path + u'[' + QString::number(i) + u']') + kLogLineMarker;
    return log;
}

// The log, the checksum and the slogan, as the greeting and the log box end.
QString LogChecksumAndSlogan(const UpdateInfoRecord& info)
{
    return LogForDisplay(info.UpdateLog) + QStringLiteral(u"[校验]\r\nMD5:") + info.Md5
        + QStringLiteral("\r\n\r\n") + info.Slogan;
}

} // namespace

std::optional<UpdateInfoRecord> ParseVersionReply(const QByteArray& body, const QString& localVersion)
{
    JsonObject json;
    if (body.isEmpty() || !json.ParseJson(QString::fromUtf8(body)))
        return std::nullopt;
    const auto text = [&json](const char* path) { return json.GetJsonMemberText(QString::fromUtf8(path)); };
    if (text("data.version").isEmpty())
        return std::nullopt;

    UpdateInfoRecord info;
    info.LocalVersion = localVersion;
    info.Md5 = text("verify.md5");
    info.LatestVersion = text("data.version");
    info.DownloadUrl = TrustedAddressOrEmpty(text("data.download"));
    info.ReleaseUrl = TrustedAddressOrEmpty(text("data.release"));
    info.Name = text("data.name");
    info.Icon = text("data.icon");
    info.Slogan = text("data.slogan");
    info.SoftwareList = text("data.softwarelist");
    info.Forced = text("data.forced");
    info.AddLog = ReadLog(json, QStringLiteral("updatelog.add"), QStringLiteral(u"[更新]"));
    info.FixLog = ReadLog(json, QStringLiteral("updatelog.fix"), QStringLiteral(u"[修复]"));
    info.ImprovedLog = ReadLog(json, QStringLiteral("updatelog.improved"), QStringLiteral(u"[优化]"));
    info.OtherLog = ReadLog(json, QStringLiteral("updatelog.other"), QStringLiteral(u"[其他]"));
    info.UpdateLog = info.AddLog + info.FixLog + info.ImprovedLog + info.OtherLog;
    return info;
}

QString LogForDisplay(const QString& log)
{
    QString shown = log;
    return shown.replace(kLogLineMarker, QStringLiteral("\r\n"));
}

QString UpdateGreetingText(const UpdateInfoRecord& info)
{
    return QStringLiteral(u"感谢您选择 Quillorn我的世界Velmoor 本地版本:") + info.LocalVersion
        + QStringLiteral(u" 最新版本:") + info.LatestVersion + QStringLiteral("\r\n")
        + LogChecksumAndSlogan(info);
}

QString UpdateLogBoxText(const UpdateInfoRecord& info)
{
    return QStringLiteral(u"本地版本:") + info.LocalVersion + QStringLiteral(u"\r\n最新版本:")
        + info.LatestVersion + QStringLiteral("\r\n\r\n") + LogChecksumAndSlogan(info);
}

UpdateDecision DecideUpdate(const std::optional<UpdateInfoRecord>& checked, const QString& userName)
{
    UpdateDecision decision;
    if (!checked) {
        decision.outcome = UpdateOutcome::Failed;
        decision.balloonTitle = QStringLiteral(u"错误");
        decision.balloonText = QStringLiteral(u"无法与更新服务器通信,请尝试访问 ")
            + QString::fromUtf8(maker::kSite) + QStringLiteral(u" 下载更新");
        decision.balloonKind = 3;
        decision.versionLabelCaption = kUpdateFailedCaption;
        return decision;
    }
    if (checked->LocalVersion != checked->LatestVersion) {
        decision.outcome = UpdateOutcome::NewVersion;
        decision.balloonTitle = QStringLiteral(u"有新版本 ") + checked->LatestVersion;
        decision.balloonText = QStringLiteral(u"Quillorn我的世界Velmoor");
        decision.showUpdateLink = true;
        decision.showUpdateLogButton = true;
        decision.showVersionLabel = false;
        return decision;
    }
    decision.outcome = UpdateOutcome::UpToDate;
    decision.balloonTitle = QStringLiteral(u"你好 ") + userName;
    decision.balloonText = QStringLiteral(u"欢迎使用Quillorn我的世界Velmoor");
    decision.officialVersionCaption = checked->LatestVersion;
    return decision;
}
