/*
 * Joins the web requests' signals to the functions that show their answers, and gives the rest of
 * the program access to the services through Web().
 */
#include "app/WebServices.h"

#include "app/AddressTile.h"
#include "app/GlobalObjects.h"
#include "app/Notices.h"
#include "app/SelfUpdate.h"
#include "app/UpdateCheck.h"

WebServices::WebServices()
{
    QObject::connect(&notices, &NoticeFeed::fetched, &notices, [] { ShowNoticeLine(); });
    QObject::connect(&versionCheck, &VersionCheck::finished, &versionCheck, [] { ApplyUpdateCheck(); });
    QObject::connect(&addressLookup, &PublicAddressLookup::found, &addressLookup,
                     [](const QString& address) { LookUpPublicIp(address); });
    // A failed lookup goes to the same function as a found address, with nullopt in its place.
    QObject::connect(&addressLookup, &PublicAddressLookup::failed, &addressLookup,
                     [] { LookUpPublicIp(std::nullopt); });
}

// The self-update goes first: its download still uses the client.
WebServices::~WebServices()
{
    // Members are destroyed only after this body, so the client still exists here.
    selfUpdate.reset();
}

// Null while there are no globals or no services in them, so callers must check.
WebServices* Web()
{
    GlobalObjects* g = Globals();
    return g ? g->web.get() : nullptr;
}
