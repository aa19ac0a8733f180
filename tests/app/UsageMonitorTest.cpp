// The usage monitor in the status bar and the About page, through the real
// window over a sample system root.
#include "app/SystemSources.h"

#include "desktop/SystemRootFixture.h"
#include "support/MainWindowFixture.h"

#include "forms/MainWindowUnits.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "gui/widgets/Timer.h"
#include "web/UpdateInfo.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAboutPage = 8;

QByteArray stat(const QByteArray& fields)
{
    return "cpu  " + fields + "\ncpu0 1 1 1 1 1 1 1 1 0 0\nbtime 1710491405\n";
}

const QByteArray kMemInfo = "MemTotal:       16649216 kB\nMemFree:         1048576 kB\nMemAvailable:   11200000 kB\n";
const QByteArray kMemInfoWithoutAvailable = "MemTotal:       16649216 kB\nMemFree:         1048576 kB\n";

class UsageMonitorTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        root.write(u"proc/stat"_s, stat("1000 0 500 90000 100 0 10 0 0 0"));
        root.write(u"proc/meminfo"_s, kMemInfo);
        root.write(u"etc/os-release"_s, "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
        root.write(u"proc/sys/kernel/osrelease"_s, "6.1.0-18-amd64\n");
        root.write(u"proc/sys/kernel/arch"_s, "x86_64\n");
        testing::setSystemSources(FixedSources(root.path()));
        savedLatest = UpdateInfo().LatestVersion;
        UpdateInfo().LatestVersion.clear();
        writeConfig("[Window]\nFirsttime=false\n");
    }

    void TearDown() override
    {
        MainWindowFixture::TearDown();
        testing::setSystemSources(std::nullopt);
        UpdateInfo().LatestVersion = savedLatest;
    }

    // The window with its monitor timer held still: the test steps the ticks.
    gui::Form& startStepped()
    {
        gui::Form& f = start();
        f[forms::kUsageTimer]->setPeriod(0);
        return f;
    }

    void tick() { (*form)[forms::kUsageTimer]->tickNow(); }
    QString section(int n) const { return (*form)[forms::kStatusBar]->sectionText(n); }
    QString memoryLabel() const { return (*form)[forms::kAboutMemoryLabel]->text(); }
    // What a value label holds: its text, or the whole of a text cut to fit.
    QString wholeText(gui::TransparentLabelRef ref) const
    {
        const QLabel* label = (*form)[ref];
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }

    // Chooses a page of the main tab control as the user does.
    void choosePage(int page)
    {
        gui::TabControl* tabs = (*form)[forms::kMainTabs];
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        ASSERT_EQ(tabs->currentIndex(), page);
    }

    ScratchSystemRoot root;
    QString savedLatest;
};

TEST_F(UsageMonitorTest, TicksEveryTwoSecondsFromCreationOverTheInitialTexts)
{
    gui::Form& f = start();
    EXPECT_EQ(f[forms::kUsageTimer]->period(), 2000);
    EXPECT_TRUE(f[forms::kUsageTimer]->isRunning());
    EXPECT_EQ(section(2), u"CPU:100%"_s);
    EXPECT_EQ(section(3), u"RAM:100%"_s);
}

TEST_F(UsageMonitorTest, EachTickWritesProcessorAndMemoryLoad)
{
    struct Step {
        const char* name;
        QByteArray stat;     // null: proc/stat is gone
        QByteArray meminfo;  // null: proc/meminfo is gone
        const char* cpu;
        const char* ram;
    };
    const Step steps[] = {
        {"first reading", stat("1000 0 500 90000 100 0 10 0 0 0"), kMemInfo, "CPU:100%", "RAM:32%"},
        {"idle since then", stat("1000 0 500 90200 100 0 10 0 0 0"), kMemInfo, "CPU:1%", "RAM:32%"},
        {"half busy, free memory without MemAvailable", stat("1050 0 550 90300 100 0 10 0 0 0"),
         kMemInfoWithoutAvailable, "CPU:50%", "RAM:93%"},
        {"nothing readable", QByteArray(), QByteArray(), "CPU:-1%", "RAM:-1%"},
        {"measured from the last good sample, total 0", stat("1150 0 550 90400 200 0 10 0 0 0"),
         "MemTotal: 0 kB\nMemFree: 0 kB\n", "CPU:33%", "RAM:-1%"},
        {"no change since then", stat("1150 0 550 90400 200 0 10 0 0 0"), kMemInfo, "CPU:-1%", "RAM:32%"},
        {"busy", stat("1350 0 550 90400 200 0 10 0 0 0"), kMemInfo, "CPU:100%", "RAM:32%"},
    };
    startStepped();
    for (const Step& s : steps) {
        if (s.stat.isNull())
            root.remove(u"proc/stat"_s);
        else
            root.write(u"proc/stat"_s, s.stat);
        if (s.meminfo.isNull())
            root.remove(u"proc/meminfo"_s);
        else
            root.write(u"proc/meminfo"_s, s.meminfo);
        tick();
        EXPECT_EQ(section(2), QString::fromUtf8(s.cpu)) << s.name;
        EXPECT_EQ(section(3), QString::fromUtf8(s.ram)) << s.name;
        EXPECT_EQ(section(0), u"Tips:"_s) << s.name;
    }
}

TEST_F(UsageMonitorTest, ANewWindowMeasuresAfresh)
{
    startStepped();
    tick();
    root.write(u"proc/stat"_s, stat("1000 0 500 90200 100 0 10 0 0 0"));
    tick();
    ASSERT_EQ(section(2), u"CPU:1%"_s);
    app::UnloadMainWindow();
    ReleaseGlobalObjects();
    startStepped();
    root.write(u"proc/stat"_s, stat("1000 0 500 90400 100 0 10 0 0 0"));
    tick();
    EXPECT_EQ(section(2), u"CPU:100%"_s);
}

TEST_F(UsageMonitorTest, TheMemoryLabelFollowsTheTicksOnlyWhileTheAboutPageIsShown)
{
    startStepped();
    tick();
    EXPECT_EQ(memoryLabel(), u"内存信息"_s) << "the About page was not shown";

    choosePage(kAboutPage);
    EXPECT_EQ(memoryLabel(), u"5321MiB / 16259MiB"_s);
    root.write(u"proc/meminfo"_s, kMemInfoWithoutAvailable);
    tick();
    EXPECT_EQ(memoryLabel(), u"15235MiB / 16259MiB"_s);
    EXPECT_EQ(section(3), u"RAM:93%"_s);

    choosePage(4);
    root.write(u"proc/meminfo"_s, kMemInfo);
    tick();
    EXPECT_EQ(memoryLabel(), u"15235MiB / 16259MiB"_s);
    EXPECT_EQ(section(3), u"RAM:32%"_s);

    root.remove(u"proc/meminfo"_s);
    choosePage(kAboutPage);
    EXPECT_EQ(memoryLabel(), u"0MiB / 0MiB"_s);
    EXPECT_EQ(wholeText(forms::kAboutSystemLabel), u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s);
}

TEST_F(UsageMonitorTest, TheAboutPageIsFilledEachTimeItIsChosen)
{
    gui::Form& f = startStepped();
    EXPECT_EQ(f[forms::kAboutAppVersionLabel]->text(), u"获取中..."_s);

    choosePage(kAboutPage);
    EXPECT_EQ(f[forms::kAboutUserNameLabel]->text(), u"steve"_s);
    EXPECT_EQ(f[forms::kAboutAppVersionLabel]->text(), u"1.1.2.1004"_s);
    EXPECT_EQ(f[forms::kAboutOfficialVersionLabel]->text(), u""_s) << "the update check has not answered";
    EXPECT_EQ(wholeText(forms::kAboutSystemLabel), u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s);
    EXPECT_EQ(memoryLabel(), u"5321MiB / 16259MiB"_s);

    UpdateInfo().LatestVersion = u"1.1.3.1100"_s;
    root.write(u"etc/os-release"_s, "PRETTY_NAME=\"Ubuntu 24.04 LTS\"\n");
    root.write(u"proc/sys/kernel/arch"_s, "aarch64\n");
    EXPECT_EQ(f[forms::kAboutOfficialVersionLabel]->text(), u""_s) << "filled only when chosen";
    choosePage(0);
    choosePage(kAboutPage);
    EXPECT_EQ(f[forms::kAboutOfficialVersionLabel]->text(), u"1.1.3.1100"_s);
    EXPECT_EQ(wholeText(forms::kAboutSystemLabel), u"Ubuntu 24.04 LTS aarch64 (Kernel:6.1.0-18-amd64)"_s);
}

TEST_F(UsageMonitorTest, ASystemTextWiderThanItsLabelIsCutAndShownWholeAsTip)
{
    struct Case {
        QByteArray prettyName;
        QByteArray kernel;
        QString whole;
        bool cut;
    };
    const Case cases[] = {
        {"Alpine Linux v3.19", "6.6.7", u"Alpine Linux v3.19 x64 (Kernel:6.6.7)"_s, false},
        {"深度操作系统 23", "6.6.7", u"深度操作系统 23 x64 (Kernel:6.6.7)"_s, false},
        {"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", u"Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)"_s,
         true},
        // A text that fits again after a cut one leaves no stale tool tip.
        {"Alpine Linux v3.19", "6.6.7", u"Alpine Linux v3.19 x64 (Kernel:6.6.7)"_s, false},
    };
    gui::Form& f = startStepped();
    const QLabel* label = f[forms::kAboutSystemLabel];
    for (const Case& c : cases) {
        root.write(u"etc/os-release"_s, "PRETTY_NAME=\"" + c.prettyName + "\"\n");
        root.write(u"proc/sys/kernel/osrelease"_s, c.kernel + "\n");
        choosePage(0);
        choosePage(kAboutPage);
        if (c.cut) {
            EXPECT_TRUE(label->text().endsWith(u"…"_s)) << label->text().toStdString();
            EXPECT_TRUE(c.whole.startsWith(label->text().chopped(1))) << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_EQ(label->toolTip(), c.whole);
        } else {
            EXPECT_EQ(label->text(), c.whole);
            EXPECT_EQ(label->toolTip(), u""_s);
        }
    }
}

// The running machine, with the timer's own ticks: after two of them both
// sections hold real figures (memory in use is never all of it).
TEST_F(UsageMonitorTest, TheRunningSystemAfterTwoTicks)
{
    testing::setSystemSources(std::nullopt);
    gui::Form& f = start();
    int ticks = 0;
    QObject::connect(f[forms::kUsageTimer], &gui::Timer::ticked, [&ticks] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 15000));
    static const QRegularExpression kCpu(u"^CPU:([1-9][0-9]?|100)%$"_s);
    static const QRegularExpression kRam(u"^RAM:[0-9]{1,2}%$"_s);
    EXPECT_TRUE(kCpu.match(section(2)).hasMatch()) << section(2).toStdString();
    EXPECT_TRUE(kRam.match(section(3)).hasMatch()) << section(3).toStdString();
}

} // namespace
