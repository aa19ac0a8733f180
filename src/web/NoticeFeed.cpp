#include "web/NoticeFeed.h"

#include "web/HttpClient.h"
#include "web/ServiceAddresses.h"

NoticeFeed::NoticeFeed(HttpClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
}

bool NoticeFeed::fetch()
{
    if (hasReply_)
        return false;
    return client_.get(RequestKind::Notices, NoticeListAddress(), this, [this](const HttpResult& result) {
        const qint64 now = ToUnixTimestamp({}, true).toLongLong();
        std::optional<NoticeReply> reply =
            result.ok() ? ParseNoticeReply(result.body, now) : std::nullopt;
        if (!reply) {
            Q_EMIT fetchFailed();
            return;
        }
        reply_ = std::move(*reply);
        hasReply_ = true;
        Q_EMIT fetched();
    });
}

void NoticeFeed::reset()
{
    client_.abort(RequestKind::Notices);
    reply_ = {};
    hasReply_ = false;
}
