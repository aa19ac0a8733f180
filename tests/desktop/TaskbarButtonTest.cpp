// The taskbar button: without a session bus nothing is sent and nothing fails,
// and an error still asks for the user's attention; on a bus of the test's own
// docks are told the progress; under a real window manager the window's entry
// goes off the taskbar and comes back, and the window is made the active one.
#include "desktop/TaskbarButton.h"

#include "desktop/PrivateSessionBus.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Every call answers false because nothing can be sent, yet the attention signal comes from the
// button itself and must still be emitted.
TEST(TaskbarButton, WithoutABusOnlyTheAttentionRemains)
{
    QTemporaryDir dir;
    // A socket path inside a fresh temporary folder, where nothing listens, so the connection
    // fails whatever session bus the machine has.
    TaskbarButton button(u"velmoor-launcher"_s, u"unix:path="_s + dir.filePath(u"no-bus"_s));
    QSignalSpy attention(&button, &TaskbarButton::attentionRequested);
    EXPECT_FALSE(button.CreateTaskbarList());
    // The number is the running total of signals after the step, not the count for that step.
    // Entering Error adds one and leaving it adds none: 0, 1, 1, 1, 2.
    const std::pair<TaskbarState, int> steps[] = {
        {TaskbarState::Indeterminate, 0}, {TaskbarState::Error, 1}, {TaskbarState::Indeterminate, 1},
        {TaskbarState::None, 1},          {TaskbarState::Error, 2},
    };
    for (const auto& [state, attentionSoFar] : steps) {
        EXPECT_FALSE(button.SetProgressState(state)) << int(state);
        EXPECT_EQ(attention.count(), attentionSoFar) << int(state);
    }
    EXPECT_FALSE(button.SetProgressValue(1, 2));
    // This desktop has no thumbnail buttons.
    EXPECT_FALSE(button.AddThumbnailButtons(3));
}

TEST(TaskbarButton, OffX11TheWindowManagerIsNotAsked)
{
    // On X11 these calls could reach a window manager, so the expected refusals hold only on other
    // platforms.
    if (QGuiApplication::platformName() == u"xcb"_s)
        GTEST_SKIP() << "on X11";
    TaskbarButton button(u"velmoor-launcher"_s, u"unix:path=/nonexistent"_s);
    QWindow window;
    EXPECT_FALSE(button.AddTab(&window));
    EXPECT_FALSE(button.DeleteTab(&window));
    EXPECT_FALSE(button.AddTab(nullptr));
    // A window that is not shown cannot be made the active one.
    EXPECT_FALSE(button.ActivateTab(&window));
    EXPECT_FALSE(button.SetActiveAlt(&window));
    EXPECT_FALSE(button.ActivateTab(nullptr));
}

// What dbus-monitor prints for one update.
QMap<QString, QString> shown(const char* progress, bool barVisible, bool urgent)
{
    const auto boolean = [](bool b) { return b ? u"boolean true"_s : u"boolean false"_s; };
    // The texts match what PrivateSessionBus stores after it cuts the leading "variant " off, so
    // progress is compared as printed: "1", not "1.0". The whole map is compared, so an extra or
    // absent property fails as well.
    return {{u"progress"_s, u"double "_s + QLatin1StringView(progress)},
            {u"progress-visible"_s, boolean(barVisible)},
            {u"urgent"_s, boolean(urgent)}};
}

// Gives each test a bus of its own, so updates of one test cannot be counted in another. Buttons
// are locals of the test body and are gone before the bus ends.
class TaskbarButtonOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure in SetUp keeps the test body from running without a bus.
        ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    }

    PrivateSessionBus bus;
};

// One button goes through all the steps, and state and value carry over from one to the next, so
// the order of the rows matters.
TEST_F(TaskbarButtonOnPrivateBus, ProgressValue)
{
    TaskbarButton button(u"velmoor-launcher"_s, bus.address());
    ASSERT_TRUE(button.CreateTaskbarList());
    struct Step {
        const char* what;
        std::function<bool()> act;
        // Both the answer the call must give and whether an update must appear on the bus.
        bool sent;
        QMap<QString, QString> expected;
    };
    // The numbers are captured by value because the closure runs later, when the parameters of
    // this lambda are gone.
    const auto value = [&](qint64 completed, qint64 total) {
        return [&button, completed, total] { return button.SetProgressValue(completed, total); };
    };
    const auto state = [&](TaskbarState s) { return [&button, s] { return button.SetProgressState(s); }; };
    // Followed row by row: 3 of 4 gives 0.75, busy puts it to 0, and 1 of 2 gives 0.5, which
    // Paused and Error keep. Error hides the bar and sets urgent, also for the next value. None
    // drops the value, so Normal after it starts from 0. Totals of 0 or less send nothing, and
    // values outside the range are clamped to 0 or 1.
    const Step steps[] = {
        {"a value without a bar shows a normal one", value(1, 4), true, shown("0.25", true, false)},
        {"a value", value(3, 4), true, shown("0.75", true, false)},
        {"busy: the protocol has no moving bar", state(TaskbarState::Indeterminate), true, shown("0", true, false)},
        {"a value ends the busy bar", value(1, 2), true, shown("0.5", true, false)},
        {"paused keeps the value", state(TaskbarState::Paused), true, shown("0.5", true, false)},
        {"an error keeps it and asks for attention", state(TaskbarState::Error), true, shown("0.5", false, true)},
        {"a value stays in error", value(2, 2), true, shown("1", false, true)},
        {"no bar", state(TaskbarState::None), true, shown("0", false, false)},
        {"no bar forgot the value", state(TaskbarState::Normal), true, shown("0", true, false)},
        {"a total of 0", value(0, 0), false, {}},
        {"a total below 0", value(1, -4), false, {}},
        {"below 0 stands at 0", value(-3, 4), true, shown("0", true, false)},
        {"past the total stands at the end", value(9, 4), true, shown("1", true, false)},
        {"large counts", value(3'000'000'000LL, 6'000'000'000LL), true, shown("0.5", true, false)},
    };
    // Points into steps, which outlives the list; refused rows are left out so that its indexes
    // line up with the updates seen.
    QList<const Step*> sent;
    for (const Step& s : steps) {
        EXPECT_EQ(s.act(), s.sent) << s.what;
        if (s.sent)
            sent.append(&s);
    }
    const QList<SeenUpdate> seen = bus.waitForUpdates(int(sent.size()));
    // Fatal because the loop below indexes both lists. An update from a refused step would
    // lengthen the list or shift the rows after it.
    ASSERT_EQ(seen.size(), sent.size()) << bus.monitorOutput().toStdString();
    for (qsizetype i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(seen[i].appUri, u"application://velmoor-launcher.desktop"_s) << sent[i]->what;
        EXPECT_EQ(seen[i].properties, sent[i]->expected) << sent[i]->what;
    }
}

TEST_F(TaskbarButtonOnPrivateBus, ReleasedItAnswersNothingUntilCreatedAgain)
{
    TaskbarButton button(u"velmoor-launcher"_s, bus.address());
    QSignalSpy attention(&button, &TaskbarButton::attentionRequested);
    QWindow window;
    // Sending works without CreateTaskbarList here; only after a release does the button refuse
    // until it is created again.
    ASSERT_TRUE(button.SetProgressValue(1, 4));
    // Letting the desktop go clears what docks were shown.
    button.ReleaseTaskbarList();
    EXPECT_FALSE(button.SetProgressValue(1, 2));
    EXPECT_FALSE(button.SetProgressState(TaskbarState::Indeterminate));
    EXPECT_FALSE(button.SetProgressState(TaskbarState::Error));
    EXPECT_EQ(attention.count(), 1); // the window still asks for attention
    EXPECT_FALSE(button.AddTab(&window));
    EXPECT_FALSE(button.DeleteTab(&window));
    EXPECT_FALSE(button.ActivateTab(&window));
    button.ReleaseTaskbarList(); // twice does no harm

    ASSERT_TRUE(button.CreateTaskbarList());
    ASSERT_TRUE(button.SetProgressValue(1, 2));
    // Three updates in all: the first value, the clearing by the release, and the value after
    // re-creation. A second clearing, or a refused call that reached the bus, would upset the
    // count or the order.
    const QList<SeenUpdate> seen = bus.waitForUpdates(3);
    ASSERT_EQ(seen.size(), 3) << bus.monitorOutput().toStdString();
    EXPECT_EQ(seen[0].properties, shown("0.25", true, false));
    EXPECT_EQ(seen[1].properties, shown("0", false, false));
    // The Error set while released was not kept: the bar is visible and urgent is false.
    EXPECT_EQ(seen[2].properties, shown("0.5", true, false));
}

// --- under a real window manager (UnderWindowManager.sh) --------------------

QString xprop(const QStringList& args)
{
    QProcess process;
    process.start(u"xprop"_s, args);
    // When xprop does not start or end in time the text is empty, which offTaskbar and managed
    // read as false and activeWindow as 0.
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString windowStates(const QWindow& window)
{
    // Asks the X server instead of Qt, so the tests see what the window manager made of a request.
    // winId() creates the native window if there is none yet.
    return xprop({u"-id"_s, QString::number(window.winId()), u"_NET_WM_STATE"_s});
}

bool offTaskbar(const QWindow& window)
{
    return windowStates(window).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s);
}

bool managed(const QWindow& window)
{
    // The window manager sets WM_STATE once it has taken the window over, which can be later than
    // Qt's show() returns.
    return xprop({u"-id"_s, QString::number(window.winId()), u"WM_STATE"_s}).contains(u"window state: Normal"_s);
}

// The window the window manager has made the active one; 0 for none.
quint64 activeWindow()
{
    static const QRegularExpression id(u"window id # (0x[0-9a-f]+)"_s);
    const QRegularExpressionMatch m = id.match(xprop({u"-root"_s, u"_NET_ACTIVE_WINDOW"_s}));
    // The id is printed in hexadecimal, so 0x1a is read as 26 and can be compared with winId(). No
    // match, or a printed 0x0, both give 0.
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

class TaskbarButtonRealWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are needed: the variable tells that the script's window manager runs, xcb that Qt
        // talks to it. A skip in SetUp also skips the test body.
        if (!qEnvironmentVariableIsSet("LAUNCHER_REAL_WM") || QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "needs the window manager of UnderWindowManager.sh";
        window.setTitle(u"taskbar entry"_s);
        window.resize(320, 200);
    }

    // Runs after a failed ASSERT in the body too, so the other program does not outlive its test.
    void TearDown() override
    {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(5000);
        }
    }

    // A failed ASSERT in a helper leaves only the helper; the calling test is marked failed but
    // goes on.
    void showManaged(QWindow& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return managed(w); }, 10000)) << windowStates(w).toStdString();
    }

    // Another program's window, which the window manager makes the active one.
    void startOtherWindow()
    {
        other.start(u"xmessage"_s, {u"-name"_s, u"other"_s, u"another program"_s});
        ASSERT_TRUE(other.waitForStarted(10000));
        // Waits until the focus has really moved away; otherwise the test could find its own
        // window still active and pass without any activation.
        ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindow() != 0 && activeWindow() != window.winId(); }, 10000));
    }

    // The bus address leads nowhere, which shows that the tab calls need the window manager and no
    // bus.
    TaskbarButton button{u"velmoor-launcher"_s, u"unix:path=/nonexistent"_s};
    QWindow window;
    QProcess other;
};

TEST_F(TaskbarButtonRealWindowManager, TheEntryGoesOffTheTaskbarAndComesBack)
{
    showManaged(window);
    EXPECT_FALSE(offTaskbar(window)) << windowStates(window).toStdString();
    ASSERT_TRUE(button.DeleteTab(&window));
    // DeleteTab only tells that the request went out; the window manager acts on it in its own
    // time, so the state is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return offTaskbar(window); }, 10000)) << windowStates(window).toStdString();
    ASSERT_TRUE(button.AddTab(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offTaskbar(window); }, 10000)) << windowStates(window).toStdString();
    // Twice is the same as once.
    ASSERT_TRUE(button.DeleteTab(&window));
    ASSERT_TRUE(button.DeleteTab(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return offTaskbar(window); }, 10000)) << windowStates(window).toStdString();
    ASSERT_TRUE(button.AddTab(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offTaskbar(window); }, 10000)) << windowStates(window).toStdString();
}

TEST_F(TaskbarButtonRealWindowManager, AWindowTakenOffBeforeItIsShownStaysOffUntilHidden)
{
    ASSERT_TRUE(button.DeleteTab(&window));
    showManaged(window);
    // Checked without waiting: the state must already be set when the window manager takes the
    // window over, so that no entry appears first.
    EXPECT_TRUE(offTaskbar(window)) << windowStates(window).toStdString();

    // The window manager forgets the states of a hidden window.
    window.hide();
    // Without this wait, showManaged could be satisfied by the state left from the first showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !managed(window); }, 10000));
    showManaged(window);
    // The earlier DeleteTab is not applied again on the second showing.
    EXPECT_FALSE(offTaskbar(window)) << windowStates(window).toStdString();
}

TEST_F(TaskbarButtonRealWindowManager, TheWindowIsMadeTheActiveOne)
{
    EXPECT_FALSE(button.ActivateTab(&window)); // not shown
    showManaged(window);
    // Both methods must do the same, so they run through one body by member pointer.
    for (const auto& [what, activate] : {std::pair{"ActivateTab", &TaskbarButton::ActivateTab},
                                         std::pair{"SetActiveAlt", &TaskbarButton::SetActiveAlt}}) {
        startOtherWindow();
        ASSERT_TRUE((button.*activate)(&window)) << what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == window.winId(); }, 10000))
            << what << ": active " << activeWindow() << ", the window " << window.winId();
        // Ended in each round because a QProcess cannot be started again while it runs.
        other.kill();
        other.waitForFinished(5000);
    }
}

} // namespace
