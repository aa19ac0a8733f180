#pragma once

#include "desktop/BalloonIcon.h"
#include "desktop/TrayTexts.h"

#include <QObject>
#include <QString>

#include <functional>

class QSystemTrayIcon;
class QWidget;

// The notification-area icon of the program: one icon for an owner window, its
// tip, the balloon messages, and the icon's mouse messages handed to one event
// routine as the desktop's button-up codes (0x202 left, 0x205 right).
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
    // shown once the icon is there; none is ever dropped.
    void ShowTrayBalloon(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs = 0);
    void RemoveTrayIcon();
    // Routes the icon's mouse messages to `routine` (when `wantEvents`).
    void HookTrayOwner(std::function<void(int)> routine, bool wantEvents = true);

    // Whether an icon is actually in the notification area now.
    bool isShown() const;
    QWidget* owner() const { return owner_; }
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

Q_SIGNALS:
    // A balloon that the desktop could not show; the main window puts it into the
    // status bar.
    void balloonWithoutTray(const QString& title, const QString& text);

public:
    struct Testing {
        // Pretends a notification area exists (offscreen tests have none).
        static void setTrayAvailable(bool available);
    };

private:
    bool trayAvailable() const;
    void deliverBalloon(Balloon balloon);

    QSystemTrayIcon* icon_ = nullptr;
    QWidget* owner_ = nullptr;
    QString tip_;
    std::function<void(int)> routine_;
    bool shown_ = false;
    QList<Balloon> balloons_;
    QList<Balloon> pending_;
};
