#pragma once

#include "desktop/OsInfoObject.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The processor's summed times from the "cpu" line of proc/stat, in clock ticks.
struct CpuTimes {
    quint64 idle = 0;   // idle and iowait
    quint64 total = 0;  // user, nice, system, idle, iowait, irq, softirq, steal
    bool operator==(const CpuTimes&) const = default;
};

// Nothing when the text has no readable "cpu" line.
std::optional<CpuTimes> ParseCpuTimes(const QByteArray& stat);

// Memory in use as a percentage of the total, truncated; -1 when there is no
// total to divide by.
int MemoryLoadPercent(qint64 freeKiB, qint64 totalKiB);

// "CPU:12%" and "RAM:34%".
QString CpuUsageText(int percent);
QString RamUsageText(int percent);
// "5321MiB / 16259MiB": memory in use and the total; "0MiB / 0MiB" without a total.
QString MemoryUsageText(qint64 freeKiB, qint64 totalKiB);

// What one reading of the monitor shows.
struct UsageTexts {
    QString cpu;     // "CPU:n%"
    QString ram;     // "RAM:n%"
    QString memory;  // "usedMiB / allMiB"
};

// Processor and memory load, read every few seconds. The processor load is the
// share of time not idle since the previous reading, which the sampler keeps.
class UsageSampler {
public:
    explicit UsageSampler(OsInfoSources sources = {});

    // Reads proc/stat: the load since the previous reading, 1 to 100 (an idle
    // machine gives 1, never 0). The first reading gives 100. A stat that cannot
    // be read, or that has not moved since the previous reading, gives -1.
    int GetCpuUsagePercent();
    // The same over a stat text already read (null when it could not be).
    int CpuUsageFromStat(const QByteArray& stat);

    // One reading: the processor load, then the memory figures.
    UsageTexts ReadUsage();

private:
    OsInfoSources sources_;
    std::optional<CpuTimes> previous_;
};
