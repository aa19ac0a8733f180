#include "desktop/WindowsEditionName.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kWorkstation = 1;
constexpr int kArchitectureIa64 = 6;
constexpr int kArchitectureAmd64 = 9;
constexpr int kArchitectureArm64 = 12;
constexpr quint32 kSuiteEnterprise = 0x2;
constexpr quint32 kSuiteDatacenter = 0x80;
constexpr quint32 kSuitePersonal = 0x200;
constexpr quint32 kSuiteStorageServer = 0x2000;
constexpr quint32 kSuiteHomeServer = 0x8000;

struct Product {
    quint32 number;
    const char* edition;
};

constexpr Product kProducts[] = {
    {1, "Ultimate Edition"},
    {2, "Home Basic Edition"},
    {3, "Home Premium Edition"},
    {4, "Enterprise Edition"},
    {6, "Business Edition"},
    {7, "Standard"},
    {8, "Datacenter Edition"},
    {9, "Small Business Server"},
    {10, "Enterprise Edition"},
    {11, "Starter Edition"},
    {12, "Datacenter Edition (core installation)"},
    {13, "Standard Edition (core installation)"},
    {14, "Enterprise Edition (core installation)"},
    {15, "Enterprise Edition for Itanium-based Systems"},
    {16, "Business N"},
    {17, "Web Server (full installation)"},
    {18, "HPC Edition"},
    {19, "Windows Storage Server 2008 R2 Essentials"},
    {20, "Storage Server Express"},
    {21, "Storage Server Standard"},
    {22, "Storage Server Workgroup"},
    {23, "Storage Server Enterprise"},
    {25, "Small Business Server Premium Edition"},
    {48, "Professional"},
    {121, "Education"},
};

const char* productEdition(quint32 number)
{
    for (const Product& product : kProducts) {
        if (product.number == number)
            return product.edition;
    }
    return nullptr;
}

QString windowsName(const WindowsVersionFacts& f)
{
    const bool workstation = f.productType == kWorkstation;
    const auto pick = [workstation](const char* workstationName, const char* serverName) {
        return QString::fromLatin1(workstation ? workstationName : serverName);
    };
    switch (f.major * 100 + f.minor) {
    case 1000:
        return workstation ? u"Windows 10"_s : f.registryProductName;
    case 600:
        return pick("Windows Vista", "Windows Server 2008");
    case 601:
        return pick("Windows 7", "Windows Server 2008 R2");
    case 602:
        return pick("Windows 8", "Windows Server 2012");
    case 603:
        return pick("Windows 8.1", "Windows Server 2012 R2");
    case 500:
        return u"Windows 2000"_s;
    case 501:
        return u"Windows XP"_s;
    case 502:
        if (f.serverR2)
            return u"Windows Server 2003 R2, "_s;
        if (f.suiteMask & kSuiteStorageServer)
            return u"Windows Storage Server 2003"_s;
        if (f.suiteMask & kSuiteHomeServer)
            return u"Windows Home Server"_s;
        if (workstation && f.processorArchitecture == kArchitectureAmd64)
            return u"Windows XP Professional x64 Edition"_s;
        return u"Windows Server 2003, "_s;
    case 410:
        return u"Windows 98"_s;
    default:
        return {};
    }
}

// The edition, or nothing when a product number is not known; name is then
// replaced by the failure text.
QString windowsEdition(const WindowsVersionFacts& f, QString& name)
{
    if (f.major == 5 && f.minor == 0) {
        if (f.productType == kWorkstation)
            return u"Professional"_s;
        if (f.suiteMask & kSuiteDatacenter)
            return u"Datacenter Server"_s;
        if (f.suiteMask & kSuiteEnterprise)
            return u"Advanced Server"_s;
        return u"Server"_s;
    }
    if (f.major == 5 && f.minor == 1)
        return (f.suiteMask & kSuitePersonal) ? u"Home Edition"_s : u"Professional"_s;
    if (f.major >= 6) {
        if (const char* edition = productEdition(f.productNumber))
            return QString::fromLatin1(edition);
        name = u"获取失败，请检查版本:"_s + QString::number(f.major) + u"."_s + QString::number(f.minor);
    }
    return {};
}

bool is64BitWindows(const WindowsVersionFacts& f)
{
    // A 32-bit program under emulation or a program built for a 64-bit processor.
    return f.wow64 || f.processorArchitecture == kArchitectureAmd64 || f.processorArchitecture == kArchitectureIa64
        || f.processorArchitecture == kArchitectureArm64;
}

} // namespace

QString GetWindowsEditionName(const WindowsVersionFacts& facts, int& major, int& minor, bool withEdition,
                              bool withBitness, bool withServicePack, bool withBuild)
{
    if (!facts.versionRead)
        return {};
    major = facts.major;
    minor = facts.minor;

    QString name = windowsName(facts);
    const QString edition = windowsEdition(facts, name);

    QString text = name;
    if (withEdition) {
        text += u" "_s;
        if (!name.contains(edition))
            text += edition;
    }
    if (withBitness)
        text += is64BitWindows(facts) ? u" x64"_s : u" x86"_s;

    QString extra;
    if (withServicePack) {
        const QString csd = facts.csdVersion.isEmpty() ? facts.registryCsdVersion : facts.csdVersion;
        if (csd.size() > 2)
            extra = csd;
    }
    if (withBuild) {
        // The build number is the low 16 bits, read unsigned.
        const quint32 build = facts.buildValue & 0xFFFF;
        const QString buildText = build == 0 ? facts.registryCurrentBuild : QString::number(build);
        extra = extra.isEmpty() ? u"Build:"_s + buildText : extra + u",Build:"_s + buildText;
    }
    if (!extra.isEmpty())
        text += u" ("_s + extra + u")"_s;
    return text;
}
