/*
 * Checks how the body of a web reply becomes a public IP address and how that address is worked
 * into the texts a user reads or copies. The first test runs a table of status and body pairs
 * through ParsePublicAddress, which gives no value unless the trimmed body as a whole is one
 * address. The second pins the exact wording, line breaks included.
 */
#include "web/PublicAddress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PublicAddressTest, TheReplyMustBeAnAddress)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        std::optional<QString> address;
    };
    // An accepted address comes back normalized, so the long form 2001:0db8:0000:...:0001 must
    // equal 2001:db8::1. A 404 or 500 rules out even a body that would parse.
    const Case cases[] = {
        {"IPv4", 200, "203.0.113.7", u"203.0.113.7"_s},
        {"IPv4 with a line break", 200, "203.0.113.7\n", u"203.0.113.7"_s},
        {"IPv4 with CR LF and spaces", 200, "  203.0.113.7\r\n", u"203.0.113.7"_s},
        {"IPv6", 200, "2001:db8::1", u"2001:db8::1"_s},
        {"IPv6 written long", 200, "2001:0db8:0000:0000:0000:0000:0000:0001\n", u"2001:db8::1"_s},
        {"IPv6 with a scope", 200, "fe80::1%eth0", std::nullopt},
        {"HTML error page", 200, "<html><body><h1>502 Bad Gateway</h1></body></html>", std::nullopt},
        {"empty body", 200, "", std::nullopt},
        {"blank body", 200, " \r\n", std::nullopt},
        {"two addresses", 200, "203.0.113.7 198.51.100.2", std::nullopt},
        {"host name", 200, "example.org", std::nullopt},
        {"address with a port", 200, "203.0.113.7:80", std::nullopt},
        {"not found", 404, "203.0.113.7", std::nullopt},
        {"server error", 500, "203.0.113.7", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePublicAddress(c.status, c.body), c.address) << c.name;
}

TEST(PublicAddressTest, QuestionAndClipboardTexts)
{
    EXPECT_EQ(CopyAddressQuestion(u"203.0.113.7"_s, u"25565"_s),
              u"您的IP与端口是：\r\n[203.0.113.7:25565]\r\n\r\n是否复制IP与端口？"_s);
    EXPECT_EQ(ServerAddressText(u"203.0.113.7"_s, u"25565"_s), u"203.0.113.7:25565"_s);
    // IPv6 gets brackets because its own colons would otherwise run into the one before the port.
    EXPECT_EQ(ServerAddressText(u"2001:db8::1"_s, u"25565"_s), u"[2001:db8::1]:25565"_s);
    EXPECT_EQ(ServerAddressText(u"203.0.113.7"_s, u""_s), u"203.0.113.7:"_s);
    EXPECT_EQ(ServerAddressText(u"255.255.255.255"_s, u"25565"_s), u"255.255.255.255:25565"_s);
    EXPECT_EQ(kAddressCopiedText, u"IP地址与端口已复制到剪贴板\r\nTips:25565是MC的默认端口可以不用加哦"_s);
    EXPECT_EQ(kAddressLookupFailedText, u"无法获取IP地址,请稍后尝试"_s);
}
