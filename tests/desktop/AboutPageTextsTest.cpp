/*
 * Checks the texts of an about page and the Linux system line they include, with OsInfoObject
 * reading a prepared directory tree in place of the running machine. The helpers are tried first
 * with plain strings; then the sample system goes through LinuxSystemText and BuildAboutPageTexts,
 * which must give the same system line.
 */
#include "desktop/AboutPageTexts.h"
#include "desktop/OsInfoObject.h"
#include "desktop/SystemText.h"

#include "desktop/SystemRootFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SystemText, ArchitectureIsWhatTheMachineRuns)
{
    struct Case {
        QString machine;
        QString shown;
    };
    // Just the listed spellings are translated: i686 and i386 become x86, while i786 passes
    // through unchanged, as does the "0" that OsInfoObject gives for a missing text answer.
    const Case cases[] = {
        {u"x86_64"_s, u"x64"_s}, {u"amd64"_s, u"x64"_s},     {u"i686"_s, u"x86"_s},
        {u"i386"_s, u"x86"_s},   {u"aarch64"_s, u"aarch64"_s}, {u"riscv64"_s, u"riscv64"_s},
        {u"i786"_s, u"i786"_s},  {u"0"_s, u"0"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchitectureShownAs(c.machine), c.shown) << c.machine.toStdString();
}

TEST(SystemText, NameArchitectureAndKernel)
{
    EXPECT_EQ(BuildLinuxSystemText(u"Debian GNU/Linux 12 (bookworm)"_s, u"x86_64"_s, u"6.1.0-18-amd64"_s),
              u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s);
    EXPECT_EQ(BuildLinuxSystemText(u"Ubuntu 24.04 LTS"_s, u"aarch64"_s, u"6.8.0-31-generic"_s),
              u"Ubuntu 24.04 LTS aarch64 (Kernel:6.8.0-31-generic)"_s);
    EXPECT_EQ(LinuxSystemText(OsInfoObject(FixedSources(SampleSystemRoot()))),
              u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s);
}

TEST(AboutPageTexts, FilledFromTheSystemAndTheVersions)
{
    const OsInfoObject os(FixedSources(SampleSystemRoot()));
    const AboutPageTexts texts = BuildAboutPageTexts(os, u"1.1.2.1004"_s, u"1.1.3.1100"_s);
    EXPECT_EQ(texts.userName, u"steve"_s);
    EXPECT_EQ(texts.appVersion, u"1.1.2.1004"_s);
    EXPECT_EQ(texts.officialVersion, u"1.1.3.1100"_s);
    EXPECT_EQ(texts.systemText, u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s);
    // Used out of total, from KiB: (16649216 - 11200000) / 1024 is 5321.5, cut to 5321, and
    // 16649216 / 1024 is exactly 16259.
    EXPECT_EQ(texts.memoryText, u"5321MiB / 16259MiB"_s);
}

TEST(AboutPageTexts, BeforeTheUpdateCheckAnsweredAndWithoutMemoryFigures)
{
    ScratchSystemRoot root;
    const OsInfoObject os(FixedSources(root.path()));
    const AboutPageTexts texts = BuildAboutPageTexts(os, u"1.1.2.1004"_s, QString());
    EXPECT_EQ(texts.officialVersion, u""_s);
    EXPECT_EQ(texts.appVersion, u"1.1.2.1004"_s);
    EXPECT_EQ(texts.memoryText, u"0MiB / 0MiB"_s);
}

} // namespace
