#include "web/NoticeFeed.h"

#include "web/HttpClient.h"
#include "web/ServiceAddresses.h"

NoticeFeed::NoticeFeed(HttpClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
}

bool NoticeFeed::fetch()
{
    if (m_hasReply)
        return false;
    return m_client.get(RequestKind::Notices, NoticeListAddress(), this, [this](const HttpResult& result) {
        const qint64 now = ToUnixTimestamp({}, true).toLongLong();
        std::optional<NoticeReply> reply =
            result.ok() ? ParseNoticeReply(result.body, now) : std::nullopt;
        if (!reply) {
            Q_EMIT fetchFailed();
            return;
        }
        m_reply = std::move(*reply);
        m_hasReply = true;
        Q_EMIT fetched();
    });
}

void NoticeFeed::reset()
{
    m_client.abort(RequestKind::Notices);
    m_reply = {};
    m_hasReply = false;
}
