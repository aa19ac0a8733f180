/*
 * Runs two address predicates over tables of URLs, then checks the service addresses built from
 * one environment variable. The predicate tests only compare return values and leave nothing
 * behind. The last test changes the process environment and the base that ReadServiceBase takes
 * from it. It therefore ends by restoring both, or later tests in the same process would see its
 * local address.
 */
#include "web/AddressRules.h"
#include "web/MakerAddresses.h"
#include "web/ServiceAddresses.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AddressRulesTest, OnlyHttpAndHttpsLinksAreWebLinks)
{
    struct Case {
        QString address;
        bool web;
    };
    const Case cases[] = {
        {u"https://www.quillorn.example/p/2"_s, true},
        {u"http://example.org"_s, true},
        {u"HTTPS://example.org/x"_s, true},
        {u"file:///etc/passwd"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"ftp://example.org/"_s, false},
        {u"/usr/bin/sh"_s, false},
        {u"C:\\Windows\\notepad.exe"_s, false},
        {u"https://"_s, false},
        {u""_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWebLink(c.address), c.web) << c.address.toStdString();
}

TEST(AddressRulesTest, ServicesAreFetchedOverHttpsOrFromLoopbackOnly)
{
    struct Case {
        QString address;
        bool trusted;
    };
    const Case cases[] = {
        {u"https://version.quillorn.example/v.json"_s, true},
        {u"http://127.0.0.1:8080/file"_s, true},
        {u"http://127.8.9.10/file"_s, true},
        {u"http://[::1]:8080/file"_s, true},
        {u"http://version.quillorn.example/v.json"_s, false},
        {u"http://192.0.2.1/file"_s, false},
        {u"http://localhost/file"_s, false},
        {u"http://127.0.0.1.example/file"_s, false},
        {u"ftp://127.0.0.1/file"_s, false},
        {u"file:///tmp/file"_s, false},
        {u"https://"_s, false},
        {u""_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTrustedServiceUrl(c.address), c.trusted) << c.address.toStdString();
}

TEST(AddressRulesTest, ServiceHostsComeFromTheBuildOrOneEnvironmentVariable)
{
    // Kept apart from the value, because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing.
    const bool had = qEnvironmentVariableIsSet(kServiceBaseVariable);
    const QByteArray previous = qgetenv(kServiceBaseVariable);

    qunsetenv(kServiceBaseVariable);
    ReadServiceBase();
    EXPECT_EQ(ServiceBase(), QString());
    EXPECT_EQ(NoticeListAddress().toString(),
              u"https://notice.quillorn.example/service-software/minecraft/qxrp/textlist.json"_s);
    EXPECT_EQ(VersionAddress().toString(),
              u"https://version.quillorn.example/service-software/minecraft/qxrp/version.json"_s);
    EXPECT_EQ(PublicAddressAddress().toString(), u"https://ip.quillorn.example/core/useragent/?mode=ip"_s);
    EXPECT_EQ(ResourceSiteAddress().toString(), QString::fromUtf8(maker::kResourceSite));

    // The base ends in a slash and the service paths begin with one, yet the expected addresses
    // have a single slash at the joint.
    qputenv(kServiceBaseVariable, "http://127.0.0.1:8123/");
    ReadServiceBase();
    EXPECT_EQ(NoticeListAddress().toString(),
              u"http://127.0.0.1:8123/service-software/minecraft/qxrp/textlist.json"_s);
    EXPECT_EQ(VersionAddress().toString(),
              u"http://127.0.0.1:8123/service-software/minecraft/qxrp/version.json"_s);
    EXPECT_EQ(PublicAddressAddress().toString(), u"http://127.0.0.1:8123/core/useragent/?mode=ip"_s);
    EXPECT_EQ(ResourceSiteAddress().toString(), u"http://127.0.0.1:8123/"_s);

    if (had)
        qputenv(kServiceBaseVariable, previous);
    else
        qunsetenv(kServiceBaseVariable);
    // Putting the variable back is not enough: the base must be read again to replace the one
    // taken from the test's value.
    ReadServiceBase();
}
