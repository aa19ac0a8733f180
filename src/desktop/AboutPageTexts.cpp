/*
 * Fills the About page's texts in one pass from the system object and the caller's two versions.
 */
#include "desktop/AboutPageTexts.h"

#include "desktop/OsInfoObject.h"
#include "desktop/SystemText.h"
#include "desktop/UsageSampler.h"

AboutPageTexts BuildAboutPageTexts(const OsInfoObject& os, const QString& localVersion, const QString& latestVersion)
{
    AboutPageTexts texts;
    texts.userName = os.GetCurrentUserName();
    texts.appVersion = localVersion;
    texts.officialVersion = latestVersion;
    texts.systemText = LinuxSystemText(os);
    // Free memory goes first, then the total, both in KiB.
    texts.memoryText = MemoryUsageText(os.GetOsFreePhysicalMemory(), os.GetOsTotalVisibleMemorySize());
    return texts;
}
