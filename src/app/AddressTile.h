#pragma once

#include <QString>

#include <optional>

// The dashboard's address tile as the main window's address-tile page shows
// it (AddressTilePage). Without a main window these do nothing.

// The "立即获取" link.
void OnGetIpLink();
// The refresh button; also the link. Starts a lookup unless one is in flight.
void StartIpLookupThread();
// The lookup's answer: nothing when it failed (a warning balloon, the tile as
// it was). An address takes the link's place and the user is asked whether to
// copy it with the port.
void LookUpPublicIp(const std::optional<QString>& address);
// The copy button: the address shown and the port to the clipboard.
void CopyServerAddress();
