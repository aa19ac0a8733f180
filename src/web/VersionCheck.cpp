#include "web/VersionCheck.h"

#include "web/HttpClient.h"
#include "web/ServiceAddresses.h"
#include "web/VersionData.h"

VersionCheck::VersionCheck(HttpClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
}

bool VersionCheck::start(const QString& localVersion)
{
    return client_.get(RequestKind::Version, VersionAddress(), this,
                        [this, localVersion](const HttpResult& result) {
                            record_ = result.ok() ? ParseVersionReply(result.body, localVersion)
                                                   : std::nullopt;
                            Q_EMIT finished();
                        });
}
