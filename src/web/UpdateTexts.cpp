#include "web/UpdateTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// Bytes as kilobytes rounded to two decimals: "12.5", "25", "0.01".
QString KilobyteText(qint64 bytes)
{
    const double kilobytes = std::round(static_cast<double>(bytes) / 1024.0 * 100.0) / 100.0;
    QString text = QString::number(kilobytes, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString UpdateHeadingText(const QString& version)
{
    return QStringLiteral(u"正在更新 版本:") + version;
}

UpdateProgressView FormatUpdateProgress(qint64 total, qint64 done)
{
    UpdateProgressView view;
    const QString prefix = QStringLiteral(u"正在下载更新...");
    if (total <= 0) {
        view.marquee = true;
        view.text = prefix + u'(' + KilobyteText(done) + QStringLiteral("KB)");
        return view;
    }
    const double percent = static_cast<double>(done) * 100.0 / static_cast<double>(total);
    view.position = std::clamp(static_cast<int>(percent), 0, 100);
    view.text = prefix + QString::number(std::llround(percent)) + QStringLiteral("% (")
        + KilobyteText(done) + QStringLiteral("KB/") + KilobyteText(total) + QStringLiteral("KB)");
    return view;
}

UpdateMessage InternetErrorMessage()
{
    return {QStringLiteral(u"Internet连接错误!"), {}, kMessageIconNone};
}

UpdateMessage OpenAddressFailedMessage()
{
    return {QStringLiteral(u"无法打开该URL，下载失败"), QStringLiteral(u"错误"), kMessageIconWarning};
}

UpdateMessage FileFailedMessage()
{
    return {QStringLiteral(u"无法正常下载文件，请稍后再试"), {}, kMessageIconWarning};
}

UpdateMessage ReadFailedMessage()
{
    return {QStringLiteral(u"读文件出错!"), {}, kMessageIconNone};
}

UpdateMessage InvalidMd5Message()
{
    return {QStringLiteral(u"官方文件MD5无效,无法效验下载文件,已取消更新!"), QStringLiteral(u"错误"),
            kMessageIconWarning};
}

UpdateMessage Md5MismatchMessage(const QString& expected, const QString& actual)
{
    return {QStringLiteral(u"文件效验失败MD5不匹配!\r\n点击 [确定] 前往Quillorn社区下载最新版本!\r\n\r\n官方文件MD5:")
                + expected + QStringLiteral(u"\r\n下载文件MD5:") + actual,
            QStringLiteral(u"文件效验失败"), kMessageIconWarning};
}
