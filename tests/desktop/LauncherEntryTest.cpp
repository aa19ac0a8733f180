/*
 * Checks how a progress state becomes a dock update on the session bus, from the plain property
 * maps up to signals seen by a bus monitor. The first tests need no bus: they compare
 * LauncherEntryProperties, ProgressFraction and the derived names with tables. The fixture tests
 * then send through a private bus and compare the order, path and contents of what arrived. Bus
 * lookup through the environment is tried in a separate probe process, with a bus and without one.
 * Property values are compared as text throughout, so one set of expected maps serves both the
 * direct calls and the monitored signals.
 */
#include "desktop/LauncherEntry.h"

#include "desktop/PrivateSessionBus.h"
#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What a dock is told, spelled as dbus-monitor prints it.
QMap<QString, QString> shown(bool barVisible, bool urgent)
{
    const auto boolean = [](bool b) { return b ? u"boolean true"_s : u"boolean false"_s; };
    return {{u"progress"_s, u"double 0"_s}, {u"progress-visible"_s, boolean(barVisible)}, {u"urgent"_s, boolean(urgent)}};
}
const QMap<QString, QString> kNothing = shown(false, false);
const QMap<QString, QString> kBusy = shown(true, false);
// An error hides the bar and raises the urgent flag, so the five states come down to three forms:
// nothing, busy and failed.
const QMap<QString, QString> kFailed = shown(false, true);

// Branches on the stored type and not on what could be converted, because a bool kept as an int or
// a string would go out with a different D-Bus type. Such a value becomes "other ..." here and
// matches none of the expected maps.
QMap<QString, QString> monitorForm(const QVariantMap& properties)
{
    QMap<QString, QString> out;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.value().typeId() == QMetaType::Bool)
            out.insert(it.key(), it.value().toBool() ? u"boolean true"_s : u"boolean false"_s);
        else if (it.value().typeId() == QMetaType::Double)
            out.insert(it.key(), u"double "_s + QString::number(it.value().toDouble()));
        else
            out.insert(it.key(), u"other "_s + it.value().toString());
    }
    return out;
}

// Runs the probe program in `env`; its output lines.
QStringList runProbe(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(LAUNCHER_ENTRY_PROBE), args);
    // EXPECT and not ASSERT, since GoogleTest's fatal checks can't be used in a function that
    // returns a value. After a timeout the output read so far is still returned, and the caller's
    // comparison runs as well.
    EXPECT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    // The exit code must be 0 even for a probe that reports "not sent": a missing bus is an
    // ordinary result for it.
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    return QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(LauncherEntryProperties, EachProgressState)
{
    const std::pair<int, QMap<QString, QString>> cases[] = {
        {kProgressNone, kNothing},
        {kProgressIndeterminate, kBusy},
        {kProgressNormal, kBusy},
        {kProgressError, kFailed},
        {kProgressPaused, kBusy},
    };
    for (const auto& [state, expected] : cases) {
        const std::optional<QVariantMap> props = LauncherEntryProperties(state);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(props) << state;
        EXPECT_EQ(monitorForm(*props), expected) << state;
    }
    // An unknown number gives no map at all, which differs from the cleared map of kProgressNone:
    // nothing to send, as opposed to telling the dock to clear. The value 3 lies between valid
    // states, so a plain range check would not be enough.
    for (int state : {-1, 3, 5, 16, 0x10000})
        EXPECT_FALSE(LauncherEntryProperties(state)) << state;
}

TEST(LauncherEntryProperties, AProgressValueShowsOnANormalOrPausedBar)
{
    // The expected number is given as text and must match what QString::number makes of the
    // double, so 0.5 is "0.5" and 0.0 is "0".
    const auto with = [](const char* progress, bool barVisible, bool urgent) {
        QMap<QString, QString> m = shown(barVisible, urgent);
        m[u"progress"_s] = u"double "_s + QLatin1StringView(progress);
        return m;
    };
    // The same 0.5 is passed for each state. The none and indeterminate states drop it and report
    // 0, while the error state keeps it although its bar is hidden.
    const std::pair<int, QMap<QString, QString>> cases[] = {
        {kProgressNone, with("0", false, false)},    {kProgressIndeterminate, with("0", true, false)},
        {kProgressNormal, with("0.5", true, false)}, {kProgressPaused, with("0.5", true, false)},
        {kProgressError, with("0.5", false, true)},
    };
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(monitorForm(*LauncherEntryProperties(state, 0.5)), expected) << state;
}

TEST(ProgressFraction, CompletedOutOfTotal)
{
    // The fraction is held between 0 and 1: 5 of 4 gives 1.0 and -1 of 4 gives 0.0. A total of
    // zero or less has no fraction. The last row needs 64-bit counts, as 2^40 and 2^41 don't fit
    // in 32 bits.
    const std::tuple<qint64, qint64, std::optional<double>> cases[] = {
        {0, 4, 0.0},  {1, 4, 0.25},         {4, 4, 1.0},           {5, 4, 1.0},
        {-1, 4, 0.0}, {0, 0, std::nullopt}, {1, -1, std::nullopt}, {qint64(1) << 40, qint64(1) << 41, 0.5},
    };
    for (const auto& [completed, total, expected] : cases)
        EXPECT_EQ(ProgressFraction(completed, total), expected) << completed << "/" << total;

    // A progress value turns the none and indeterminate states into a normal bar, since those two
    // would report 0 whatever the value. Paused and error already carry it and stay.
    const std::pair<int, int> states[] = {
        {kProgressNone, kProgressNormal},   {kProgressIndeterminate, kProgressNormal},
        {kProgressNormal, kProgressNormal}, {kProgressPaused, kProgressPaused},
        {kProgressError, kProgressError},
    };
    for (const auto& [before, after] : states)
        EXPECT_EQ(StateWithProgressValue(before), after) << before;
}

TEST(LauncherEntry, NamesTheProgramByItsDesktopFile)
{
    EXPECT_EQ(LauncherEntryAppUri(u"velmoor-launcher"_s), u"application://velmoor-launcher.desktop"_s);
    // A name that already ends in ".desktop" must not get the suffix twice.
    EXPECT_EQ(LauncherEntryAppUri(u"velmoor-launcher.desktop"_s), u"application://velmoor-launcher.desktop"_s);

    // No bus is needed here, as the URI and the object path are built from the name. In the path
    // '-' and '.' become '_', because D-Bus allows only ASCII letters, digits and underscores in a
    // path element. Letter case is kept, as org_example_Launcher_desktop below shows.
    LauncherEntry named(u"velmoor-launcher"_s, u"unix:path=/nonexistent"_s);
    EXPECT_EQ(named.appUri(), u"application://velmoor-launcher.desktop"_s);
    EXPECT_EQ(named.objectPath(), u"/com/canonical/unity/launcherentry/velmoor_launcher_desktop"_s);

    // Without a name of its own the entry follows the application's.
    const QString before = QGuiApplication::desktopFileName();
    // Created before the application's name is changed, so the answers below show that the name is
    // looked up when asked for and not stored at construction.
    LauncherEntry unnamed(QString(), u"unix:path=/nonexistent"_s);
    QGuiApplication::setDesktopFileName(QString());
    EXPECT_EQ(unnamed.appUri(), QString());
    EXPECT_FALSE(unnamed.SetProgressState(kProgressIndeterminate));
    QGuiApplication::setDesktopFileName(u"org.example.Launcher"_s);
    EXPECT_EQ(unnamed.appUri(), u"application://org.example.Launcher.desktop"_s);
    EXPECT_EQ(unnamed.objectPath(), u"/com/canonical/unity/launcherentry/org_example_Launcher_desktop"_s);
    // The desktop file name is global to the process and is put back for tests that run later.
    QGuiApplication::setDesktopFileName(before);
}

TEST(LauncherEntry, WithoutABusNothingIsSentAndNothingFails)
{
    QTemporaryDir dir;
    // The directory is new and empty, so no socket can exist at this path. Several states follow
    // each other to show that calls after a first failed one return false as well.
    LauncherEntry entry(u"velmoor-launcher"_s, u"unix:path="_s + dir.filePath(u"no-bus"_s));
    for (int state : {kProgressIndeterminate, kProgressNone, kProgressError, kProgressNone})
        EXPECT_FALSE(entry.SetProgressState(state)) << state;
}

// Gives each test a bus of its own, as GoogleTest makes a new fixture object per test. The bus is
// a member, so it outlives the LauncherEntry objects local to a test body, which may still send a
// clearing update when they are destroyed.
class LauncherEntryOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // bus that didn't start.
        ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    }

    PrivateSessionBus bus;
};

TEST_F(LauncherEntryOnPrivateBus, ServerRunsShowTheirStates)
{
    LauncherEntry entry(u"velmoor-launcher"_s, bus.address());
    // Neighbouring steps differ in state, so the expected count of eight doesn't depend on how a
    // repeated state is handled.
    const std::pair<const char*, int> steps[] = {
        {"start", kProgressIndeterminate},
        {"online", kProgressNone},
        {"stopped: busy", kProgressIndeterminate},
        {"stopped: cleared", kProgressNone},
        {"start again", kProgressIndeterminate},
        {"port conflict", kProgressError},
        {"ended: busy", kProgressIndeterminate},
        {"ended: cleared", kProgressNone},
    };
    for (const auto& [what, state] : steps)
        ASSERT_TRUE(entry.SetProgressState(state)) << what;

    const QMap<int, QMap<QString, QString>> expected = {
        {kProgressNone, kNothing}, {kProgressIndeterminate, kBusy}, {kProgressError, kFailed}};
    const QList<SeenUpdate> seen = bus.waitForUpdates(int(std::size(steps)));
    // Fatal on a wrong count, since the loop below indexes the received updates by step number.
    ASSERT_EQ(seen.size(), qsizetype(std::size(steps))) << bus.monitorOutput().toStdString();
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto& [what, state] = steps[i];
        EXPECT_EQ(seen[i].path, u"/com/canonical/unity/launcherentry/velmoor_launcher_desktop"_s) << what;
        EXPECT_EQ(seen[i].appUri, u"application://velmoor-launcher.desktop"_s) << what;
        EXPECT_EQ(seen[i].properties, expected.value(state)) << what;
    }
}

// The scopes fix the order of events. The first entry showed nothing and must add no update when
// destroyed; the second showed an error and must send the cleared form from its destructor. The
// marker comes last, so an extra update from the first entry would shift the following ones and
// fail the comparison.
TEST_F(LauncherEntryOnPrivateBus, WhatWasShownIsClearedOnTheWayOut)
{
    {
        LauncherEntry quiet(u"quiet"_s, bus.address());
        ASSERT_TRUE(quiet.SetProgressState(kProgressNone));
    }
    {
        LauncherEntry failed(u"failed"_s, bus.address());
        ASSERT_TRUE(failed.SetProgressState(kProgressError));
        EXPECT_FALSE(failed.SetProgressState(3));   // no state: nothing sent
    }
    LauncherEntry marker(u"marker"_s, bus.address());
    ASSERT_TRUE(marker.SetProgressState(kProgressIndeterminate));

    const QList<SeenUpdate> seen = bus.waitForUpdates(4);
    const std::pair<QString, QMap<QString, QString>> expected[] = {
        {u"application://quiet.desktop"_s, kNothing},
        {u"application://failed.desktop"_s, kFailed},
        {u"application://failed.desktop"_s, kNothing},
        {u"application://marker.desktop"_s, kBusy},
    };
    ASSERT_EQ(seen.size(), qsizetype(std::size(expected))) << bus.monitorOutput().toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(seen[i].appUri, expected[i].first) << i;
        EXPECT_EQ(seen[i].properties, expected[i].second) << i;
    }
}

// A child process is used so that its environment can be changed without touching that of the test
// program. The probe takes the entry's name first and then the states, and prints one line per
// state.
TEST_F(LauncherEntryOnPrivateBus, TheSessionBusComesFromTheEnvironment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
    EXPECT_EQ(runProbe(env, {u"velmoor-launcher"_s, u"1"_s, u"0"_s}), (QStringList{u"1 sent"_s, u"0 sent"_s}));

    const QList<SeenUpdate> seen = bus.waitForUpdates(2);
    ASSERT_EQ(seen.size(), 2) << bus.monitorOutput().toStdString();
    EXPECT_EQ(seen[0].appUri, u"application://velmoor-launcher.desktop"_s);
    EXPECT_EQ(seen[0].properties, kBusy);
    EXPECT_EQ(seen[1].properties, kNothing);
}

TEST(LauncherEntry, NoSessionBusInTheEnvironmentIsNoFailure)
{
    QTemporaryDir runtimeDir;   // no "bus" socket in it
    // A D-Bus client that has no address may still look for a socket in XDG_RUNTIME_DIR or ask the
    // X display. Both ways are closed here, or the probe could reach the real session bus of
    // whoever runs the test.
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.remove(u"DISPLAY"_s);
    base.remove(u"WAYLAND_DISPLAY"_s);
    base.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path());

    QProcessEnvironment unset = base;
    unset.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    // Two kinds of absence are tried: no address at all, and an address whose socket doesn't
    // exist. Both must give the same output and a normal exit.
    QProcessEnvironment nowhere = base;
    nowhere.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + runtimeDir.filePath(u"no-bus"_s));

    const QStringList notSent = {u"1 not sent"_s, u"4 not sent"_s, u"0 not sent"_s};
    EXPECT_EQ(runProbe(unset, {u"velmoor-launcher"_s, u"1"_s, u"4"_s, u"0"_s}), notSent);
    EXPECT_EQ(runProbe(nowhere, {u"velmoor-launcher"_s, u"1"_s, u"4"_s, u"0"_s}), notSent);
}

} // namespace
