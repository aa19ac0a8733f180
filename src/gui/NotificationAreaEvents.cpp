#include "gui/NotificationAreaEvents.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>
#include <utility>

namespace {
// X11 event codes (the first byte of every event; its top bit marks an event
// sent by another client).
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kReparentNotify = 21;
constexpr std::uint8_t kClientMessage = 33;
} // namespace

bool NotificationAreaEvents::available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

NotificationAreaEvents::NotificationAreaEvents(std::function<void()> prompt) : prompt_(std::move(prompt))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NotificationAreaEvents::~NotificationAreaEvents()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool NotificationAreaEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const std::uint8_t type = *static_cast<const std::uint8_t*>(message) & 0x7f;
    if (type == kClientMessage || type == kDestroyNotify || type == kReparentNotify)
        prompt_();
    // The event goes on to its own handling.
    return false;
}
