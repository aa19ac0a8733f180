#include "gui/TrayIcon.h"

#include "desktop/TrayTexts.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

#include <utility>

namespace {
int g_forcedAvailability = -1;   // -1: ask the desktop
}

void TrayIcon::Testing::setTrayAvailable(bool available)
{
    g_forcedAvailability = available ? 1 : 0;
}

TrayIcon::TrayIcon() = default;

TrayIcon::~TrayIcon()
{
    RemoveTrayIcon();
}

bool TrayIcon::trayAvailable() const
{
    if (g_forcedAvailability >= 0)
        return g_forcedAvailability == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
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
    tip_ = cutToBytes(tip, kTipBytes);
    if (!icon_) {
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                deliverMouseMessage(kLeftButtonUp);
            else if (reason == QSystemTrayIcon::Context)
                deliverMouseMessage(kRightButtonUp);
        });
    }
    QIcon windowIcon = owner->windowIcon();
    if (windowIcon.isNull())
        windowIcon = QApplication::windowIcon();
    if (windowIcon.isNull())
        windowIcon = owner->style()->standardIcon(QStyle::SP_ComputerIcon);
    icon_->setIcon(windowIcon);
    icon_->setToolTip(tip_);
    if (trayAvailable())
        icon_->show();
    shown_ = trayAvailable();
    const QList<Balloon> waiting = std::exchange(pending_, {});
    for (const Balloon& b : waiting)
        deliverBalloon(b);
    return true;
}

void TrayIcon::SetTrayTip(const QString& tip)
{
    tip_ = cutToBytes(tip, kTipBytes);
    if (icon_)
        icon_->setToolTip(tip_);
}

void TrayIcon::ShowTrayBalloon(const QString& title, const QString& text, BalloonIcon kind, int timeoutMs)
{
    const Balloon b{cutToBytes(title, kTitleBytes), cutToBytes(text, kTextBytes), kind,
                    timeoutMs == 0 ? kDefaultBalloonMs : timeoutMs};
    // The icon is created by the first AddTrayIcon and kept until the end.
    if (!icon_) {
        pending_.append(b);
        return;
    }
    deliverBalloon(b);
}

void TrayIcon::deliverBalloon(Balloon b)
{
    b.overIcon = isShown() && icon_ && QSystemTrayIcon::supportsMessages();
    balloons_.append(b);
    if (b.overIcon) {
        QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::NoIcon;
        switch (b.kind) {
        case BalloonInformation: icon = QSystemTrayIcon::Information; break;
        case BalloonWarning: icon = QSystemTrayIcon::Warning; break;
        case BalloonError: icon = QSystemTrayIcon::Critical; break;
        case BalloonNone: break;
        }
        icon_->showMessage(b.title, b.text, icon, b.timeoutMs);
    } else {
        Q_EMIT balloonWithoutTray(b.title, b.text);
    }
}

void TrayIcon::RemoveTrayIcon()
{
    routine_ = nullptr;
    owner_ = nullptr;
    shown_ = false;
    if (icon_)
        icon_->hide();
}

void TrayIcon::HookTrayOwner(std::function<void(int)> routine, bool wantEvents)
{
    if (!owner_)
        return;
    routine_ = wantEvents ? std::move(routine) : nullptr;
}

bool TrayIcon::isShown() const
{
    return shown_ && owner_ != nullptr;
}

void TrayIcon::deliverMouseMessage(int message)
{
    if (routine_) {
        // Copy: the routine may remove the icon and with it this routine.
        const auto routine = routine_;
        routine(message);
    }
}
