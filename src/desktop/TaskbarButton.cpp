#include "desktop/TaskbarButton.h"

#include "platform/WindowTaskbarEntry.h"

#include <QWindow>

TaskbarButton::TaskbarButton(QString desktopFileName, QString busAddress)
    : desktopFileName_(std::move(desktopFileName)),
      busAddress_(std::move(busAddress)),
      entry_(std::make_unique<LauncherEntry>(desktopFileName_, busAddress_))
{
}

TaskbarButton::~TaskbarButton() = default;

bool TaskbarButton::CreateTaskbarList()
{
    if (!entry_)
        entry_ = std::make_unique<LauncherEntry>(desktopFileName_, busAddress_);
    return entry_->reachable();
}

void TaskbarButton::ReleaseTaskbarList()
{
    entry_.reset();
}

bool TaskbarButton::SetProgressState(TaskbarState state)
{
    if (state == TaskbarState::Error) {
        // The hint stays until the user turns to the window.
        if (owner_)
            owner_->alert(0);
        Q_EMIT attentionRequested();
    }
    return entry_ && entry_->SetProgressState(static_cast<int>(state));
}

bool TaskbarButton::SetProgressValue(qint64 completed, qint64 total)
{
    return entry_ && entry_->SetProgressValue(completed, total);
}

bool TaskbarButton::AddTab(QWindow* window)
{
    return entry_ && SetWindowOnTaskbar(window, true);
}

bool TaskbarButton::DeleteTab(QWindow* window)
{
    return entry_ && SetWindowOnTaskbar(window, false);
}

bool TaskbarButton::ActivateTab(QWindow* window)
{
    return entry_ && ActivateWindow(window);
}

bool TaskbarButton::SetActiveAlt(QWindow* window)
{
    return ActivateTab(window);
}
