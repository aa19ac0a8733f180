#pragma once

// Addresses of the maker's pages that the windows and handlers link to. They
// are settings of this build, kept in this one place.
namespace maker {
inline constexpr const char* kSite = "https://www.quillorn.example/";
inline constexpr const char* kDocsSite = "https://docs.quillorn.example";
inline constexpr const char* kDocsPage = "https://docs.quillorn.example/service-software/velmoor";
inline constexpr const char* kQuickCommandDocs =
    "https://docs.quillorn.example/service-software/velmoor#zi-ding-yi-kuai-jie-ming-ling";
inline constexpr const char* kDonationList = "https://www.quillorn.example/donate/list";
inline constexpr const char* kDonation = "https://www.quillorn.example/donate";
inline constexpr const char* kContact = "https://www.quillorn.example/contact";
inline constexpr const char* kDonationPlatform = "https://afdian.quillorn.example/@quillorn";
inline constexpr const char* kResourceSite = "https://res.quillorn.example/";
inline constexpr const char* kGameRuleWiki = "https://minecraft.wiki/w/Game_rule";

// The maker's web services: scheme and host, without a trailing separator.
inline constexpr const char* kNoticeService = "https://notice.quillorn.example";
inline constexpr const char* kVersionService = "https://version.quillorn.example";
inline constexpr const char* kAddressService = "https://ip.quillorn.example";
// The resource site, whose start page (kResourceSite) the resource page shows.
inline constexpr const char* kResourceService = "https://res.quillorn.example";
} // namespace maker
