#pragma once

#include "desktop/BalloonIcon.h"
#include "desktop/TrayTexts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class NotificationAreaEvents;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The notification-area icon of the program: one icon for an owner window, its
// tip, the balloon messages, and the icon's mouse messages handed to one event
// routine as the desktop's button-up codes (0x202 left, 0x205 right).
//
// The notification area may come and go while the program runs (its host is
// ended or restarted). The icon watches for that: when the area goes away the
// icon is gone with it and notificationAreaChanged(false) tells the owner, which
// must not stay hidden then; when an area comes back the icon is shown in it
// again.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int kLeftButtonUp = 0x202;
    static constexpr int kRightButtonUp = 0x205;
    static constexpr int kShellRestarted = 1120;
    static constexpr int kOwnerDestroyed = 1130;
    static constexpr int kDefaultBalloonMs = ::kDefaultBalloonMs;
    // Byte limits of the tip, balloon title and balloon text (the desktop's
    // fixed fields, in GB2312 bytes; cuts never split a character).
    static constexpr int kTipBytes = kTrayTipBytes;
    static constexpr int kTitleBytes = kBalloonTitleBytes;
    static constexpr int kTextBytes = kBalloonTextBytes;
    // How often the presence of a notification area is looked at where the
    // desktop does not tell of its changes.
    static constexpr int kWatchIntervalMs = 500;

    struct Balloon {
        QString title;
        QString text;
        BalloonIcon kind = BalloonNone;
        int timeoutMs = 0;
        bool overIcon = false;  // shown over the icon, not handed to the status bar
    };

    TrayIcon();
    ~TrayIcon() override;

    // Shows the icon for the owner with the owner's icon and the tip, then the
    // balloons asked for before it. Returns false (and changes nothing)
    // without an owner.
    bool AddTrayIcon(QWidget* owner, const QString& tip);
    void SetTrayTip(const QString& tip);
    // Before the icon has been added (during start-up) the balloon is kept and
    // shown once the icon is there; none is ever dropped. From any thread: the
    // balloon is shown on the icon's thread, whole and in the order asked.
    void ShowTrayBalloon(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs = 0);
    // Takes the icon out of the notification area. Only the first call after an
    // add does anything; the icon stays out until it is added again.
    void RemoveTrayIcon();
    // Routes the icon's mouse messages to `routine` (when `wantEvents`).
    void HookTrayOwner(std::function<void(int)> routine, bool wantEvents = true);

    // Whether an icon is actually in the notification area now.
    bool isShown() const;
    // Whether a balloon asked for now shows over the icon; otherwise it goes
    // to balloonWithoutTray.
    bool showsBalloons() const;
    // Added and not removed since, whether or not an area shows it now.
    bool isAdded() const { return added_; }
    QWidget* owner() const;
    QString tip() const { return tip_; }
    // Every balloon shown so far, newest last: over the icon, or handed on with
    // balloonWithoutTray where the desktop has no notification area.
    const QList<Balloon>& balloons() const { return balloons_; }
    // Balloons asked for before the icon was added, oldest first.
    const QList<Balloon>& pendingBalloons() const { return pending_; }

    // Cuts a text to at most `bytes` GB2312 bytes without splitting a character.
    static QString cutToBytes(const QString& text, int bytes);

    // The mouse message as the desktop would deliver it (tests, and the icon's
    // own activation signal).
    void deliverMouseMessage(int message);

    // Looks whether the notification area is (still) there and follows it;
    // the desktop's events or the watch timer call it.
    void checkNotificationArea();

Q_SIGNALS:
    // A balloon that the desktop could not show; the main window puts it into the
    // status bar.
    void balloonWithoutTray(const QString& title, const QString& text, BalloonIcon kind);
    // The notification area went away (false) or came back and shows the icon
    // again (true), while the icon was added.
    void notificationAreaChanged(bool available);

public:
    // Over the system's stand-in in use (gui/SystemStandIn.h).
    struct Testing {
        // Pretends a notification area exists or not (offscreen tests have none).
        static void setTrayAvailable(bool available);
        // Asks the services below the stand-in again.
        static void useRealTray();
    };

private:
    bool trayAvailable() const;
    void showBalloonHere(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs);
    void deliverBalloon(Balloon balloon);

    QSystemTrayIcon* icon_ = nullptr;
    QTimer* watch_ = nullptr;
    std::unique_ptr<NotificationAreaEvents> areaEvents_;
    bool checkQueued_ = false;
    QPointer<QWidget> owner_;
    QString tip_;
    std::function<void(int)> routine_;
    bool added_ = false;
    bool shown_ = false;
    QList<Balloon> balloons_;
    QList<Balloon> pending_;
};
