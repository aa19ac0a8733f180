#pragma once

#include <QString>
#include <QUrl>

// The addresses of the maker's notice, version and address services, and the
// start page of its resource site.
//
// Each is its service's host (web/MakerAddresses.h) and a fixed path. When
// the environment variable VELMOOR_SERVICE_BASE holds an address such as
// "http://127.0.0.1:8080", it takes the place of all four hosts, so that a
// test can point every service at a local server.

inline constexpr const char* kServiceBaseVariable = "VELMOOR_SERVICE_BASE";

inline constexpr const char* kNoticeListPath = "/service-software/minecraft/qxrp/textlist.json";
inline constexpr const char* kVersionPath = "/service-software/minecraft/qxrp/version.json";
inline constexpr const char* kPublicAddressPath = "/core/useragent/?mode=ip";
inline constexpr const char* kResourceSitePath = "/";

// Reads the override from the environment. The program reads it once at
// start-up; the first address asked for reads it when nothing did before.
void ReadServiceBase();
// The override in force; empty when the built-in hosts are used.
QString ServiceBase();

QUrl NoticeListAddress();
QUrl VersionAddress();
QUrl PublicAddressAddress();
QUrl ResourceSiteAddress();
