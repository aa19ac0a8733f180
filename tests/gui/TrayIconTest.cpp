// The notification icon's balloons asked for before the icon exists.
#include "gui/TrayIcon.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

TEST(TrayIcon, BalloonsAskedForBeforeTheIconAreShownWhenItIsAdded)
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

} // namespace
