#include "web/VersionCheck.h"

#include "web/HttpClient.h"
#include "web/ServiceAddresses.h"
#include "web/VersionData.h"

VersionCheck::VersionCheck(HttpClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
}

bool VersionCheck::start(const QString& localVersion)
{
    return m_client.get(RequestKind::Version, VersionAddress(), this,
                        [this, localVersion](const HttpResult& result) {
                            m_record = result.ok() ? ParseVersionReply(result.body, localVersion)
                                                   : std::nullopt;
                            Q_EMIT finished();
                        });
}
