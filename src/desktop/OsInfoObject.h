#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// Where OsInfoObject reads its answers. Files are read below root (proc/...,
// etc/os-release); the other facts are taken from the running system unless
// they are given here.
struct OsInfoSources {
    QString root = QStringLiteral("/");
    std::optional<QString> userName;
    std::optional<QProcessEnvironment> environment;  // the locale variables
    std::optional<QTimeZone> timeZone;
    std::optional<QDateTime> now;
};

// Answers questions about the running operating system, one question per
// getter, each read afresh from its source (nothing is kept between calls).
// Results: texts trimmed; numbers as whole 64-bit numbers (memory in KiB);
// booleans; date-times in the local time zone. A question the system has no
// answer for gives "0", 0, false or an invalid date-time.
class OsInfoObject {
public:
    explicit OsInfoObject(OsInfoSources sources = {});

    qint64 GetOsBuildNumber() const;
    QString GetOsBootDevice() const;
    QString GetOsBuildType() const;
    QString GetOsCaption() const;            // the distribution's pretty name
    QString GetOsCodeSet() const;            // the character set of the locale, "UTF-8"
    QString GetOsCountryCode() const;
    QString GetOsCSDVersion() const;
    QString GetOsCSName() const;             // the computer name
    qint64 GetOsCurrentTimeZone() const;     // minutes ahead of UTC, now
    bool GetOsDataExecutionPrevention_Available() const;  // the processor's NX flag
    bool GetOsDataExecutionPrevention_32BitApplications() const;
    bool GetOsDataExecutionPrevention_Drivers() const;
    qint64 GetOsDataExecutionPrevention_SupportPolicy() const;
    bool GetOsDebug() const;
    QString GetOsDescription() const;
    bool GetOsDistributed() const;
    qint64 GetOsEncryptionLevel() const;
    qint64 GetOsForegroundApplicationBoost() const;
    qint64 GetOsFreePhysicalMemory() const;  // MemAvailable, or MemFree without it
    qint64 GetOsFreeSpaceInPagingFiles() const;  // free swap
    QString GetOsTitle() const;              // the same as GetOsCaption
    qint64 GetOsFreeVirtualMemory() const;   // free memory and free swap
    QDateTime GetOsInstallDate() const;
    QDateTime GetOsLastBootUpTime() const;
    QDateTime GetOsLocalDateTime() const;
    QString GetOsLocale() const;             // "zh_CN"
    QString GetOsManufacturer() const;
    qint64 GetOsMaxNumberOfProcesses() const;  // pid_max
    qint64 GetOsMaxProcessMemorySize() const;
    // Appends the display languages to languages (which is not emptied first)
    // and returns how many it appended.
    int GetOsMUILanguages(QStringList& languages) const;
    qint64 GetOsNumberOfLicensedUsers() const;
    qint64 GetOsNumberOfProcesses() const;
    qint64 GetOsNumberOfUsers() const;
    qint64 GetOsOperatingSystemSKU() const;
    QString GetOsOrganization() const;
    QString GetOsOSArchitecture() const;     // the machine as the kernel names it, "x86_64"
    qint64 GetOsOSLanguage() const;
    qint64 GetOsOSProductSuite() const;
    qint64 GetOsOSType() const;
    bool IsOsWindowsNt() const;
    QString GetOsOtherTypeDescription() const;
    bool GetOsPAEEnabled() const;            // the processor's PAE flag
    QString GetOsPlusProductID() const;
    qint64 GetOsPlusVersionNumber() const;
    bool GetOsPortableOperatingSystem() const;
    bool GetOsPrimary() const;
    bool IsOsServer() const;
    QString GetOsRegisteredUser() const;
    QString GetOsSerialNumber() const;
    qint64 GetOsServicePackMajorVersion() const;
    qint64 GetOsServicePackMinorVersion() const;
    qint64 GetOsSizeStoredInPagingFiles() const;  // total swap
    QString GetOsStatus() const;
    qint64 GetOsSuiteMask() const;
    QString GetOsSystemDevice() const;
    QString GetOsSystemDirectory() const;
    QString GetOsSystemDrive() const;
    qint64 GetOsTotalSwapSpaceSize() const;       // total swap
    qint64 GetOsTotalVirtualMemorySize() const;   // memory and swap
    qint64 GetOsTotalVisibleMemorySize() const;   // MemTotal
    QString GetOsVersion() const;                 // the kernel release, "6.1.0-18-amd64"
    QString GetOsWindowsDirectory() const;
    bool IsOsDomainController() const;
    bool IsOsWorkstation() const;
    QString GetCurrentUserName() const;
    QString GetTimeZoneName() const;              // "Asia/Shanghai"
    QString GetLocaleCurrencySymbol() const;
    QString GetLocaleLongDatePattern() const;
    QString GetLocaleTimePattern() const;

private:
    std::optional<qint64> memInfoField(const char* name) const;
    qint64 memInfoKiB(const char* name) const;
    qint64 freeMemoryKiB() const;
    QString kernelFile(const char* name) const;
    bool hasCpuFlag(const char* flag) const;
    QString localeOf(const char* category) const;
    QProcessEnvironment environment() const;
    QTimeZone timeZone() const;
    QDateTime now() const;

    OsInfoSources sources_;
};
