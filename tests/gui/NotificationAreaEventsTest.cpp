#include "gui/NotificationAreaEvents.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <array>
#include <cstdint>

namespace {

struct EventCase {
    const char* name;
    QByteArray eventType;
    std::uint8_t code;  // the event's first byte
    bool prompts;
};

// X11 event codes: 12 Expose, 17 DestroyNotify, 21 ReparentNotify,
// 28 PropertyNotify, 33 ClientMessage; 0x80 marks an event another client sent.
const EventCase kCases[] = {
    {"NewAreaAnnouncesItself", "xcb_generic_event_t", 33, true},
    {"AnnouncementSentByTheArea", "xcb_generic_event_t", 33 | 0x80, true},
    {"AreaWindowDestroyed", "xcb_generic_event_t", 17, true},
    {"IconWindowGivenBack", "xcb_generic_event_t", 21, true},
    {"RepaintSaysNothing", "xcb_generic_event_t", 12, false},
    {"PropertyChangeSaysNothing", "xcb_generic_event_t", 28, false},
    {"OtherPlatformsEvent", "windows_generic_MSG", 33, false},
};

TEST(NotificationAreaEvents, OnlyTheEventsOfAnAreaComingAndGoingPrompt)
{
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.name);
        int prompts = 0;
        NotificationAreaEvents events([&] { ++prompts; });
        std::array<std::uint8_t, 32> event{};
        event[0] = c.code;
        // The event always goes on to its own handling.
        EXPECT_FALSE(events.nativeEventFilter(c.eventType, event.data(), nullptr));
        EXPECT_EQ(prompts, c.prompts ? 1 : 0);
    }
}

} // namespace
