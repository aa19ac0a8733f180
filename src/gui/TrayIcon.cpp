#include "gui/TrayIcon.h"

#include "desktop/TrayTexts.h"
#include "gui/NotificationAreaEvents.h"
#include "gui/SystemServices.h"
#include "gui/SystemStandIn.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {
QSystemTrayIcon::MessageIcon messageIcon(BalloonIcon kind)
{
    switch (kind) {
    case BalloonInformation: return QSystemTrayIcon::Information;
    case BalloonWarning: return QSystemTrayIcon::Warning;
    case BalloonError: return QSystemTrayIcon::Critical;
    case BalloonNone: break;
    }
    return QSystemTrayIcon::NoIcon;
}
} // namespace

void TrayIcon::Testing::setTrayAvailable(bool available)
{
    gui::testing::standIn().notificationArea = available;
}

void TrayIcon::Testing::useRealTray()
{
    if (gui::testing::SystemStandIn* standIn = gui::testing::SystemStandIn::current())
        standIn->notificationArea.reset();
}

TrayIcon::TrayIcon() = default;

TrayIcon::~TrayIcon()
{
    RemoveTrayIcon();
}

bool TrayIcon::trayAvailable() const
{
    return gui::systemServices().notificationAreaAvailable();
}

QString TrayIcon::cutToBytes(const QString& text, int bytes)
{
    return CutToGbBytes(text, bytes);
}

bool TrayIcon::AddTrayIcon(QWidget* owner, const QString& tip)
{
    if (!owner)
        return false;
    owner_ = owner;
    tip_ = TrayTipForDesktop(tip);
    if (!icon_) {
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                deliverMouseMessage(kLeftButtonUp);
            else if (reason == QSystemTrayIcon::Context)
                deliverMouseMessage(kRightButtonUp);
        });
        watch_ = new QTimer(this);
        watch_->setInterval(kWatchIntervalMs);
        connect(watch_, &QTimer::timeout, this, &TrayIcon::checkNotificationArea);
    }
    QIcon windowIcon = owner->windowIcon();
    if (windowIcon.isNull())
        windowIcon = QApplication::windowIcon();
    if (windowIcon.isNull())
        windowIcon = owner->style()->standardIcon(QStyle::SP_ComputerIcon);
    icon_->setIcon(windowIcon);
    icon_->setToolTip(tip_);
    added_ = true;
    shown_ = trayAvailable();
    icon_->setVisible(shown_);
    if (NotificationAreaEvents::available()) {
        // Each prompt is looked into once the event is handled; prompts that
        // come together are looked into once.
        areaEvents_ = std::make_unique<NotificationAreaEvents>([this] {
            if (std::exchange(checkQueued_, true))
                return;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    checkQueued_ = false;
                    checkNotificationArea();
                },
                Qt::QueuedConnection);
        });
    } else {
        watch_->start();
    }
    const QList<Balloon> waiting = std::exchange(pending_, {});
    for (const Balloon& b : waiting)
        deliverBalloon(b);
    return true;
}

void TrayIcon::SetTrayTip(const QString& tip)
{
    tip_ = TrayTipForDesktop(tip);
    if (icon_)
        icon_->setToolTip(tip_);
}

void TrayIcon::ShowTrayBalloon(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs)
{
    if (QThread::currentThread() != thread()) {
        // Each request carries its own copies, so two balloons never mix.
        QMetaObject::invokeMethod(
            this, [this, title, text, kind, timeoutMs] { showBalloonHere(title, text, kind, timeoutMs); },
            Qt::QueuedConnection);
        return;
    }
    showBalloonHere(title, text, kind, timeoutMs);
}

void TrayIcon::showBalloonHere(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs)
{
    const Balloon b{BalloonTitleForDesktop(title), BalloonTextForDesktop(text), kind, BalloonTimeoutMs(timeoutMs)};
    // The icon is created by the first AddTrayIcon and kept until the end.
    if (!icon_) {
        pending_.append(b);
        return;
    }
    deliverBalloon(b);
}

void TrayIcon::deliverBalloon(Balloon b)
{
    b.overIcon = showsBalloons();
    balloons_.append(b);
    if (b.overIcon)
        icon_->showMessage(b.title, b.text, messageIcon(b.kind), b.timeoutMs);
    else
        Q_EMIT balloonWithoutTray(b.title, b.text, b.kind);
}

void TrayIcon::RemoveTrayIcon()
{
    if (!added_)
        return;
    added_ = false;
    routine_ = nullptr;
    owner_ = nullptr;
    watch_->stop();
    areaEvents_.reset();
    if (shown_)
        icon_->hide();
    shown_ = false;
}

void TrayIcon::HookTrayOwner(std::function<void(int)> routine, bool wantEvents)
{
    if (!owner_)
        return;
    routine_ = wantEvents ? std::move(routine) : nullptr;
}

QWidget* TrayIcon::owner() const
{
    return owner_;
}

bool TrayIcon::isShown() const
{
    return shown_ && added_;
}

bool TrayIcon::showsBalloons() const
{
    return isShown() && QSystemTrayIcon::supportsMessages();
}

void TrayIcon::checkNotificationArea()
{
    if (!added_)
        return;
    const bool available = trayAvailable();
    if (available == shown_)
        return;
    shown_ = available;
    // Hidden with the area and shown anew in the next one: the desktop then
    // docks a fresh icon.
    icon_->setVisible(available);
    Q_EMIT notificationAreaChanged(available);
}

void TrayIcon::deliverMouseMessage(int message)
{
    if (routine_) {
        // Copy: the routine may remove the icon and with it this routine.
        const auto routine = routine_;
        routine(message);
    }
}
