/*
 * Checks the answers OsInfoObject gives about the operating system, using a directory tree with
 * sample system files and a fixed environment, time and time zone in place of the live ones. A
 * test takes the sources from FixedSources, changes the part it is about, and builds the object
 * from them. Tables then cover the parsing of meminfo and os-release, the precedence of the locale
 * variables and the time zone offset. Questions with no answer on this platform, and files that
 * don't exist, must give fixed empty forms: "0", 0, false or an invalid date. The last test reads
 * the real machine and so checks only loose bounds.
 */
#include "desktop/OsInfoObject.h"

#include "desktop/SystemRootFixture.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OsInfoObject, AnswersFromTheSampleSystem)
{
    const OsInfoObject os(FixedSources(SampleSystemRoot()));

    struct TextCase {
        const char* getter;
        QString got;
        QString expected;
    };
    // The getters are called while the table is built, so the loop only compares stored results;
    // the getter's name is kept for the failure message.
    const TextCase texts[] = {
        {"GetOsCaption", os.GetOsCaption(), u"Debian GNU/Linux 12 (bookworm)"_s},
        {"GetOsTitle", os.GetOsTitle(), u"Debian GNU/Linux 12 (bookworm)"_s},
        {"GetOsCSName", os.GetOsCSName(), u"mc-host"_s},
        {"GetOsVersion", os.GetOsVersion(), u"6.1.0-18-amd64"_s},
        {"GetOsOSArchitecture", os.GetOsOSArchitecture(), u"x86_64"_s},
        {"GetOsCodeSet", os.GetOsCodeSet(), u"UTF-8"_s},
        {"GetOsLocale", os.GetOsLocale(), u"zh_CN"_s},
        {"GetCurrentUserName", os.GetCurrentUserName(), u"steve"_s},
        {"GetTimeZoneName", os.GetTimeZoneName(), u"Asia/Shanghai"_s},
        {"GetLocaleCurrencySymbol", os.GetLocaleCurrencySymbol(), u"¥"_s},
        {"GetLocaleLongDatePattern", os.GetLocaleLongDatePattern(), u"yyyy年M月d日dddd"_s},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(c.got, c.expected) << c.getter;
    // Checked for a part only, as the locale's time pattern may hold more than the hours, minutes
    // and seconds.
    EXPECT_TRUE(os.GetLocaleTimePattern().contains(u"HH:mm:ss"_s)) << os.GetLocaleTimePattern().toStdString();

    struct NumberCase {
        const char* getter;
        qint64 got;
        qint64 expected;
    };
    // Memory sizes stay in the kB of meminfo. The virtual figures are sums of memory and swap:
    // 16649216 + 4194300 in total and 11200000 + 4000000 free. The time zone is an offset in
    // minutes, 480 for the eight hours of Asia/Shanghai.
    const NumberCase numbers[] = {
        {"GetOsFreePhysicalMemory", os.GetOsFreePhysicalMemory(), 11200000},
        {"GetOsTotalVisibleMemorySize", os.GetOsTotalVisibleMemorySize(), 16649216},
        {"GetOsFreeSpaceInPagingFiles", os.GetOsFreeSpaceInPagingFiles(), 4000000},
        {"GetOsSizeStoredInPagingFiles", os.GetOsSizeStoredInPagingFiles(), 4194300},
        {"GetOsTotalSwapSpaceSize", os.GetOsTotalSwapSpaceSize(), 4194300},
        {"GetOsTotalVirtualMemorySize", os.GetOsTotalVirtualMemorySize(), 16649216 + 4194300},
        {"GetOsFreeVirtualMemory", os.GetOsFreeVirtualMemory(), 11200000 + 4000000},
        {"GetOsNumberOfProcesses", os.GetOsNumberOfProcesses(), 3},
        {"GetOsMaxNumberOfProcesses", os.GetOsMaxNumberOfProcesses(), 4194304},
        {"GetOsCurrentTimeZone", os.GetOsCurrentTimeZone(), 480},
    };
    for (const NumberCase& c : numbers)
        EXPECT_EQ(c.got, c.expected) << c.getter;

    EXPECT_TRUE(os.GetOsPAEEnabled());
    EXPECT_TRUE(os.GetOsDataExecutionPrevention_Available());

    const QTimeZone shanghai("Asia/Shanghai");
    EXPECT_EQ(os.GetOsLastBootUpTime(), QDateTime(QDate(2024, 3, 15), QTime(16, 30, 5), shanghai));
    // QDateTime's == compares moments in time, so the same moment in another zone would pass the
    // line above. The zone needs its own check.
    EXPECT_EQ(os.GetOsLastBootUpTime().timeZone(), shanghai);
    EXPECT_EQ(os.GetOsLocalDateTime(), QDateTime(QDate(2024, 3, 15), QTime(16, 30, 5), shanghai));
    // Checks the clock time as shown in the zone, which the comparison of moments leaves open.
    EXPECT_EQ(os.GetOsLocalDateTime().time(), QTime(16, 30, 5));
}

TEST(OsInfoObject, QuestionsWithoutAnAnswerHereGiveTheEmptyForms)
{
    const OsInfoObject os(FixedSources(SampleSystemRoot()));
    // An unanswerable text is the string "0" and not an empty one, so code that shows or tests
    // these answers has to expect that character.
    const QString texts[] = {
        os.GetOsBootDevice(), os.GetOsBuildType(), os.GetOsCountryCode(), os.GetOsCSDVersion(),
        os.GetOsDescription(), os.GetOsManufacturer(), os.GetOsOrganization(), os.GetOsOtherTypeDescription(),
        os.GetOsPlusProductID(), os.GetOsRegisteredUser(), os.GetOsSerialNumber(), os.GetOsStatus(),
        os.GetOsSystemDevice(), os.GetOsSystemDirectory(), os.GetOsSystemDrive(), os.GetOsWindowsDirectory(),
    };
    for (const QString& text : texts)
        EXPECT_EQ(text, u"0"_s);
    const qint64 numbers[] = {
        os.GetOsBuildNumber(), os.GetOsDataExecutionPrevention_SupportPolicy(), os.GetOsEncryptionLevel(),
        os.GetOsForegroundApplicationBoost(), os.GetOsMaxProcessMemorySize(), os.GetOsNumberOfLicensedUsers(),
        os.GetOsNumberOfUsers(), os.GetOsOperatingSystemSKU(), os.GetOsOSLanguage(), os.GetOsOSProductSuite(),
        os.GetOsOSType(), os.GetOsPlusVersionNumber(), os.GetOsServicePackMajorVersion(),
        os.GetOsServicePackMinorVersion(), os.GetOsSuiteMask(),
    };
    for (qint64 number : numbers)
        EXPECT_EQ(number, 0);
    const bool booleans[] = {
        os.GetOsDataExecutionPrevention_32BitApplications(), os.GetOsDataExecutionPrevention_Drivers(),
        os.GetOsDebug(), os.GetOsDistributed(), os.GetOsPortableOperatingSystem(), os.GetOsPrimary(),
        os.IsOsWindowsNt(), os.IsOsServer(), os.IsOsDomainController(), os.IsOsWorkstation(),
    };
    for (bool boolean : booleans)
        EXPECT_FALSE(boolean);
    // A date has no zero form, so an invalid QDateTime stands for the missing answer.
    EXPECT_FALSE(os.GetOsInstallDate().isValid());
}

TEST(OsInfoObject, MissingFilesGiveTheEmptyForms)
{
    // The tree has no files in it. Each getter must cope with that and return its empty form, the
    // same one as for an unanswerable question.
    ScratchSystemRoot empty;
    const OsInfoObject os(FixedSources(empty.path()));
    EXPECT_EQ(os.GetOsCaption(), u"0"_s);
    EXPECT_EQ(os.GetOsVersion(), u"0"_s);
    EXPECT_EQ(os.GetOsCSName(), u"0"_s);
    EXPECT_EQ(os.GetOsTotalVisibleMemorySize(), 0);
    EXPECT_EQ(os.GetOsFreePhysicalMemory(), 0);
    // The sum of two missing figures is 0 as well.
    EXPECT_EQ(os.GetOsTotalVirtualMemorySize(), 0);
    EXPECT_EQ(os.GetOsNumberOfProcesses(), 0);
    EXPECT_EQ(os.GetOsMaxNumberOfProcesses(), 0);
    EXPECT_FALSE(os.GetOsPAEEnabled());
    EXPECT_FALSE(os.GetOsDataExecutionPrevention_Available());
    EXPECT_FALSE(os.GetOsLastBootUpTime().isValid());
}

TEST(OsInfoObject, FreeMemoryIsMemAvailableOrElseMemFree)
{
    struct Case {
        const char* name;
        QByteArray meminfo;
        qint64 free;
        qint64 total;
    };
    // MemAvailable is preferred wherever it stands in the file, and MemFree is used when it is
    // absent or isn't a number: "some kB" falls back to 7. A total that can't be read gives 0.
    // Names must match in full, so MemTotalHigh doesn't count as MemTotal.
    const Case cases[] = {
        {"both", "MemTotal: 2048 kB\nMemFree: 100 kB\nMemAvailable: 1500 kB\n", 1500, 2048},
        {"MemAvailable first in the file", "MemAvailable: 1500 kB\nMemTotal: 2048 kB\nMemFree: 100 kB\n", 1500, 2048},
        {"old kernel", "MemTotal: 2048 kB\nMemFree: 100 kB\nBuffers: 50 kB\n", 100, 2048},
        {"neither", "MemTotal: 2048 kB\n", 0, 2048},
        {"total 0", "MemTotal: 0 kB\nMemFree: 0 kB\n", 0, 0},
        {"not a number", "MemTotal: lots kB\nMemAvailable: some kB\nMemFree: 7 kB\n", 7, 0},
        {"a longer name is not the name", "MemTotalHigh: 9 kB\nMemFreeish: 9 kB\nMemFree: 7 kB\n", 7, 0},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so no file from the case before can supply an answer.
        ScratchSystemRoot root;
        root.write(u"proc/meminfo"_s, c.meminfo);
        const OsInfoObject os(FixedSources(root.path()));
        EXPECT_EQ(os.GetOsFreePhysicalMemory(), c.free) << c.name;
        EXPECT_EQ(os.GetOsTotalVisibleMemorySize(), c.total) << c.name;
    }
}

TEST(OsInfoObject, CaptionFromOsRelease)
{
    struct Case {
        const char* name;
        QByteArray etcOsRelease;     // null: no such file
        QByteArray usrLibOsRelease;  // null: no such file
        QString caption;
    };
    // Two kinds of failure are kept apart: a file without a usable PRETTY_NAME gives "Linux",
    // while no file at all gives "0". Quotes are removed, escaped quotes inside them are resolved
    // and outer spaces trimmed. The file in etc wins over the one in usr/lib.
    const Case cases[] = {
        {"double quotes", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", {},
         u"Debian GNU/Linux 12 (bookworm)"_s},
        {"single quotes", "PRETTY_NAME='Ubuntu 24.04 LTS'\n", {}, u"Ubuntu 24.04 LTS"_s},
        {"no quotes", "PRETTY_NAME=Alpine\n", {}, u"Alpine"_s},
        {"escapes", "PRETTY_NAME=\"My \\\"Own\\\" Linux\"\n", {}, u"My \"Own\" Linux"_s},
        {"spaces trimmed", "PRETTY_NAME=\"  Arch Linux  \"\n", {}, u"Arch Linux"_s},
        {"no pretty name", "NAME=Something\n", {}, u"Linux"_s},
        {"empty pretty name", "PRETTY_NAME=\"\"\n", {}, u"Linux"_s},
        {"only the vendor file", {}, "PRETTY_NAME=\"Fedora Linux 40\"\n", u"Fedora Linux 40"_s},
        {"etc before usr/lib", "PRETTY_NAME=\"Local\"\n", "PRETTY_NAME=\"Vendor\"\n", u"Local"_s},
        {"no file", {}, {}, u"0"_s},
    };
    for (const Case& c : cases) {
        ScratchSystemRoot root;
        // isNull and not isEmpty: a {} in the table is a null QByteArray and means that the file
        // must not exist, whereas an empty but present file would be a different case.
        if (!c.etcOsRelease.isNull())
            root.write(u"etc/os-release"_s, c.etcOsRelease);
        if (!c.usrLibOsRelease.isNull())
            root.write(u"usr/lib/os-release"_s, c.usrLibOsRelease);
        const OsInfoObject os(FixedSources(root.path()));
        EXPECT_EQ(os.GetOsCaption(), c.caption) << c.name;
        EXPECT_EQ(os.GetOsTitle(), c.caption) << c.name;
    }
}

TEST(OsInfoObject, LocaleAnswersFollowTheLocaleVariables)
{
    struct Case {
        QStringList environment;  // NAME=value
        QString locale;
        QString codeSet;
        QString currency;
        QStringList languages;
    };
    // LC_ALL goes before a variable for one category, and that goes before LANG. LC_MONETARY=de_DE
    // therefore changes the currency to the euro sign but not the locale, while LC_ALL=en_US
    // replaces the locale, code set and currency together. The code set is the part between '.'
    // and '@', so de_DE.ISO-8859-15@euro gives ISO-8859-15. LANGUAGE is split at its colons with
    // empty parts dropped: "zh_CN:en_US::" gives two languages. With no variable set the answers
    // are those of the C locale.
    const Case cases[] = {
        {{u"LANG=zh_CN.UTF-8"_s}, u"zh_CN"_s, u"UTF-8"_s, u"¥"_s, {u"zh_CN"_s}},
        {{u"LANG=zh_CN.UTF-8"_s, u"LC_MONETARY=de_DE.UTF-8"_s}, u"zh_CN"_s, u"UTF-8"_s, u"€"_s, {u"zh_CN"_s}},
        {{u"LANG=zh_CN.GBK"_s, u"LC_ALL=en_US.UTF-8"_s}, u"en_US"_s, u"UTF-8"_s, u"$"_s, {u"en_US"_s}},
        {{u"LANG=zh_CN.GBK"_s}, u"zh_CN"_s, u"GBK"_s, u"¥"_s, {u"zh_CN"_s}},
        {{u"LANG=de_DE.ISO-8859-15@euro"_s}, u"de_DE"_s, u"ISO-8859-15"_s, u"€"_s, {u"de_DE"_s}},
        {{u"LANG=de_DE"_s}, u"de_DE"_s, u""_s, u"€"_s, {u"de_DE"_s}},
        {{u"LANG=zh_CN.UTF-8"_s, u"LANGUAGE=zh_CN:en_US::"_s}, u"zh_CN"_s, u"UTF-8"_s, u"¥"_s,
         {u"zh_CN"_s, u"en_US"_s}},
        {{u"LANG=en_US.UTF-8"_s, u"LC_MESSAGES=ja_JP.UTF-8"_s}, u"en_US"_s, u"UTF-8"_s, u"$"_s, {u"ja_JP"_s}},
        {{}, u"C"_s, u"ANSI_X3.4-1968"_s, u""_s, {u"C"_s}},
    };
    for (const Case& c : cases) {
        // The sources are copied per case and get a wholly new environment, so the locale
        // variables of the sample system can't mix with those of the case.
        OsInfoSources sources = FixedSources(SampleSystemRoot());
        QProcessEnvironment env;
        // Splits at the first '=' only: section with a start and no end returns the whole rest, so
        // a value may hold further '=' signs.
        for (const QString& kv : c.environment)
            env.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        sources.environment = env;
        const OsInfoObject os(sources);
        const std::string label = c.environment.join(u' ').toStdString();
        EXPECT_EQ(os.GetOsLocale(), c.locale) << label;
        EXPECT_EQ(os.GetOsCodeSet(), c.codeSet) << label;
        EXPECT_EQ(os.GetLocaleCurrencySymbol(), c.currency) << label;
        QStringList languages;
        // The list starts empty here, so the returned count and the list's length agree.
        EXPECT_EQ(os.GetOsMUILanguages(languages), c.languages.size()) << label;
        EXPECT_EQ(languages, c.languages) << label;
    }
}

TEST(OsInfoObject, LanguagesAreAppendedToTheCallersList)
{
    const OsInfoObject os(FixedSources(SampleSystemRoot()));
    // The return value counts the languages added by that call, not the length of the list: the
    // second call returns 1 although the list then holds three entries. Earlier entries stay, and
    // repeats aren't removed.
    QStringList languages{u"earlier"_s};
    EXPECT_EQ(os.GetOsMUILanguages(languages), 1);
    EXPECT_EQ(os.GetOsMUILanguages(languages), 1);
    EXPECT_EQ(languages, (QStringList{u"earlier"_s, u"zh_CN"_s, u"zh_CN"_s}));
}

TEST(OsInfoObject, TimeZoneOffsetFollowsSummerTime)
{
    struct Case {
        QDateTime now;
        qint64 minutes;
    };
    // The offset depends on the given moment, not on the zone alone: New York is five hours behind
    // UTC in January (-300) and four in July (-240).
    const Case cases[] = {
        {QDateTime(QDate(2024, 1, 15), QTime(12, 0), QTimeZone::utc()), -300},
        {QDateTime(QDate(2024, 7, 15), QTime(12, 0), QTimeZone::utc()), -240},
    };
    for (const Case& c : cases) {
        OsInfoSources sources = FixedSources(SampleSystemRoot());
        sources.timeZone = QTimeZone("America/New_York");
        sources.now = c.now;
        const OsInfoObject os(sources);
        EXPECT_EQ(os.GetOsCurrentTimeZone(), c.minutes) << c.now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(os.GetTimeZoneName(), u"America/New_York"_s);
        // The local time is the same moment as the given one, merely expressed in the zone.
        EXPECT_EQ(os.GetOsLocalDateTime().toUTC(), c.now);
        // Qt counts this offset in seconds, so -300 minutes must appear as -18000.
        EXPECT_EQ(os.GetOsLocalDateTime().offsetFromUtc(), c.minutes * 60);
    }
}

TEST(OsInfoObject, ReadsTheRunningSystem)
{
    // Built without sources, so it reads the live system. The values differ between machines, and
    // the checks ask only that an answer exists and is plausible.
    const OsInfoObject os;
    EXPECT_NE(os.GetOsVersion(), u"0"_s);
    EXPECT_FALSE(os.GetOsOSArchitecture().isEmpty());
    EXPECT_NE(os.GetOsOSArchitecture(), u"0"_s);
    EXPECT_GT(os.GetOsNumberOfProcesses(), 0);
    EXPECT_GT(os.GetOsMaxNumberOfProcesses(), 0);
    EXPECT_TRUE(os.GetOsLastBootUpTime().isValid());
    // The boot must lie before the present, which catches a boot time computed with the wrong sign
    // or unit if the result lands in the future.
    EXPECT_LT(os.GetOsLastBootUpTime(), QDateTime::currentDateTime());
}

} // namespace
