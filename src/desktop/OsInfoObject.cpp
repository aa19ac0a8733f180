/*
 * Answers questions about the operating system from files under the sources' root, mainly in proc,
 * and from the environment, time zone, clock and user name. Each of these last four can be
 * replaced through the sources; otherwise the running system is asked. Small private helpers do
 * the reading, and the public getters pick a field and convert it. Nothing is cached, so two calls
 * can give different answers. Questions without an answer mostly give "0", 0 or false, while dates
 * come back invalid. Memory amounts are in KiB.
 */
#include "desktop/OsInfoObject.h"

#include "desktop/LogonUserName.h"
#include "desktop/SystemFiles.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

#include <sys/utsname.h>

using namespace Qt::StringLiterals;

namespace {

// What a question without an answer on this system gives.
const QString kNoText = u"0"_s;
// Failed reads of numbers fall back to this too, so a caller cannot tell them from a real zero.
constexpr qint64 kNoNumber = 0;
constexpr bool kNoBoolean = false;
// There is no product type (workstation 1, domain controller 2, server 3) to
// read here.
constexpr qint64 kProductType = kNoNumber;

// In order of preference: GetOsCaption stops at the first file it can read. The paths have no
// leading slash because they are taken relative to the sources' root.
const QStringList kOsReleaseFiles = {u"etc/os-release"_s, u"usr/lib/os-release"_s};

// A shell-style os-release value: quotes removed, backslash escapes resolved
// inside double quotes.
QString unquoteOsReleaseValue(const QByteArray& raw)
{
    const QString value = QString::fromUtf8(raw);
    // A lone quote character would pass as both the opening and the closing quote, and the slice
    // below would get a negative length.
    if (value.size() < 2)
        return value;
    const QChar quote = value.front();
    if ((quote != u'"' && quote != u'\'') || value.back() != quote)
        return value;
    const QString inner = value.sliced(1, value.size() - 2);
    // Single quotes keep backslashes as they are, so there is nothing to resolve.
    if (quote == u'\'')
        return inner;
    QString text;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'\\' && i + 1 < inner.size())
            ++i;
        text += inner[i];
    }
    return text;
}

// The locale name without its code set and modifier: "zh_CN.UTF-8" gives "zh_CN".
QString localeNameOnly(const QString& locale)
{
    // The code set comes before the modifier, so cutting at the dot removes both; "@" matters only
    // without a dot, as in "de_DE@euro", which gives "de_DE".
    qsizetype end = locale.indexOf(u'.');
    if (end < 0)
        end = locale.indexOf(u'@');
    return end < 0 ? locale : locale.first(end);
}

QString kernelMachine()
{
    // uname describes the running kernel, whatever root the sources name.
    utsname names{};
    if (uname(&names) != 0)
        return kNoText;
    return QString::fromLocal8Bit(names.machine);
}

} // namespace

OsInfoObject::OsInfoObject(OsInfoSources sources)
    : sources_(std::move(sources))
{
}

std::optional<qint64> OsInfoObject::memInfoField(const char* name) const
{
    const QByteArray meminfo = ReadSystemFile(sources_.root, u"proc/meminfo"_s);
    const std::optional<QByteArray> value = FieldValue(meminfo, name, ':');
    // The number is taken from the start of the value, so a unit after it does no harm. A missing
    // field and a value without a number both give nothing, which lets freeMemoryKiB try another
    // field.
    return value ? LeadingWholeNumber(*value) : std::nullopt;
}

qint64 OsInfoObject::memInfoKiB(const char* name) const
{
    return memInfoField(name).value_or(kNoNumber);
}

qint64 OsInfoObject::freeMemoryKiB() const
{
    // MemAvailable counts the caches the kernel can give back; kernels before
    // 3.14 report only MemFree.
    if (const std::optional<qint64> available = memInfoField("MemAvailable"))
        return *available;
    return memInfoKiB("MemFree");
}

QString OsInfoObject::kernelFile(const char* name) const
{
    const QByteArray text = ReadSystemFile(sources_.root, u"proc/sys/kernel/"_s + QLatin1StringView(name));
    // A file that cannot be read gives "0", but one that was read and is blank gives an empty
    // text; GetOsOSArchitecture checks for both. Trimming removes the line break that ends these
    // files.
    return text.isNull() ? kNoText : QString::fromUtf8(text).trimmed();
}

bool OsInfoObject::hasCpuFlag(const char* flag) const
{
    const QByteArray cpuinfo = ReadSystemFile(sources_.root, u"proc/cpuinfo"_s);
    const std::optional<QByteArray> flags = FieldValue(cpuinfo, "flags", ':');
    // The flag must match a whole word, so "nx" is not found inside a longer flag name.
    // simplified() first turns tabs and runs of spaces into single spaces for the split. Without a
    // flags line the answer is false.
    return flags && flags->simplified().split(' ').contains(flag);
}

// The locale a category follows, as the C library chooses it: LC_ALL, then the
// category's own variable, then LANG.
QString OsInfoObject::localeOf(const char* category) const
{
    const QProcessEnvironment env = environment();
    for (const QString& name : {u"LC_ALL"_s, QString::fromLatin1(category), u"LANG"_s}) {
        // A variable set to an empty text counts as unset. With LC_ALL empty, LC_TIME
        // "de_DE.UTF-8" and LANG "en_US.UTF-8", the category LC_TIME gives "de_DE.UTF-8".
        const QString value = env.value(name);
        if (!value.isEmpty())
            return value;
    }
    return u"C"_s;
}

QProcessEnvironment OsInfoObject::environment() const
{
    return sources_.environment ? *sources_.environment : QProcessEnvironment::systemEnvironment();
}

QTimeZone OsInfoObject::timeZone() const
{
    return sources_.timeZone ? *sources_.timeZone : QTimeZone::systemTimeZone();
}

QDateTime OsInfoObject::now() const
{
    // Converting to the chosen zone keeps the instant and changes only how it is expressed, so
    // local time and zone offset agree even when just one of them is replaced.
    return (sources_.now ? *sources_.now : QDateTime::currentDateTime()).toTimeZone(timeZone());
}

qint64 OsInfoObject::GetOsBuildNumber() const { return kNoNumber; }
QString OsInfoObject::GetOsBootDevice() const { return kNoText; }
QString OsInfoObject::GetOsBuildType() const { return kNoText; }

QString OsInfoObject::GetOsCaption() const
{
    for (const QString& path : kOsReleaseFiles) {
        const QByteArray osRelease = ReadSystemFile(sources_.root, path);
        if (osRelease.isNull())
            continue;
        // The first readable file decides, even when it has no PRETTY_NAME; the second is not
        // consulted for the missing name.
        const std::optional<QByteArray> pretty = FieldValue(osRelease, "PRETTY_NAME", '=');
        const QString caption = pretty ? unquoteOsReleaseValue(*pretty).trimmed() : QString();
        // The name os-release stands for when it names none.
        return caption.isEmpty() ? u"Linux"_s : caption;
    }
    return kNoText;
}

QString OsInfoObject::GetOsCodeSet() const
{
    const QString locale = localeOf("LC_CTYPE");
    // Only the bare names take this branch; "C.UTF-8" goes on and gives "UTF-8".
    if (locale == u"C"_s || locale == u"POSIX"_s)
        return u"ANSI_X3.4-1968"_s;
    const qsizetype dot = locale.indexOf(u'.');
    if (dot < 0)
        return {};
    // The modifier after the code set is dropped: "de_DE.ISO-8859-15@euro" gives "ISO-8859-15".
    return locale.sliced(dot + 1).section(u'@', 0, 0).trimmed();
}

QString OsInfoObject::GetOsCountryCode() const { return kNoText; }
QString OsInfoObject::GetOsCSDVersion() const { return kNoText; }
QString OsInfoObject::GetOsCSName() const { return kernelFile("hostname"); }

qint64 OsInfoObject::GetOsCurrentTimeZone() const
{
    // Seconds to minutes, east of UTC positive: UTC+8 gives 28800 / 60 = 480. The offset is the
    // one in force now, so daylight saving time is included.
    return timeZone().offsetFromUtc(now()) / 60;
}

bool OsInfoObject::GetOsDataExecutionPrevention_Available() const { return hasCpuFlag("nx"); }
bool OsInfoObject::GetOsDataExecutionPrevention_32BitApplications() const { return kNoBoolean; }
bool OsInfoObject::GetOsDataExecutionPrevention_Drivers() const { return kNoBoolean; }
qint64 OsInfoObject::GetOsDataExecutionPrevention_SupportPolicy() const { return kNoNumber; }
bool OsInfoObject::GetOsDebug() const { return kNoBoolean; }
QString OsInfoObject::GetOsDescription() const { return kNoText; }
bool OsInfoObject::GetOsDistributed() const { return kNoBoolean; }
qint64 OsInfoObject::GetOsEncryptionLevel() const { return kNoNumber; }
qint64 OsInfoObject::GetOsForegroundApplicationBoost() const { return kNoNumber; }
qint64 OsInfoObject::GetOsFreePhysicalMemory() const { return freeMemoryKiB(); }
qint64 OsInfoObject::GetOsFreeSpaceInPagingFiles() const { return memInfoKiB("SwapFree"); }
QString OsInfoObject::GetOsTitle() const { return GetOsCaption(); }
// Each part counts as 0 when its field is missing, so a system without swap gives just the free
// memory.
qint64 OsInfoObject::GetOsFreeVirtualMemory() const { return freeMemoryKiB() + memInfoKiB("SwapFree"); }
QDateTime OsInfoObject::GetOsInstallDate() const { return {}; }

QDateTime OsInfoObject::GetOsLastBootUpTime() const
{
    const QByteArray stat = ReadSystemFile(sources_.root, u"proc/stat"_s);
    // The kernel's btime line holds the boot time in seconds since 1970 UTC; the zone below
    // affects only how it is expressed.
    const std::optional<QByteArray> btime = FieldValue(stat, "btime", ' ');
    const std::optional<qint64> seconds = btime ? LeadingWholeNumber(*btime) : std::nullopt;
    if (!seconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(*seconds, timeZone());
}

QDateTime OsInfoObject::GetOsLocalDateTime() const { return now(); }
// The locale the system is set to as a whole (LC_ALL, else LANG).
QString OsInfoObject::GetOsLocale() const { return localeNameOnly(localeOf("LANG")); }
QString OsInfoObject::GetOsManufacturer() const { return kNoText; }

qint64 OsInfoObject::GetOsMaxNumberOfProcesses() const
{
    return LeadingWholeNumber(kernelFile("pid_max").toLatin1()).value_or(kNoNumber);
}

qint64 OsInfoObject::GetOsMaxProcessMemorySize() const { return kNoNumber; }

int OsInfoObject::GetOsMUILanguages(QStringList& languages) const
{
    const QProcessEnvironment env = environment();
    // LANGUAGE lists the message languages in the order of preference; without
    // it messages follow their locale.
    QStringList found = env.value(u"LANGUAGE"_s).split(u':', Qt::SkipEmptyParts);
    if (found.isEmpty())
        found = {localeNameOnly(localeOf("LC_MESSAGES"))};
    // Names are added after whatever the caller's list already holds, and the result counts only
    // those added. "zh_CN::en" adds two, since empty parts are skipped; the fallback above ensures
    // at least one.
    for (const QString& language : found)
        languages.append(language.trimmed());
    return int(found.size());
}

qint64 OsInfoObject::GetOsNumberOfLicensedUsers() const { return kNoNumber; }

qint64 OsInfoObject::GetOsNumberOfProcesses() const
{
    // Every process has a folder under proc named by its id.
    qint64 count = 0;
    // "proc" must stay relative: QDir::filePath returns an absolute path unchanged, which would
    // bypass the root. An unreadable folder gives no entries and so a count of 0.
    const QStringList entries = QDir(QDir(sources_.root).filePath(u"proc"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        // Only names made wholly of the digits 0 to 9 count: "4312" does, "sys" and "self" do not.
        if (std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            ++count;
    }
    return count;
}

qint64 OsInfoObject::GetOsNumberOfUsers() const { return kNoNumber; }
qint64 OsInfoObject::GetOsOperatingSystemSKU() const { return kNoNumber; }
QString OsInfoObject::GetOsOrganization() const { return kNoText; }

QString OsInfoObject::GetOsOSArchitecture() const
{
    // Kernels since 6.1 offer the machine name as a file; older ones only
    // through uname.
    const QString arch = kernelFile("arch");
    if (arch != kNoText && !arch.isEmpty())
        return arch;
    return kernelMachine().trimmed();
}

qint64 OsInfoObject::GetOsOSLanguage() const { return kNoNumber; }
qint64 OsInfoObject::GetOsOSProductSuite() const { return kNoNumber; }
qint64 OsInfoObject::GetOsOSType() const { return kNoNumber; }
bool OsInfoObject::IsOsWindowsNt() const { return GetOsOSType() == 18; }
QString OsInfoObject::GetOsOtherTypeDescription() const { return kNoText; }
bool OsInfoObject::GetOsPAEEnabled() const { return hasCpuFlag("pae"); }
QString OsInfoObject::GetOsPlusProductID() const { return kNoText; }
qint64 OsInfoObject::GetOsPlusVersionNumber() const { return kNoNumber; }
bool OsInfoObject::GetOsPortableOperatingSystem() const { return kNoBoolean; }
bool OsInfoObject::GetOsPrimary() const { return kNoBoolean; }

// kProductType is 0 here, so this and the checks for 2 and 1 below all answer false.
bool OsInfoObject::IsOsServer() const { return kProductType == 3; }
QString OsInfoObject::GetOsRegisteredUser() const { return kNoText; }
QString OsInfoObject::GetOsSerialNumber() const { return kNoText; }
qint64 OsInfoObject::GetOsServicePackMajorVersion() const { return kNoNumber; }
qint64 OsInfoObject::GetOsServicePackMinorVersion() const { return kNoNumber; }
qint64 OsInfoObject::GetOsSizeStoredInPagingFiles() const { return memInfoKiB("SwapTotal"); }
QString OsInfoObject::GetOsStatus() const { return kNoText; }
qint64 OsInfoObject::GetOsSuiteMask() const { return kNoNumber; }
QString OsInfoObject::GetOsSystemDevice() const { return kNoText; }
QString OsInfoObject::GetOsSystemDirectory() const { return kNoText; }
QString OsInfoObject::GetOsSystemDrive() const { return kNoText; }
qint64 OsInfoObject::GetOsTotalSwapSpaceSize() const { return memInfoKiB("SwapTotal"); }
qint64 OsInfoObject::GetOsTotalVirtualMemorySize() const { return memInfoKiB("MemTotal") + memInfoKiB("SwapTotal"); }
qint64 OsInfoObject::GetOsTotalVisibleMemorySize() const { return memInfoKiB("MemTotal"); }
QString OsInfoObject::GetOsVersion() const { return kernelFile("osrelease"); }
QString OsInfoObject::GetOsWindowsDirectory() const { return kNoText; }
bool OsInfoObject::IsOsDomainController() const { return kProductType == 2; }
bool OsInfoObject::IsOsWorkstation() const { return kProductType == 1; }

QString OsInfoObject::GetCurrentUserName() const
{
    // A name given in the sources wins even when it is empty; the system is asked only when none
    // was given.
    return (sources_.userName ? *sources_.userName : GetLogonUserName()).trimmed();
}

QString OsInfoObject::GetTimeZoneName() const
{
    // This is the zone's IANA identifier, such as "Asia/Shanghai", not a translated display name.
    return QString::fromUtf8(timeZone().id()).trimmed();
}

QString OsInfoObject::GetLocaleCurrencySymbol() const
{
    // Each locale getter here follows its own category, so currency and dates can come from
    // different locales. The code set is cut off first, leaving the language and country for
    // QLocale.
    return QLocale(localeNameOnly(localeOf("LC_MONETARY"))).currencySymbol().trimmed();
}

QString OsInfoObject::GetLocaleLongDatePattern() const
{
    // The result is a pattern in Qt's format letters, not a formatted date, and it comes from
    // QLocale's data for the named locale.
    return QLocale(localeNameOnly(localeOf("LC_TIME"))).dateFormat(QLocale::LongFormat).trimmed();
}

QString OsInfoObject::GetLocaleTimePattern() const
{
    return QLocale(localeNameOnly(localeOf("LC_TIME"))).timeFormat(QLocale::LongFormat).trimmed();
}
