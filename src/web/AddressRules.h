#pragma once

#include <QString>
#include <QUrl>

// Which addresses from outside the program may be used.

// A link that may be opened in the browser: an http or https address with a
// host. Links from notices, the version data and the resource page are opened
// only when this holds.
bool IsWebLink(const QString& address);

// An address the program may fetch from (or hand on as a download page): https
// with a host, or plain http to a loopback address given as a number
// (127.0.0.0/8, ::1). Certificates of https addresses are always checked.
bool IsTrustedServiceUrl(const QUrl& url);
bool IsTrustedServiceUrl(const QString& address);
