/*
 * Holds the transitions of a server run as functions without state of their own: the caller passes
 * its state in, and NextRunState hands it to the helper for the given step, which answers with the
 * next state or nullopt. A plain run goes Idle, Starting, Online, StoppingOnline, Idle. A restart
 * leaves Online through RestartStopping, RestartStopped, RestartPending, RestartStarting and
 * RestartOnline, and RestartOver brings it back to Online. The other functions derive the phase,
 * the restart stage and the active and online answers from that one state.
 */
#include "runtime/RunState.h"

namespace {

using S = RunState;

std::optional<RunState> afterStart(RunState from)
{
    switch (from) {
    case S::Idle: return S::Starting;
    case S::RestartPending: return S::RestartStarting;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterStartNotMade(RunState from)
{
    switch (from) {
    case S::Starting: return S::Idle;
    case S::RestartStarting: return S::RestartPending;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterOnline(RunState from)
{
    switch (from) {
    case S::Starting: return S::Online;
    // The server may still report that it is up after a stop was asked for: the stop stands, but
    // IsOnline is true from here.
    case S::StoppingBeforeOnline: return S::StoppingOnline;
    case S::RestartStarting: return S::RestartOnline;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterStopAsked(RunState from)
{
    switch (from) {
    case S::Starting: return S::StoppingBeforeOnline;
    case S::Online: return S::StoppingOnline;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterRestartAsked(RunState from)
{
    switch (from) {
    case S::Online:
    case S::StoppingOnline:
    // Asking again during the stop is accepted and changes nothing, where nullopt would count as a
    // refusal.
    case S::RestartStopping:
    case S::RestartOnline: return S::RestartStopping;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterEnded(RunState from)
{
    switch (from) {
    case S::Starting:
    case S::Online:
    case S::StoppingBeforeOnline:
    case S::StoppingOnline: return S::Idle;
    case S::RestartStopping: return S::RestartStopped;
    case S::RestartStarting:
    // A new run that ends early keeps its restart open: Start can follow from RestartPending, or
    // RestartOver leads to Idle.
    case S::RestartOnline: return S::RestartPending;
    default: return std::nullopt;
    }
}

std::optional<RunState> afterRestartOver(RunState from)
{
    switch (from) {
    // The old run has not ended here, so it counts as a plain online run again and its later Ended
    // leads to Idle.
    case S::RestartStopping: return S::Online;
    case S::RestartStopped:
    case S::RestartPending: return S::Idle;
    case S::RestartStarting: return S::Starting;
    case S::RestartOnline: return S::Online;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<RunState> NextRunState(RunState from, RunStep step)
{
    switch (step) {
    case RunStep::Start: return afterStart(from);
    case RunStep::StartNotMade: return afterStartNotMade(from);
    case RunStep::WentOnline: return afterOnline(from);
    case RunStep::StopAsked: return afterStopAsked(from);
    case RunStep::RestartAsked: return afterRestartAsked(from);
    case RunStep::Ended: return afterEnded(from);
    case RunStep::EndDecided:
        // Start is not taken in RestartStopped, so this step has to come between the old run's end
        // and the new start.
        if (from == S::RestartStopped)
            return S::RestartPending;
        return std::nullopt;
    case RunStep::RestartOver: return afterRestartOver(from);
    }
    return std::nullopt;
}

RunPhase PhaseOf(RunState state)
{
    switch (state) {
    case S::Idle: return RunPhase::Idle;
    case S::Starting: return RunPhase::Starting;
    case S::Online: return RunPhase::Online;
    case S::StoppingBeforeOnline:
    case S::StoppingOnline: return RunPhase::Stopping;
    case S::RestartStopping:
    case S::RestartStopped:
    case S::RestartPending:
    case S::RestartStarting:
    case S::RestartOnline: return RunPhase::Restarting;
    }
    return RunPhase::Idle;
}

RestartStage RestartStageOf(RunState state)
{
    switch (state) {
    case S::RestartStopping:
    case S::RestartStopped: return RestartStage::WaitingForStop;
    case S::RestartPending:
    case S::RestartStarting:
    case S::RestartOnline: return RestartStage::WaitingForOnline;
    default: return RestartStage::None;
    }
}

bool IsActive(RunState state)
{
    switch (state) {
    case S::Idle:
    case S::RestartStopped:
    // PhaseOf calls these two restart states Restarting although no run exists, so the phase alone
    // does not tell whether one is active.
    case S::RestartPending: return false;
    default: return true;
    }
}

bool IsOnline(RunState state)
{
    switch (state) {
    case S::Online:
    case S::StoppingOnline:
    case S::RestartStopping:
    case S::RestartOnline: return true;
    default: return false;
    }
}
