#include "web/AddressRules.h"

#include <QHostAddress>

namespace {

QUrl ParseAddress(const QString& address)
{
    return QUrl(address.trimmed(), QUrl::StrictMode);
}

bool HasHost(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty();
}

bool IsLoopbackHost(const QString& host)
{
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

bool IsWebLink(const QString& address)
{
    const QUrl url = ParseAddress(address);
    const QString scheme = url.scheme().toLower();
    return HasHost(url) && (scheme == u"http" || scheme == u"https");
}

bool IsTrustedServiceUrl(const QUrl& url)
{
    if (!HasHost(url))
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    return scheme == u"http" && IsLoopbackHost(url.host());
}

bool IsTrustedServiceUrl(const QString& address)
{
    return IsTrustedServiceUrl(ParseAddress(address));
}
