#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

// Where the desktop tells of a notification area coming and going, so that
// nothing needs to ask it again and again. On X11 the program's window events
// show it: a new area announces itself to every client (a client message to
// the root window), and when an area ends its window is destroyed and the
// icon's window is given back to the root. Each such event calls `prompt`,
// which is to look at the area anew (most of these events concern something
// else, so it must be cheap and may find nothing changed).
class NotificationAreaEvents : public QAbstractNativeEventFilter {
public:
    // Whether this desktop tells of it this way; elsewhere the area is looked at
    // from time to time instead.
    static bool available();

    explicit NotificationAreaEvents(std::function<void()> prompt);
    ~NotificationAreaEvents() override;
    NotificationAreaEvents(const NotificationAreaEvents&) = delete;
    NotificationAreaEvents& operator=(const NotificationAreaEvents&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> prompt_;
};
