#pragma once

#include "web/HttpClient.h"
#include "web/NoticeFeed.h"
#include "web/PublicAddressLookup.h"
#include "web/VersionCheck.h"

#include <memory>

class SelfUpdateSession;

// The program's web services: the one HTTP client, the requests made through
// it, and the self-update while its window is open. Their answers are bound to
// the dashboard's handlers here.
struct WebServices {
    WebServices();
    ~WebServices();

    HttpClient client;
    NoticeFeed notices{client};
    VersionCheck versionCheck{client};
    PublicAddressLookup addressLookup{client};
    std::unique_ptr<SelfUpdateSession> selfUpdate;
};

// The services of the global objects; nullptr outside their lifetime.
WebServices* Web();
