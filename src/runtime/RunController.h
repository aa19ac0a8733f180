#pragma once

#include "runtime/ServerRecord.h"

#include <QObject>
#include <QString>

class LaunchProfile;
class ServerRun;

// Starts, stops and restarts the server from the launch profile, and carries
// every run on past its end: the new run of a restart, a start that was asked
// for while the run was ending, a crash restart. Each run holds the program
// folder's lock, taken at its start and given up at its end. It needs no
// window: what it refused, and why, it tells through its signals, in the
// user's words.
class RunController : public QObject {
    Q_OBJECT
public:
    RunController(ServerRun& run, const LaunchProfile& profile, QObject* parent = nullptr);

    // Starts a run with the launch profile in the server folder; returns
    // whether one began. Refused without a word while a run is active or the
    // child of an earlier one still runs; refused with startRefused() when
    // the extra parameters cannot be split into words or the program folder's
    // lock is not to be had, and with serverLeftRunning() when the server a
    // launcher before this one started still runs there.
    bool start();
    // Starts at once, or when the run that is ending has ended.
    void startWhenEnded();
    // The user's orderly stop: crash restart is off for this end.
    void stop();
    // Stop, wait for the end, start again. Refused with restartRefused()
    // while the server is not online.
    bool restart();
    // Ends the child of run `runNumber` at once. False when that run is no
    // longer the one whose child runs: it ended by itself, and another may
    // have started since.
    bool forceStop(quint64 runNumber);
    // The restart timer's tick.
    void tickRestart();
    // One line to the server's input, in the encoding of the launch profile.
    void sendCommand(const QString& command);

    ServerRun& run() const { return run_; }

Q_SIGNALS:
    void startRefused(const QString& why);
    void serverLeftRunning(const ServerRecord& server);
    void restartRefused(const QString& why);
    // The run has ended; what follows it comes next.
    void runEnded();
    // Crash restart is switched off: the server keeps crashing soon after it came up.
    void crashRestartGivenUp(const QString& why);
    // The run has ended and no other follows it by itself.
    void runSettled();

private:
    void onEnded();

    ServerRun& run_;
    const LaunchProfile& profile_;
};
