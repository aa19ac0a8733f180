// The notification icon: balloons asked for before the icon exists, balloons
// from other threads, the desktop's field limits, removal, and a notification
// area that goes away and comes back.
#include "gui/TrayIcon.h"

#include "gui/SystemStandIn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class TrayIconTest : public ::testing::Test {
protected:
    static QSystemTrayIcon* desktopIcon(const TrayIcon& icon) { return icon.findChild<QSystemTrayIcon*>(); }

    gui::testing::SystemStandIn system;
};

TEST_F(TrayIconTest, BalloonsAskedForBeforeTheIconAreShownWhenItIsAdded)
{
    TrayIcon::Testing::setTrayAvailable(false);
    TrayIcon icon;
    QSignalSpy fallback(&icon, &TrayIcon::balloonWithoutTray);
    icon.ShowTrayBalloon(u"提示"_s, u"first"_s, BalloonError);
    icon.ShowTrayBalloon(u"错误"_s, u"second"_s, BalloonInformation, 500);
    EXPECT_EQ(fallback.count(), 0);
    EXPECT_TRUE(icon.balloons().isEmpty());
    ASSERT_EQ(icon.pendingBalloons().size(), 2);

    QWidget owner;
    ASSERT_TRUE(icon.AddTrayIcon(&owner, u"tip"_s));
    ASSERT_EQ(fallback.count(), 2);
    EXPECT_EQ(fallback.at(0).at(1).toString(), u"first"_s);
    EXPECT_EQ(fallback.at(1).at(1).toString(), u"second"_s);
    EXPECT_TRUE(icon.pendingBalloons().isEmpty());
    ASSERT_EQ(icon.balloons().size(), 2);
    EXPECT_EQ(icon.balloons().at(0).timeoutMs, TrayIcon::kDefaultBalloonMs);
    EXPECT_EQ(icon.balloons().at(1).timeoutMs, 500);

    // Once the icon is there, a balloon goes out at once.
    icon.ShowTrayBalloon(u"提示"_s, u"third"_s, BalloonInformation);
    EXPECT_EQ(fallback.count(), 3);
    EXPECT_EQ(icon.balloons().size(), 3);
}

TEST_F(TrayIconTest, TipAndBalloonsKeepToTheDesktopsFields)
{
    TrayIcon::Testing::setTrayAvailable(true);
    TrayIcon icon;
    QWidget owner;
    const QString a64(64, u'a');
    const QString zhong = u"中"_s;
    // 126 ASCII bytes and a two-byte character: the character does not fit.
    ASSERT_TRUE(icon.AddTrayIcon(&owner, QString(126, u't') + zhong));
    EXPECT_EQ(icon.tip(), QString(126, u't'));
    EXPECT_EQ(desktopIcon(icon)->toolTip(), QString(126, u't'));

    struct Case {
        QString title, text;
        int timeoutMs;
        QString shownTitle, shownText;
        int shownMs;
    };
    const Case cases[] = {
        {a64, u"x"_s, 0, a64.left(63), u"x"_s, 3000},
        {zhong.repeated(32), QString(254, u'b') + zhong, 1500, zhong.repeated(31), QString(254, u'b'), 1500},
        {u"提示"_s, zhong.repeated(127) + u"c"_s, 0, u"提示"_s, zhong.repeated(127) + u"c"_s, 3000},
    };
    for (const Case& c : cases)
        icon.ShowTrayBalloon(c.title, c.text, BalloonWarning, c.timeoutMs);
    ASSERT_EQ(icon.balloons().size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TrayIcon::Balloon& b = icon.balloons().at(qsizetype(i));
        EXPECT_EQ(b.title, cases[i].shownTitle) << i;
        EXPECT_EQ(b.text, cases[i].shownText) << i;
        EXPECT_EQ(b.timeoutMs, cases[i].shownMs) << i;
        EXPECT_EQ(b.kind, BalloonWarning) << i;
    }
}

TEST_F(TrayIconTest, BalloonsFromOtherThreadsArriveWholeAndInOrderOnTheIconsThread)
{
    TrayIcon::Testing::setTrayAvailable(false);
    TrayIcon icon;
    QWidget owner;
    ASSERT_TRUE(icon.AddTrayIcon(&owner, u"tip"_s));
    QList<QThread*> deliveredOn;
    QObject::connect(&icon, &TrayIcon::balloonWithoutTray, &icon,
                     [&](const QString&, const QString&) { deliveredOn.append(QThread::currentThread()); });

    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&icon, t] {
            for (int i = 0; i < kEach; ++i) {
                const QString tag = QString::number(t) + u':' + QString::number(i);
                icon.ShowTrayBalloon(u"标题 "_s + tag, u"正文 "_s + tag, BalloonInformation);
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.balloons().size() == kThreads * kEach; }, 10000))
        << icon.balloons().size();

    QList<int> next(kThreads, 0);
    for (const TrayIcon::Balloon& b : icon.balloons()) {
        const QString tag = b.title.mid(3);
        EXPECT_EQ(b.text, u"正文 "_s + tag);
        const QStringList parts = tag.split(u':');
        ASSERT_EQ(parts.size(), 2) << b.title.toStdString();
        const int t = parts[0].toInt();
        EXPECT_EQ(parts[1].toInt(), next[t]) << "balloons of one thread keep their order";
        ++next[t];
    }
    EXPECT_EQ(next, QList<int>(kThreads, kEach));
    EXPECT_EQ(deliveredOn, QList<QThread*>(kThreads * kEach, icon.thread()));
}

TEST_F(TrayIconTest, TheIconFollowsTheNotificationAreaUntilItIsRemoved)
{
    TrayIcon::Testing::setTrayAvailable(true);
    TrayIcon icon;
    QWidget owner;
    QSignalSpy changes(&icon, &TrayIcon::notificationAreaChanged);
    ASSERT_TRUE(icon.AddTrayIcon(&owner, u"tip"_s));
    ASSERT_TRUE(desktopIcon(icon)->isVisible());

    struct Step {
        const char* what;
        bool areaThere;
        bool shown;
        QList<bool> signalled;   // every change signalled so far
    };
    const Step steps[] = {
        {"area still there", true, true, {}},
        {"area gone", false, false, {false}},
        {"still gone", false, false, {false}},
        {"area back", true, true, {false, true}},
    };
    for (const Step& s : steps) {
        TrayIcon::Testing::setTrayAvailable(s.areaThere);
        icon.checkNotificationArea();
        EXPECT_EQ(icon.isShown(), s.shown) << s.what;
        EXPECT_EQ(desktopIcon(icon)->isVisible(), s.shown) << s.what;
        QList<bool> seen;
        for (const QList<QVariant>& args : changes)
            seen.append(args.at(0).toBool());
        EXPECT_EQ(seen, s.signalled) << s.what;
    }

    // A balloon while the area is gone reaches the status bar instead.
    TrayIcon::Testing::setTrayAvailable(false);
    icon.checkNotificationArea();
    QSignalSpy fallback(&icon, &TrayIcon::balloonWithoutTray);
    icon.ShowTrayBalloon(u"提示"_s, u"没有通知区域"_s, BalloonInformation);
    EXPECT_EQ(fallback.count(), 1);
    EXPECT_FALSE(icon.balloons().last().overIcon);
    TrayIcon::Testing::setTrayAvailable(true);
    icon.checkNotificationArea();

    // Removed: out of the area for good, whatever the area does, and a second
    // removal changes nothing.
    icon.RemoveTrayIcon();
    EXPECT_FALSE(icon.isAdded());
    EXPECT_FALSE(desktopIcon(icon)->isVisible());
    EXPECT_EQ(icon.owner(), nullptr);
    const qsizetype signalled = changes.count();
    for (bool there : {false, true}) {
        TrayIcon::Testing::setTrayAvailable(there);
        icon.checkNotificationArea();
    }
    icon.RemoveTrayIcon();
    EXPECT_EQ(changes.count(), signalled);
    EXPECT_FALSE(desktopIcon(icon)->isVisible());
    EXPECT_FALSE(icon.isShown());

    // Mouse messages after the removal reach no routine.
    int routed = 0;
    icon.HookTrayOwner([&](int) { ++routed; });
    icon.deliverMouseMessage(TrayIcon::kLeftButtonUp);
    EXPECT_EQ(routed, 0);
}

TEST_F(TrayIconTest, MouseMessagesReachTheRoutineOnlyWhenEventsAreWanted)
{
    TrayIcon::Testing::setTrayAvailable(true);
    TrayIcon icon;
    QWidget owner;
    QList<int> seen;
    EXPECT_FALSE(icon.AddTrayIcon(nullptr, u"tip"_s));
    icon.HookTrayOwner([&](int m) { seen.append(m); });   // no owner yet: nothing hooked
    icon.deliverMouseMessage(TrayIcon::kLeftButtonUp);
    EXPECT_TRUE(seen.isEmpty());

    ASSERT_TRUE(icon.AddTrayIcon(&owner, u"tip"_s));
    icon.HookTrayOwner([&](int m) { seen.append(m); }, false);
    icon.deliverMouseMessage(TrayIcon::kLeftButtonUp);
    EXPECT_TRUE(seen.isEmpty());
    icon.HookTrayOwner([&](int m) { seen.append(m); }, true);
    // The desktop's activations as the icon's own signal gives them.
    Q_EMIT desktopIcon(icon)->activated(QSystemTrayIcon::Trigger);
    Q_EMIT desktopIcon(icon)->activated(QSystemTrayIcon::Context);
    Q_EMIT desktopIcon(icon)->activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(seen, (QList<int>{TrayIcon::kLeftButtonUp, TrayIcon::kRightButtonUp}));
}

} // namespace
