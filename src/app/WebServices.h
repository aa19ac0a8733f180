#pragma once

#include "web/HttpClient.h"
#include "web/NoticeFeed.h"
#include "web/PublicAddressLookup.h"
#include "web/VersionCheck.h"

// The program's web services: the one HTTP client and the requests made
// through it. The pages that show their answers follow their signals.
struct WebServices {
    HttpClient client;
    NoticeFeed notices{client};
    VersionCheck versionCheck{client};
    PublicAddressLookup addressLookup{client};
};
