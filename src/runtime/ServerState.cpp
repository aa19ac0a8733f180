/*
 * Keeps one shared state; its setters store a new value before they signal it, and stay silent
 * when nothing changes.
 */
#include "runtime/ServerState.h"

ServerState& ServerState::instance()
{
    static ServerState state;
    return state;
}

void ServerState::setRunning(bool running)
{
    if (running_ == running)
        return;
    running_ = running;
    Q_EMIT runningChanged(running);
}

void ServerState::setOnline(bool online)
{
    if (online_ == online)
        return;
    online_ = online;
    Q_EMIT onlineChanged(online);
}

void ServerState::reset()
{
    setRunning(false);
    setOnline(false);
    // The count is cleared without a signal.
    crashRestartCount_ = 0;
}
