// The tray menu and the notification icon through the real window: hiding and
// showing, the server items following the run, a notification area that goes
// away while the window is hidden, and the taskbar progress a run sends.
#include "support/ServerRunFixture.h"

#include "app/ServerStart.h"
#include "app/TrayMenu.h"
#include "desktop/PrivateSessionBus.h"
#include "desktop/TaskbarButton.h"

#include <QCheckBox>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Works the tray menu of a real window and checks the window state, the server controls and the
// messages sent to a dock. The tests trigger menu items by caption, let pending events run and
// then look at the window, while those that run a server wait for its status to change. Whether a
// notification area exists is simulated, and the fixture needs that choice before its own set-up.
// The dock test swaps the global taskbar button for one on a private session bus and compares the
// recorded updates with the states of two runs.
class TrayMenuTest : public ServerRunFixture {
protected:
    void SetUp() override
    {
        trayAvailable = true;
        ServerRunFixture::SetUp();
    }

    // Showing, hiding and minimising may finish only through queued events, so tests call this
    // before they look at the window.
    static void settle() { QCoreApplication::processEvents(); }
    QAction* item(const QString& caption) const { return form->menuItem(u"托盘菜单"_s, caption); }
};

TEST_F(TrayMenuTest, HideAndShowFollowTheTrayBox)
{
    struct Case {
        QByteArray minimize;   // 选择框_禁止托盘
        bool hiddenAfterHide;
    };
    // With Minimize=假 the window is hidden completely; with 真 it is only minimised and stays on
    // the taskbar. The minimised state is expected in both cases.
    for (const Case& c : {Case{"假", true}, Case{"真", false}}) {
        SCOPED_TRACE(c.minimize.toStdString());
        writeConfig("[Window]\r\nFirsttime=false\r\nMinimize=" + c.minimize + "\r\n");
        gui::Form& f = start();
        QWidget* w = f.window();
        popupMenuItem(u"隐藏软件"_s);
        settle();
        EXPECT_EQ(w->isHidden(), c.hiddenAfterHide);
        EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);

        popupMenuItem(u"显示软件"_s);
        settle();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
        // The window and the global objects must both go before the next round, so that start()
        // builds them anew from the new configuration.
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(TrayMenuTest, AClickOfTheTrayBoxHoldsForTheNextHide)
{
    writeConfig("[Window]\r\nFirsttime=false\r\nMinimize=假\r\n");
    gui::Form& f = start();
    QWidget* w = f.window();
    QCheckBox* noTray = f.checkBox(u"选择框_禁止托盘"_s);
    noTray->click();
    ASSERT_TRUE(noTray->isChecked());
    popupMenuItem(u"隐藏软件"_s);
    settle();
    EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
    // The click is saved at once. Comparing the whole file also shows that the other key and the
    // line ends are kept.
    EXPECT_EQ(readConfig(), QByteArray("[Window]\r\nFirsttime=false\r\nMinimize=真\r\n"));

    popupMenuItem(u"显示软件"_s);
    settle();
    // The second click switches the box off again in the same session, so the next hide must
    // follow its present state, not the one read at the start.
    noTray->click();
    popupMenuItem(u"隐藏软件"_s);
    settle();
    EXPECT_TRUE(w->isHidden());
}

TEST_F(TrayMenuTest, AWindowHiddenToAVanishedAreaComesBackAndTheIconReturnsWithTheArea)
{
    gui::Form& f = start();
    QWidget* w = f.window();
    TrayIcon& icon = *Globals()->trayIcon;
    popupMenuItem(u"隐藏软件"_s);
    settle();
    ASSERT_TRUE(w->isHidden());

    TrayIcon::Testing::setTrayAvailable(false);
    // The test asks for the check itself instead of waiting for the program to notice the change.
    icon.checkNotificationArea();
    settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(icon.isShown());
    // Without the area minimising keeps the window on the taskbar.
    popupMenuItem(u"隐藏软件"_s);
    settle();
    // The same menu item hid the window completely at the beginning of this test; only the missing
    // area makes the difference.
    EXPECT_FALSE(w->isHidden());

    TrayIcon::Testing::setTrayAvailable(true);
    icon.checkNotificationArea();
    settle();
    EXPECT_TRUE(icon.isShown());
    // A visible window stays as it is when the area comes back or goes again.
    EXPECT_FALSE(w->isHidden());
    // The window is still minimised from the step before, so it is shown first; then losing the
    // area must leave it as it is.
    popupMenuItem(u"显示软件"_s);
    TrayIcon::Testing::setTrayAvailable(false);
    icon.checkNotificationArea();
    settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
}

TEST_F(TrayMenuTest, ShowItemIsOffWhileASelfUpdateRuns)
{
    gui::Form& f = start();
    popupMenuItem(u"隐藏软件"_s);
    settle();
    SetSelfUpdateRunning(f, true);
    EXPECT_FALSE(item(u"显示软件"_s)->isEnabled());
    // Triggering the disabled item must have no effect: the window stays hidden until the update
    // flag is cleared.
    popupMenuItem(u"显示软件"_s);
    settle();
    EXPECT_TRUE(f.window()->isHidden());
    SetSelfUpdateRunning(f, false);
    popupMenuItem(u"显示软件"_s);
    settle();
    EXPECT_TRUE(f.window()->isVisible());
}

TEST_F(TrayMenuTest, ServerItemsFollowTheRunAndActOnIt)
{
    acceptEula();
    gui::Form& f = launch();
    QPushButton* stopButton = f.button(u"按钮_关闭服务器"_s);
    EXPECT_FALSE(item(u"关闭服务器"_s)->isEnabled());
    popupMenuItem(u"关闭服务器"_s);   // off: nothing happens
    EXPECT_EQ(status(), u"[Waiting]"_s);

    popupMenuItem(u"开启服务器"_s);
    // Read without waiting: the status changes within the menu action itself. The stop item
    // remains off until the server is online.
    EXPECT_EQ(status(), u"[Loading]"_s);
    EXPECT_FALSE(item(u"关闭服务器"_s)->isEnabled());
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    EXPECT_TRUE(item(u"关闭服务器"_s)->isEnabled());
    EXPECT_TRUE(stopButton->isEnabled());

    popupMenuItem(u"重启服务器"_s);
    EXPECT_FALSE(item(u"重启服务器"_s)->isEnabled());
    EXPECT_EQ(f.button(u"按钮_重启服务器"_s)->text(), u"正在进行重启"_s);
    // Both conditions are needed: the status alone could still be the [Online] of the server being
    // stopped, while the item is enabled again only once the restart is over.
    ASSERT_TRUE(waitFor([&] { return item(u"重启服务器"_s)->isEnabled() && status() == u"[Online]"_s; }))
        << console().toStdString();

    popupMenuItem(u"关闭服务器"_s);
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s)) << console().toStdString();
    EXPECT_FALSE(item(u"关闭服务器"_s)->isEnabled());
    EXPECT_FALSE(stopButton->isEnabled());
    EXPECT_TRUE(item(u"开启服务器"_s)->isEnabled());
}

// What a dock is told, as dbus-monitor prints it.
QMap<QString, QString> dockSees(bool barVisible, bool urgent)
{
    const auto boolean = [](bool b) { return b ? u"boolean true"_s : u"boolean false"_s; };
    // The progress value stays 0 in each expected update; only the bar's visibility and the urgent
    // flag tell the states apart.
    return {{u"progress"_s, u"double 0"_s}, {u"progress-visible"_s, boolean(barVisible)}, {u"urgent"_s, boolean(urgent)}};
}

TEST_F(TrayMenuTest, ARunsStatesReachTheDockOnTheSessionBus)
{
    // A bus of its own keeps the updates away from the user's desktop, and other programs'
    // messages out of the recording.
    PrivateSessionBus bus;
    QString error;
    ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    acceptEula();
    gui::Form& f = launch();
    // The program's taskbar button, on the test's own bus.
    Globals()->taskbarButton = std::make_unique<TaskbarButton>(u"velmoor-launcher"_s, bus.address());
    Globals()->taskbarButton->HookOwner(f.window()->windowHandle());
    ASSERT_TRUE(Globals()->taskbarButton->CreateTaskbarList());
    // Connected before the first run, so it counts requests from both runs. It watches this button
    // object, which therefore must not be replaced later in the test.
    QSignalSpy attention(Globals()->taskbarButton.get(), &TaskbarButton::attentionRequested);

    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    popupMenuItem(u"关闭服务器"_s);
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s)) << console().toStdString();
    EXPECT_EQ(attention.count(), 0);

    // Makes the second run fail on its port, the one case here that should ask for attention.
    setExtraParameters(u"-Dtest.port=taken"_s);
    click("按钮_开启服务器");
    // The status also reads [Offline] from the first run, so the wait includes the end of the
    // process.
    ASSERT_TRUE(waitFor([&] { return !ServerProcessRunning() && status() == u"[Offline]"_s; }))
        << console().toStdString();

    const QMap<QString, QString> busy = dockSees(true, false), nothing = dockSees(false, false),
                                 failed = dockSees(false, true);
    // Four updates for each run. The second goes from busy to failed at the port conflict, then
    // busy as it ends and finally cleared.
    const std::pair<const char*, QMap<QString, QString>> expected[] = {
        {"start", busy},       {"online", nothing},        {"stopped", busy},     {"stopped, cleared", nothing},
        {"start again", busy}, {"port conflict", failed},  {"ended", busy},       {"ended, cleared", nothing},
    };
    const QList<SeenUpdate> seen = bus.waitForUpdates(int(std::size(expected)));
    // Has to stop the test on a mismatch, since the loop below indexes the list by the size of the
    // table.
    ASSERT_EQ(seen.size(), qsizetype(std::size(expected))) << bus.monitorOutput().toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(seen[qsizetype(i)].appUri, u"application://velmoor-launcher.desktop"_s) << expected[i].first;
        EXPECT_EQ(seen[qsizetype(i)].properties, expected[i].second) << expected[i].first;
    }
    // The count was 0 after the normal start and stop, so the single request belongs to the failed
    // run.
    EXPECT_EQ(attention.count(), 1);
}

} // namespace
