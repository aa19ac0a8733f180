#include "web/NoticeList.h"

#include "core/JsonObject.h"
#include "web/MakerAddresses.h"
#include "web/AddressRules.h"

#include <QRandomGenerator>
#include <QUrl>

namespace {

Notice ReadNotice(const JsonObject& json, const QString& path)
{
    Notice notice{json.GetJsonMemberText(path + QStringLiteral(".text")),
                  json.GetJsonMemberText(path + QStringLiteral(".url"))};
    if (!IsWebLink(notice.url))
        notice.url.clear();
    return notice;
}

bool IsCurrent(const JsonObject& json, const QString& path, qint64 now)
{
    const double expiry = json.GetJsonMemberNumber(path + QStringLiteral(".exptime"));
    return static_cast<double>(now) < expiry;
}

} // namespace

std::optional<NoticeReply> ParseNoticeReply(const QByteArray& body, qint64 nowUnixSeconds)
{
    JsonObject json;
    if (body.isEmpty() || !json.ParseJson(QString::fromUtf8(body)))
        return std::nullopt;

    NoticeReply reply;
    const QString list = QStringLiteral("textlist");
    const int count = json.CountJsonArrayItems(list);
    for (int i = 0; i < count; ++i) {
        const QString path = list + u'[' + QString::number(i) + u']';
        if (IsCurrent(json, path, nowUnixSeconds))
            reply.current.append(ReadNotice(json, path));
    }
    const QString top = QStringLiteral("top");
    if (IsCurrent(json, top, nowUnixSeconds))
        reply.top = ReadNotice(json, top);
    return reply;
}

QString ToUnixTimestamp(const QDateTime& dateTime, bool tenDigits, bool pad)
{
    const QDateTime moment = dateTime.isValid() ? dateTime : QDateTime::currentDateTime();
    const qint64 milliseconds = moment.toMSecsSinceEpoch();
    const qint64 seconds = milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
    QString text = QString::number(seconds);
    if (pad && text.size() < 10)
        text = text.rightJustified(10, QLatin1Char('0'));
    if (tenDigits)
        return text.left(10);
    return text + QString::number(milliseconds - seconds * 1000).rightJustified(3, QLatin1Char('0'));
}

QString EmptyNoticeLink()
{
    return QUrl(QString::fromUtf8(maker::kSite)).resolved(QUrl(QStringLiteral("/p/2"))).toString();
}

NoticeLine ChooseNoticeLine(const QList<Notice>& notices, QRandomGenerator& random)
{
    if (notices.isEmpty())
        return {kEmptyNoticeCaption, EmptyNoticeLink()};
    const Notice& notice = notices.at(random.bounded(static_cast<int>(notices.size())));
    return {notice.text, notice.url};
}

int NoticeLineLeft(int windowWidth, int lineWidth)
{
    return (windowWidth - lineWidth) / 2 - 12;
}
