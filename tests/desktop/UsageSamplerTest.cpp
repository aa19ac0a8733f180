/*
 * Checks the processor and memory figures and the texts made from them. Processor load is the
 * change between two readings of proc/stat, so a sampler remembers its last good reading and the
 * order of calls decides each result. Memory figures need a single reading of proc/meminfo. Most
 * tests pass text in directly or read files below a scratch root; the last one reads the running
 * system.
 */
#include "desktop/UsageSampler.h"

#include "desktop/SystemRootFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A proc/stat whose "cpu" line holds the given fields (user nice system idle
// iowait irq softirq steal guest guest_nice), with a per-processor line after it.
QByteArray stat(const QByteArray& fields)
{
    // The cpu0 line holds different numbers, so taking the wrong line would change the results.
    return "cpu  " + fields + "\ncpu0 1 1 1 1 1 1 1 1 0 0\nbtime 1710491405\n";
}

TEST(UsageSampler, ProcessorLoadFromTwoSamples)
{
    struct Case {
        const char* name;
        QByteArray first;
        QByteArray second;  // null: could not be read
        int expected;
    };
    // Load is the busy share of the change in all counters, with idle and iowait as the idle part.
    // For the iowait row, 50 user, 50 idle and 100 iowait give 50 of 200, or 25. Guest time is
    // left out, since user time contains it. 896 of 1024 is 87.5 and rounds to 88. A machine with
    // no busy time still shows 1, and no change at all gives -1, as there is nothing to divide by.
    const Case cases[] = {
        {"idle machine", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1000 0 500 90200 100 0 10 0 0 0"), 1},
        {"nearly idle", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1001 0 500 90199 100 0 10 0 0 0"), 1},
        {"busy machine", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1150 10 540 90000 100 0 10 0 0 0"), 100},
        {"half busy", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1050 0 550 90100 100 0 10 0 0 0"), 50},
        {"iowait counts as idle", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1050 0 500 90050 200 0 10 0 0 0"), 25},
        {"irq, softirq and steal count as busy", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1000 0 500 90100 100 20 40 50 0 0"), 50},
        {"guest time is already in user time", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1050 0 500 90050 100 0 10 0 5000 5000"), 50},
        {"rounded to the nearest", stat("0 0 0 0 0 0 0 0 0 0"), stat("254 0 0 746 0 0 0 0 0 0"), 25},
        {"rounded half up", stat("0 0 0 0 0 0 0 0 0 0"), stat("896 0 0 128 0 0 0 0 0 0"), 88},
        {"old kernel with four fields", stat("1000 0 500 90000"), stat("1100 0 500 90100"), 50},
        {"no change since the last sample", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1000 0 500 90000 100 0 10 0 0 0"), -1},
        {"unreadable", stat("1000 0 500 90000 100 0 10 0 0 0"), QByteArray(), -1},
        {"no cpu line", stat("1000 0 500 90000 100 0 10 0 0 0"), "intr 1 2 3\nbtime 1\n", -1},
        {"not numbers", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1000 x 500 90000 100 0 10 0 0 0"), -1},
        {"too few fields", stat("1000 0 500 90000 100 0 10 0 0 0"), stat("1000 0 500"), -1},
    };
    for (const Case& c : cases) {
        UsageSampler sampler;
        // With nothing to compare against, the first good reading gives 100, not the failure value
        // -1.
        EXPECT_EQ(sampler.CpuUsageFromStat(c.first), 100) << c.name << ": the first reading";
        EXPECT_EQ(sampler.CpuUsageFromStat(c.second), c.expected) << c.name;
    }
}

TEST(UsageSampler, AFailedReadingKeepsThePreviousSample)
{
    UsageSampler sampler;
    ASSERT_EQ(sampler.CpuUsageFromStat(stat("1000 0 500 90000 100 0 10 0 0 0")), 100);
    // Neither failure may replace the stored sample, or the next reading would have nothing sound
    // to measure from.
    EXPECT_EQ(sampler.CpuUsageFromStat(QByteArray()), -1);
    EXPECT_EQ(sampler.CpuUsageFromStat("garbage"), -1);
    // Measured against the first sample: 100 busy of 400.
    EXPECT_EQ(sampler.CpuUsageFromStat(stat("1100 0 500 90300 100 0 10 0 0 0")), 25);
    // An unchanged sample gives no figure; the next one measures from the last.
    EXPECT_EQ(sampler.CpuUsageFromStat(stat("1100 0 500 90300 100 0 10 0 0 0")), -1);
    // 100 busy of 200 since the reading before; measured from the very first sample it would be
    // 200 of 600, or 33.
    EXPECT_EQ(sampler.CpuUsageFromStat(stat("1200 0 500 90400 100 0 10 0 0 0")), 50);
}

TEST(UsageSampler, CountersThatGoBackGiveNoFigureOnce)
{
    UsageSampler sampler;
    ASSERT_EQ(sampler.CpuUsageFromStat(stat("5000 0 500 90000 100 0 10 0 0 0")), 100);
    // Unlike an unreadable file, a reading with lower counters is stored although it gives -1. The
    // next one is measured from it: 100 busy of 200 is 50.
    EXPECT_EQ(sampler.CpuUsageFromStat(stat("1000 0 500 80000 100 0 10 0 0 0")), -1);
    EXPECT_EQ(sampler.CpuUsageFromStat(stat("1100 0 500 80100 100 0 10 0 0 0")), 50);
}

TEST(UsageSampler, ReadsProcStatBelowItsRoot)
{
    ScratchSystemRoot root;
    UsageSampler sampler(FixedSources(root.path()));
    // A failed read does not use up the first reading, so the next call still gives 100.
    EXPECT_EQ(sampler.GetCpuUsagePercent(), -1) << "no proc/stat yet";
    root.write(u"proc/stat"_s, stat("1000 0 500 90000 100 0 10 0 0 0"));
    EXPECT_EQ(sampler.GetCpuUsagePercent(), 100);
    root.write(u"proc/stat"_s, stat("1030 0 500 90090 100 0 10 0 0 0"));
    // 30 busy of 30 + 90 = 120 gives 25.
    EXPECT_EQ(sampler.GetCpuUsagePercent(), 25);
    root.remove(u"proc/stat"_s);
    EXPECT_EQ(sampler.GetCpuUsagePercent(), -1);
}

TEST(UsageSampler, MemoryFiguresAndTexts)
{
    struct Case {
        qint64 freeKiB;
        qint64 totalKiB;
        int percent;
        QString ram;
        QString memory;
    };
    // Used memory is total minus free, and every division truncates. In the first row 5321 * 1024
    // + 100 KiB are used: the odd 100 KiB vanish from the MiB figure, and 32.7 percent becomes 32.
    // More free than total counts as nothing used, and a total of 0 gives -1 instead of a division
    // by zero.
    const Case cases[] = {
        {16649216 - 5321 * 1024 - 100, 16649216, 32, u"RAM:32%"_s, u"5321MiB / 16259MiB"_s},
        {8 * 1024 * 1024, 16 * 1024 * 1024, 50, u"RAM:50%"_s, u"8192MiB / 16384MiB"_s},
        {1, 3, 66, u"RAM:66%"_s, u"0MiB / 0MiB"_s},  // truncated, not rounded
        {0, 2048, 100, u"RAM:100%"_s, u"2MiB / 2MiB"_s},
        {2048, 2048, 0, u"RAM:0%"_s, u"0MiB / 2MiB"_s},
        {4096, 2048, 0, u"RAM:0%"_s, u"0MiB / 2MiB"_s},  // more free than there is
        {1000, 0, -1, u"RAM:-1%"_s, u"0MiB / 0MiB"_s},
        {0, 0, -1, u"RAM:-1%"_s, u"0MiB / 0MiB"_s},
    };
    for (const Case& c : cases) {
        const int percent = MemoryLoadPercent(c.freeKiB, c.totalKiB);
        EXPECT_EQ(percent, c.percent) << c.freeKiB << " of " << c.totalKiB;
        EXPECT_EQ(RamUsageText(percent), c.ram);
        EXPECT_EQ(MemoryUsageText(c.freeKiB, c.totalKiB), c.memory) << c.freeKiB << " of " << c.totalKiB;
    }
    EXPECT_EQ(CpuUsageText(7), u"CPU:7%"_s);
    EXPECT_EQ(CpuUsageText(-1), u"CPU:-1%"_s);
}

TEST(UsageSampler, ReadingFromMeminfo)
{
    struct Case {
        const char* name;
        QByteArray meminfo;  // null: no file
        UsageTexts expected;
    };
    // MemAvailable is preferred: 16649216 - 11200000 = 5449216 KiB used, or 5321 MiB. Without it
    // MemFree alone counts as free and Buffers do not, which gives 15600640 KiB, or 15235 MiB.
    const Case cases[] = {
        {"with MemAvailable",
         "MemTotal:       16649216 kB\nMemFree:         1048576 kB\nMemAvailable:   11200000 kB\n",
         {u"CPU:100%"_s, u"RAM:32%"_s, u"5321MiB / 16259MiB"_s}},
        {"without MemAvailable",
         "MemTotal:       16649216 kB\nMemFree:         1048576 kB\nBuffers:          204800 kB\n",
         {u"CPU:100%"_s, u"RAM:93%"_s, u"15235MiB / 16259MiB"_s}},
        {"total 0", "MemTotal:              0 kB\nMemFree:               0 kB\n",
         {u"CPU:100%"_s, u"RAM:-1%"_s, u"0MiB / 0MiB"_s}},
        {"no total", "MemFree:         1048576 kB\n", {u"CPU:100%"_s, u"RAM:-1%"_s, u"0MiB / 0MiB"_s}},
        {"unreadable", QByteArray(), {u"CPU:100%"_s, u"RAM:-1%"_s, u"0MiB / 0MiB"_s}},
    };
    for (const Case& c : cases) {
        ScratchSystemRoot root;
        root.write(u"proc/stat"_s, stat("1000 0 500 90000 100 0 10 0 0 0"));
        // A null array means that no file is written at all, which is not the same as an empty
        // file.
        if (!c.meminfo.isNull())
            root.write(u"proc/meminfo"_s, c.meminfo);
        // A new sampler for each case, so its processor figure is the first reading and always
        // 100.
        UsageSampler sampler(FixedSources(root.path()));
        const UsageTexts got = sampler.ReadUsage();
        EXPECT_EQ(got.cpu, c.expected.cpu) << c.name;
        EXPECT_EQ(got.ram, c.expected.ram) << c.name;
        EXPECT_EQ(got.memory, c.expected.memory) << c.name;
    }
}

TEST(UsageSampler, ReadsTheRunningSystem)
{
    // The live proc files: a figure in range, never the failure form.
    UsageSampler sampler;
    // Takes the first reading, so ReadUsage below measures a real interval.
    EXPECT_EQ(sampler.GetCpuUsagePercent(), 100);
    const UsageTexts texts = sampler.ReadUsage();
    // Only the prefix is checked: the two readings follow so closely that the counters may not
    // have moved, and then -1 is a proper answer.
    EXPECT_TRUE(texts.cpu.startsWith(u"CPU:"_s));
    const OsInfoObject os;
    EXPECT_GT(os.GetOsTotalVisibleMemorySize(), 0);
    EXPECT_GT(os.GetOsFreePhysicalMemory(), 0);
    EXPECT_NE(texts.ram, u"RAM:-1%"_s);
    EXPECT_NE(texts.memory, u"0MiB / 0MiB"_s);
}

} // namespace
