#pragma once

#include <QString>

// What Windows reports about itself, as the edition name is worked out from.
struct WindowsVersionFacts {
    bool versionRead = true;       // the version record could be read at all
    int major = 0;                 // the true version numbers
    int minor = 0;
    quint32 buildValue = 0;        // low 16 bits the build number, high bits flags
    int productType = 1;           // 1 workstation, 2 domain controller, 3 server
    quint32 suiteMask = 0;
    QString csdVersion;            // the service pack named by the version record
    int processorArchitecture = 0; // 0 x86, 6 IA64, 9 AMD64, 12 ARM64
    bool wow64 = false;            // a 32-bit program on 64-bit Windows
    bool serverR2 = false;         // the system metric for Server 2003 R2
    quint32 productNumber = 0;     // the product info number (version 6 and later)
    // Texts of SOFTWARE\Microsoft\Windows NT\CurrentVersion.
    QString registryProductName;
    QString registryCsdVersion;
    QString registryCurrentBuild;
};

// A readable name of the Windows edition, such as
// "Windows 10 Professional x64 (Build:19045)". major and minor receive the
// version numbers (left alone when the version could not be read, which gives
// the empty text). The flags choose the parts after the name.
QString GetWindowsEditionName(const WindowsVersionFacts& facts, int& major, int& minor, bool withEdition,
                              bool withBitness, bool withServicePack, bool withBuild);
