#include "web/PublicAddressLookup.h"

#include "web/HttpClient.h"
#include "web/PublicAddress.h"
#include "web/ServiceAddresses.h"

PublicAddressLookup::PublicAddressLookup(HttpClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
}

bool PublicAddressLookup::start()
{
    return client_.get(RequestKind::PublicAddress, PublicAddressAddress(), this, [this](const HttpResult& result) {
        const std::optional<QString> address =
            result.ok() ? ParsePublicAddress(result.status, result.body) : std::nullopt;
        if (address)
            Q_EMIT found(*address);
        else
            Q_EMIT failed();
    });
}

bool PublicAddressLookup::isRunning() const
{
    return client_.isBusy(RequestKind::PublicAddress);
}
