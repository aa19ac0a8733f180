// The players online as the run's events tell them, without a window.
#include "runtime/PlayerRoster.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

PlayerEvent joined(const QString& name)
{
    return {PlayerEventKind::Join, name};
}

PlayerEvent left(const QString& name)
{
    return {PlayerEventKind::Leave, name};
}

// The signal is counted per call of apply, not per event, and only when the list ends up
// different.
TEST(PlayerRosterTest, FollowsJoinsAndLeavesAndTellsOnlyRealChanges)
{
    PlayerRoster roster;
    QSignalSpy changed(&roster, &PlayerRoster::changed);

    // Three joins in one call give one signal. Steve joins twice and gets two entries, and a name
    // may contain a space.
    roster.apply(ParsePlayerEvents(u"[12:00:01 INFO]: Steve[/127.0.0.1:5000] logged in with entity id 1 at (0, 64, 0)\n"
                                   u"[12:00:02 INFO]: 玩家 一[/127.0.0.1:5001] logged in with entity id 2 at (0, 64, 0)\n"
                                   u"[12:00:03 INFO]: Steve[/127.0.0.1:5002] logged in with entity id 3 at (0, 64, 0)"_s));
    EXPECT_EQ(roster.players(), (QStringList{u"Steve"_s, u"玩家 一"_s, u"Steve"_s}));
    EXPECT_EQ(changed.count(), 1);

    // A leave takes the first entry of the name; an unknown name changes nothing.
    roster.apply({left(u"Steve"_s), left(u"steve"_s)});
    EXPECT_EQ(roster.players(), (QStringList{u"玩家 一"_s, u"Steve"_s}));
    EXPECT_EQ(changed.count(), 2);
    roster.apply({left(u"Nobody"_s)});
    roster.apply({});
    EXPECT_EQ(changed.count(), 2);

    // The join is undone within the same call, so the list ends as it began and the count stays at
    // 2.
    roster.apply({joined(u"Alex"_s), left(u"Alex"_s)});
    EXPECT_EQ(changed.count(), 2);

    EXPECT_EQ(roster.at(1), u"Steve"_s);
    // Only two players are left, so index 5 is out of range and gives an empty string.
    EXPECT_EQ(roster.at(5), QString());
    roster.clear();
    // Clearing an empty roster is no change: the two calls add one signal, from 2 to 3.
    roster.clear();
    EXPECT_EQ(roster.count(), 0);
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
