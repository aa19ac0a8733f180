#include "desktop/UsageSampler.h"

#include "desktop/SystemFiles.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFailed = -1;
constexpr int kFirstReading = 100;
constexpr int kSummedFields = 8;
constexpr int kIdleField = 3;
constexpr int kIowaitField = 4;

} // namespace

std::optional<CpuTimes> ParseCpuTimes(const QByteArray& stat)
{
    const std::optional<QByteArray> line = FieldValue(stat, "cpu", ' ');
    if (!line)
        return std::nullopt;
    const QList<QByteArray> fields = line->simplified().split(' ');
    // Kernels before 2.6.11 have fewer fields; at least up to idle is needed.
    if (fields.size() <= kIdleField)
        return std::nullopt;
    CpuTimes times;
    for (int i = 0; i < kSummedFields && i < fields.size(); ++i) {
        bool ok = false;
        const quint64 ticks = fields[i].toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        times.total += ticks;
        if (i == kIdleField || i == kIowaitField)
            times.idle += ticks;
    }
    return times;
}

int MemoryLoadPercent(qint64 freeKiB, qint64 totalKiB)
{
    if (totalKiB <= 0)
        return kFailed;
    const int load = int(100.0 - double(freeKiB) * 100.0 / double(totalKiB));
    return std::clamp(load, 0, 100);
}

QString CpuUsageText(int percent)
{
    return u"CPU:"_s + QString::number(percent) + u"%"_s;
}

QString RamUsageText(int percent)
{
    return u"RAM:"_s + QString::number(percent) + u"%"_s;
}

QString MemoryUsageText(qint64 freeKiB, qint64 totalKiB)
{
    if (totalKiB <= 0)
        return u"0MiB / 0MiB"_s;
    const qint64 used = std::max<qint64>(totalKiB - freeKiB, 0) / 1024;
    const qint64 all = totalKiB / 1024;
    return QString::number(used) + u"MiB / "_s + QString::number(all) + u"MiB"_s;
}

UsageSampler::UsageSampler(OsInfoSources sources)
    : sources_(std::move(sources))
{
}

int UsageSampler::GetCpuUsagePercent()
{
    return CpuUsageFromStat(ReadSystemFile(sources_.root, u"proc/stat"_s));
}

int UsageSampler::CpuUsageFromStat(const QByteArray& stat)
{
    const std::optional<CpuTimes> now = ParseCpuTimes(stat);
    if (!now)
        return kFailed;
    const std::optional<CpuTimes> before = std::exchange(previous_, now);
    if (!before)
        return kFirstReading;
    if (now->total <= before->total || now->idle < before->idle) {
        // Not moved, or counters that went back (a processor taken offline):
        // no figure this time, the next reading measures from this one.
        return kFailed;
    }
    const double idleShare = double(now->idle - before->idle) / double(now->total - before->total) * 100.0;
    const int load = int(100.0 - idleShare + 0.5);
    return std::clamp(load, 1, 100);
}

UsageTexts UsageSampler::ReadUsage()
{
    UsageTexts texts;
    texts.cpu = CpuUsageText(GetCpuUsagePercent());
    const OsInfoObject os(sources_);
    const qint64 freeKiB = os.GetOsFreePhysicalMemory();
    const qint64 totalKiB = os.GetOsTotalVisibleMemorySize();
    texts.ram = RamUsageText(MemoryLoadPercent(freeKiB, totalKiB));
    texts.memory = MemoryUsageText(freeKiB, totalKiB);
    return texts;
}
