#pragma once

#include <optional>

// Where a server run stands, and the steps that move it on: one state, never
// a set of flags to be read together. The steps a state does not take leave
// it as it is.

// The phase the window and the run's owner speak of.
enum class RunPhase {
    Idle,       // no run
    Starting,   // started, not online yet (also after a port conflict)
    Online,     // the server said it is up
    Stopping,   // "stop" was asked for or the server is killed; the process has not ended
    Restarting, // a restart is under way, from its "stop" until the new run is online
};

// Where a restart stands.
enum class RestartStage {
    None,
    WaitingForStop,   // "stop" sent, the old run has not ended yet
    WaitingForOnline, // the new run is to start or was started and is not online yet
};

// The state in full.
enum class RunState {
    Idle,
    Starting,
    Online,
    StoppingBeforeOnline, // stopped or killed before the server came up
    StoppingOnline,       // stopped or killed after the server came up
    RestartStopping,      // a restart's "stop" went to the old run, which has not ended
    RestartStopped,       // the old run has ended; nothing is decided yet
    RestartPending,       // no run: the restart's new run is to start, or it has ended
    RestartStarting,      // the restart's new run was started, not online yet
    RestartOnline,        // the new run is online; the restart is over at the next tick
};

enum class RunStep {
    Start,        // a run's program is handed to the system
    StartNotMade, // the system did not even take it: back to where the start came from
    WentOnline,   // the server said it is up
    StopAsked,    // an orderly stop or a kill; a restart under way goes on
    RestartAsked, // a restart: taken only while the server is online
    Ended,        // the process has ended and its last output is through
    EndDecided,   // after a restart's old run ended: its new run is to start
    RestartOver,  // the restart is finished or given up
};

// The state `step` leads to from `from`; none when the step is not taken there.
std::optional<RunState> NextRunState(RunState from, RunStep step);

RunPhase PhaseOf(RunState state);
RestartStage RestartStageOf(RunState state);
// A run is active from its start until its process has ended.
bool IsActive(RunState state);
// The current run went online and has not ended.
bool IsOnline(RunState state);
