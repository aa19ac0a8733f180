#include "desktop/TaskbarButton.h"

#include <QWindow>

TaskbarButton::TaskbarButton(QString desktopFileName, QString busAddress)
    : entry_(std::move(desktopFileName), std::move(busAddress))
{
}

TaskbarButton::~TaskbarButton() = default;

bool TaskbarButton::CreateTaskbarList()
{
    return entry_.reachable();
}

bool TaskbarButton::SetProgressState(TaskbarState state)
{
    if (state == TaskbarState::Error) {
        // The hint stays until the user turns to the window.
        if (owner_)
            owner_->alert(0);
        Q_EMIT attentionRequested();
    }
    return entry_.SetProgressState(static_cast<int>(state));
}
