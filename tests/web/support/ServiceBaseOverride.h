#pragma once

#include "support/ScopedEnvironment.h"
#include "web/ServiceAddresses.h"
#include "web/support/LocalHttpServer.h"

#include <QString>

#include <optional>

// Points every web service of the program at a local server for one test and
// puts the environment back afterwards.
class ServiceBaseOverride {
public:
    ServiceBaseOverride() = default;
    ServiceBaseOverride(const ServiceBaseOverride&) = delete;
    ServiceBaseOverride& operator=(const ServiceBaseOverride&) = delete;
    ~ServiceBaseOverride() { restore(); }

    void pointAt(const QString& base)
    {
        if (!environment_)
            environment_.emplace();
        environment_->set(kServiceBaseVariable, base.toUtf8());
        ReadServiceBase();
    }

    void restore()
    {
        if (!environment_)
            return;
        environment_.reset();
        ReadServiceBase();
    }

    // The notice, version and address paths read and never answered: the
    // start-up's requests stay in flight and change nothing.
    static void leaveServicesUnanswered(LocalHttpServer& server)
    {
        for (const char* path : {kNoticeListPath, kVersionPath, kPublicAddressPath})
            server.setReply(path, {200, {}, LocalHttpServer::Shape::Silent});
    }

private:
    std::optional<ScopedEnvironment> environment_;
};
