#pragma once

#include "web/ServiceAddresses.h"
#include "web/support/LocalHttpServer.h"

#include <QByteArray>
#include <QString>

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
        if (!active_) {
            hadBase_ = qEnvironmentVariableIsSet(kServiceBaseVariable);
            previousBase_ = qgetenv(kServiceBaseVariable);
            active_ = true;
        }
        qputenv(kServiceBaseVariable, base.toUtf8());
        ReadServiceBase();
    }

    void restore()
    {
        if (!active_)
            return;
        active_ = false;
        if (hadBase_)
            qputenv(kServiceBaseVariable, previousBase_);
        else
            qunsetenv(kServiceBaseVariable);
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
    bool active_ = false;
    bool hadBase_ = false;
    QByteArray previousBase_;
};
