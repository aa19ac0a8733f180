#pragma once

#include "web/PageFault.h"

#include <QString>
#include <QUrl>

// The page the resource viewer shows in place of one it could not show: what
// went wrong in the program's own words, and a link that tries the address
// again.

// The page's title, which is also its heading.
QString OfflinePageTitle(PageFault fault);
// The whole page; `httpStatus` is named for an HTTP error. The link back is
// given only for a web address.
QString OfflinePageHtml(PageFault fault, int httpStatus, const QUrl& address);
