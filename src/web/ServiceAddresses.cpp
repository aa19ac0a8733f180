#include "web/ServiceAddresses.h"

#include "web/MakerAddresses.h"

#include <optional>

namespace {

std::optional<QString>& StoredBase()
{
    static std::optional<QString> base;
    return base;
}

QUrl ServiceAddress(const char* host, const char* path)
{
    QString base = ServiceBase();
    if (base.isEmpty())
        base = QString::fromUtf8(host);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QString::fromUtf8(path));
}

} // namespace

void ReadServiceBase()
{
    StoredBase() = qEnvironmentVariable(kServiceBaseVariable).trimmed();
}

QString ServiceBase()
{
    if (!StoredBase())
        ReadServiceBase();
    return *StoredBase();
}

QUrl NoticeListAddress()
{
    return ServiceAddress(maker::kNoticeService, kNoticeListPath);
}

QUrl VersionAddress()
{
    return ServiceAddress(maker::kVersionService, kVersionPath);
}

QUrl PublicAddressAddress()
{
    return ServiceAddress(maker::kAddressService, kPublicAddressPath);
}

QUrl ResourceSiteAddress()
{
    return ServiceAddress(maker::kResourceService, kResourceSitePath);
}
