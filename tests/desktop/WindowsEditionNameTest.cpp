#include "desktop/WindowsEditionName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 32-bit program on 64-bit Windows 10 Pro, build 19045.
WindowsVersionFacts windows10Pro()
{
    WindowsVersionFacts f;
    f.major = 10;
    f.minor = 0;
    f.buildValue = 0xF0000000u | 19045;
    f.productType = 1;
    f.processorArchitecture = 0;
    f.wow64 = true;
    f.productNumber = 48;
    f.registryCurrentBuild = u"19045"_s;
    return f;
}

WindowsVersionFacts version(int major, int minor, quint32 build, int productType)
{
    WindowsVersionFacts f;
    f.major = major;
    f.minor = minor;
    f.buildValue = build;
    f.productType = productType;
    return f;
}

template<typename Change>
WindowsVersionFacts with(WindowsVersionFacts f, Change change)
{
    change(f);
    return f;
}

// The About page's choice: edition, bitness and build, no service pack.
QString aboutPageName(const WindowsVersionFacts& f)
{
    int major = -1;
    int minor = -1;
    return GetWindowsEditionName(f, major, minor, true, true, false, true);
}

TEST(WindowsEditionName, NamesOnTheAboutPage)
{
    struct Case {
        const char* name;
        WindowsVersionFacts facts;
        QString expected;
    };
    const Case cases[] = {
        {"Windows 10 Pro, 64-bit", windows10Pro(), u"Windows 10 Professional x64 (Build:19045)"_s},
        {"Windows 11 reports 10.0",
         with(windows10Pro(), [](auto& f) { f.buildValue = 0xF0000000u | 22631; }),
         u"Windows 10 Professional x64 (Build:22631)"_s},
        {"Windows 10 Home: product 101 is not in the table",
         with(windows10Pro(), [](auto& f) { f.productNumber = 101; }),
         u"获取失败，请检查版本:10.0  x64 (Build:19045)"_s},
        {"Windows 10 Education", with(windows10Pro(), [](auto& f) { f.productNumber = 121; }),
         u"Windows 10 Education x64 (Build:19045)"_s},
        {"a 64-bit program on 64-bit Windows",
         with(windows10Pro(), [](auto& f) { f.wow64 = false; f.processorArchitecture = 9; }),
         u"Windows 10 Professional x64 (Build:19045)"_s},
        {"64-bit Windows on ARM",
         with(windows10Pro(), [](auto& f) { f.wow64 = false; f.processorArchitecture = 12; }),
         u"Windows 10 Professional x64 (Build:19045)"_s},
        {"32-bit Windows", with(windows10Pro(), [](auto& f) { f.wow64 = false; }),
         u"Windows 10 Professional x86 (Build:19045)"_s},
        {"server: the edition already in the registry name is not repeated",
         with(version(10, 0, 17763, 3), [](auto& f) {
             f.registryProductName = u"Windows Server 2019 Standard"_s;
             f.productNumber = 7;
             f.wow64 = true;
         }),
         u"Windows Server 2019 Standard  x64 (Build:17763)"_s},
        {"server: the edition not in the registry name",
         with(version(10, 0, 20348, 3), [](auto& f) {
             f.registryProductName = u"Windows Server 2022 Datacenter"_s;
             f.productNumber = 8;
             f.processorArchitecture = 9;
         }),
         u"Windows Server 2022 Datacenter Datacenter Edition x64 (Build:20348)"_s},
        {"build 0 reads the registry's build",
         with(windows10Pro(), [](auto& f) { f.buildValue = 0xF0000000u; }),
         u"Windows 10 Professional x64 (Build:19045)"_s},
        {"a build number of 32768 or more is not negative",
         with(windows10Pro(), [](auto& f) { f.buildValue = 0xF0000000u | 40000; }),
         u"Windows 10 Professional x64 (Build:40000)"_s},
        {"Windows 8.1", with(version(6, 3, 9600, 1), [](auto& f) { f.productNumber = 3; }),
         u"Windows 8.1 Home Premium Edition x86 (Build:9600)"_s},
        {"Windows 8", with(version(6, 2, 9200, 1), [](auto& f) { f.productNumber = 4; }),
         u"Windows 8 Enterprise Edition x86 (Build:9200)"_s},
        {"Windows 7", with(version(6, 1, 7601, 1), [](auto& f) { f.productNumber = 1; }),
         u"Windows 7 Ultimate Edition x86 (Build:7601)"_s},
        {"Windows Vista", with(version(6, 0, 6002, 1), [](auto& f) { f.productNumber = 6; }),
         u"Windows Vista Business Edition x86 (Build:6002)"_s},
        {"Windows Server 2012 R2", with(version(6, 3, 9600, 3), [](auto& f) { f.productNumber = 7; }),
         u"Windows Server 2012 R2 Standard x86 (Build:9600)"_s},
        {"Windows Server 2012", with(version(6, 2, 9200, 2), [](auto& f) { f.productNumber = 8; }),
         u"Windows Server 2012 Datacenter Edition x86 (Build:9200)"_s},
        {"Windows Server 2008 R2", with(version(6, 1, 7601, 3), [](auto& f) { f.productNumber = 19; }),
         u"Windows Server 2008 R2 Windows Storage Server 2008 R2 Essentials x86 (Build:7601)"_s},
        {"Windows Server 2008", with(version(6, 0, 6003, 3), [](auto& f) { f.productNumber = 12; }),
         u"Windows Server 2008 Datacenter Edition (core installation) x86 (Build:6003)"_s},
        {"Windows XP Home", with(version(5, 1, 2600, 1), [](auto& f) { f.suiteMask = 0x200; }),
         u"Windows XP Home Edition x86 (Build:2600)"_s},
        {"Windows XP Professional", version(5, 1, 2600, 1), u"Windows XP Professional x86 (Build:2600)"_s},
        {"Windows 2000 Professional", version(5, 0, 2195, 1), u"Windows 2000 Professional x86 (Build:2195)"_s},
        {"Windows 2000 Datacenter Server", with(version(5, 0, 2195, 3), [](auto& f) { f.suiteMask = 0x82; }),
         u"Windows 2000 Datacenter Server x86 (Build:2195)"_s},
        {"Windows 2000 Advanced Server", with(version(5, 0, 2195, 3), [](auto& f) { f.suiteMask = 0x2; }),
         u"Windows 2000 Advanced Server x86 (Build:2195)"_s},
        {"Windows 2000 Server", version(5, 0, 2195, 2), u"Windows 2000 Server x86 (Build:2195)"_s},
        {"Windows Server 2003 R2", with(version(5, 2, 3790, 3), [](auto& f) { f.serverR2 = true; f.suiteMask = 0x2000; }),
         u"Windows Server 2003 R2,   x86 (Build:3790)"_s},
        {"Windows Storage Server 2003", with(version(5, 2, 3790, 3), [](auto& f) { f.suiteMask = 0xA000; }),
         u"Windows Storage Server 2003  x86 (Build:3790)"_s},
        {"Windows Home Server", with(version(5, 2, 3790, 3), [](auto& f) { f.suiteMask = 0x8000; }),
         u"Windows Home Server  x86 (Build:3790)"_s},
        {"Windows XP x64", with(version(5, 2, 3790, 1), [](auto& f) { f.processorArchitecture = 9; }),
         u"Windows XP Professional x64 Edition  x64 (Build:3790)"_s},
        {"Windows Server 2003", version(5, 2, 3790, 3), u"Windows Server 2003,   x86 (Build:3790)"_s},
        {"Windows 98", version(4, 10, 2222, 1), u"Windows 98  x86 (Build:2222)"_s},
        {"an unknown version", version(3, 51, 1057, 1), u"  x86 (Build:1057)"_s},
        {"an unknown later version with a known product", with(version(6, 4, 9841, 1), [](auto& f) { f.productNumber = 48; }),
         u" Professional x86 (Build:9841)"_s},
        {"version not readable", with(windows10Pro(), [](auto& f) { f.versionRead = false; }), u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aboutPageName(c.facts), c.expected) << c.name;
}

TEST(WindowsEditionName, FlagsChooseTheParts)
{
    WindowsVersionFacts sp1 = with(version(6, 1, 7601, 1), [](auto& f) {
        f.productNumber = 1;
        f.csdVersion = u"Service Pack 1"_s;
        f.registryCsdVersion = u"Service Pack 9"_s;
        f.wow64 = true;
    });
    struct Case {
        const char* name;
        WindowsVersionFacts facts;
        bool edition, bitness, servicePack, build;
        QString expected;
    };
    const Case cases[] = {
        {"name only", sp1, false, false, false, false, u"Windows 7"_s},
        {"edition", sp1, true, false, false, false, u"Windows 7 Ultimate Edition"_s},
        {"bitness", sp1, false, true, false, false, u"Windows 7 x64"_s},
        {"service pack", sp1, false, false, true, false, u"Windows 7 (Service Pack 1)"_s},
        {"build", sp1, false, false, false, true, u"Windows 7 (Build:7601)"_s},
        {"all", sp1, true, true, true, true, u"Windows 7 Ultimate Edition x64 (Service Pack 1,Build:7601)"_s},
        {"service pack from the registry", with(sp1, [](auto& f) { f.csdVersion.clear(); }), false, false, true, true,
         u"Windows 7 (Service Pack 9,Build:7601)"_s},
        {"a service pack of two characters is ignored",
         with(sp1, [](auto& f) { f.csdVersion = u"SP"_s; }), false, false, true, true, u"Windows 7 (Build:7601)"_s},
        {"no service pack anywhere",
         with(sp1, [](auto& f) { f.csdVersion.clear(); f.registryCsdVersion.clear(); }), false, false, true, false,
         u"Windows 7"_s},
    };
    for (const Case& c : cases) {
        int major = 0;
        int minor = 0;
        EXPECT_EQ(GetWindowsEditionName(c.facts, major, minor, c.edition, c.bitness, c.servicePack, c.build), c.expected)
            << c.name;
    }
}

TEST(WindowsEditionName, HandsBackTheVersionNumbers)
{
    int major = -1;
    int minor = -1;
    GetWindowsEditionName(windows10Pro(), major, minor, true, true, false, true);
    EXPECT_EQ(major, 10);
    EXPECT_EQ(minor, 0);

    WindowsVersionFacts unreadable = windows10Pro();
    unreadable.versionRead = false;
    major = 7;
    minor = 8;
    EXPECT_EQ(GetWindowsEditionName(unreadable, major, minor, true, true, false, true), u""_s);
    EXPECT_EQ(major, 7);
    EXPECT_EQ(minor, 8);
}

} // namespace
