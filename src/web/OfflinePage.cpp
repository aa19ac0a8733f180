#include "web/OfflinePage.h"

#include "web/AddressRules.h"

using namespace Qt::StringLiterals;

namespace {

QString Explanation(PageFault fault, int httpStatus)
{
    switch (fault) {
    case PageFault::NoConnection: return u"请检查网络连接后重试。"_s;
    case PageFault::HttpError: return u"服务器返回了错误 %1，请稍后重试。"_s.arg(httpStatus);
    case PageFault::NoAnswer: return u"连接超时，请检查网络连接后重试。"_s;
    }
    return {};
}

} // namespace

QString OfflinePageTitle(PageFault fault)
{
    switch (fault) {
    case PageFault::NoConnection: return u"无法连接到资源广场"_s;
    case PageFault::HttpError: return u"资源广场暂时无法打开"_s;
    case PageFault::NoAnswer: return u"资源广场没有响应"_s;
    }
    return {};
}

QString OfflinePageHtml(PageFault fault, int httpStatus, const QUrl& address)
{
    const QString title = OfflinePageTitle(fault).toHtmlEscaped();
    QString html = u"<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>"_s + title
        + u"</title></head><body style=\"margin:48px;font-family:sans-serif;font-size:15px;color:#333\"><h2>"_s + title
        + u"</h2><p>"_s + Explanation(fault, httpStatus).toHtmlEscaped() + u"</p>"_s;
    const QString link = address.toString(QUrl::FullyEncoded);
    if (IsWebLink(link))
        html += u"<p><a href=\""_s + link.toHtmlEscaped() + u"\">重新加载</a></p>"_s;
    return html + u"</body></html>"_s;
}
