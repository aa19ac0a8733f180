#pragma once

#include "runtime/ConsoleReader.h"
#include "runtime/CrashLoopGuard.h"
#include "runtime/RunState.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <memory>

class ServerProcess;

// The one owner of the server run: its process, the assembly of its output
// into lines, where the run stands, the crash-restart setting and the
// progress of a restart. It decides from the server's own words and from the
// end of its process; what follows an end is carried out by the run
// controller (RunController.h), and what the window shows of it is done by
// whoever listens to its signals.
class ServerRun : public QObject {
    Q_OBJECT
public:
    // Where the run stands (see RunState.h for the steps between).
    using Phase = RunPhase;
    using RestartStage = ::RestartStage;

    // What follows the end of a run.
    enum class AfterEnd {
        Nothing,
        StartRestartedRun,  // the stop of a restart: start the new run
        StartAgain,         // a start was asked for while the run was ending
        CrashRestart,       // the run crashed after it was online: start it again
        CrashLoopGivenUp,   // it crashed too often soon after starting: crash restart is off
    };

    ServerRun();
    ~ServerRun() override;

    // Starts the program in `workingFolder`. Refused (false, nothing changes)
    // while a run is active or the child of an earlier one still runs. Never
    // waits for the program: a program that cannot be started is told by
    // startFailed() and ends the run like any other end.
    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder);
    // An orderly stop asked for by the user: crash restart is off for this end,
    // and a restart under way does not bring it back.
    void prepareStop();
    // A restart: refused (false) while the server is not online. Crash restart
    // is off for the restart's own stop and comes back once the new run is
    // online.
    bool beginRestart();
    // Ends the child at once; false when none runs. Not even a restart under
    // way brings crash restart back.
    bool forceStop();
    // The restart timer's tick: the restart is over once its new run is online.
    void tickRestart();
    // The run has ended: what to do now. Called once per end, by whoever
    // heard ended() (the run controller); a restart whose new run cannot start is finished with
    // finishRestart(false).
    AfterEnd afterEnd();
    void finishRestart(bool newRunOnline);
    // A start for when the run that is ending has ended (the EULA was accepted
    // before the refusing server had exited); dropped should that run come up.
    void startWhenEnded() { startWhenEnded_ = true; }

    // The crash-restart setting as the user switches it: earlier crashes no
    // longer count against the server.
    void setCrashRestart(bool on);
    bool crashRestart() const { return crashRestart_; }
    int crashRestartCount() const { return crashRestartCount_; }

    Phase phase() const { return PhaseOf(state_); }
    // A run is active from its start until its process has ended.
    bool active() const { return IsActive(state_); }
    // The current run went online (and has not ended).
    bool online() const { return IsOnline(state_); }
    RestartStage restartStage() const { return RestartStageOf(state_); }
    bool restartUnderWay() const { return restartStage() != RestartStage::None; }
    // Counts the runs: each start makes a new number.
    quint64 runNumber() const { return runNumber_; }
    // Whether the child of the last run still runs (whatever the console said).
    bool processRunning() const;
    // The program of the current run could not be started.
    bool startFailed() const { return startFailed_; }
    // The game version read from the server's start-up line.
    QString serverVersion() const { return serverVersion_; }
    // An EULA question is open: the server's repeated asking is not asked again.
    void setEulaQuestionOpen(bool open) { eulaQuestionOpen_ = open; }
    bool eulaQuestionOpen() const { return eulaQuestionOpen_; }

    struct Testing {
        // What the run reports, without a server: for tests of what the
        // window refuses while one runs.
        static void setReported(ServerRun& run, bool active, bool online)
        {
            run.state_ = !active ? RunState::Idle : online ? RunState::Online : RunState::Starting;
        }
    };

    ServerProcess& process() const { return *process_; }
    // Writes one line to the server's input (bytes as the user's encoding gives them).
    void writeLine(const QByteArray& line);

    // The keyword table the console's lines are coloured with, from the next
    // line read on.
    void setKeywordTable(const ConsoleKeywordTable& table);

    // Reads what the child has written and hands it to the console reader's
    // thread, which sends back every complete line through all the rules.
    void readOutput();
    // The same rules for whole lines on the calling thread, at once;
    // `lineEnded` is false for the last line of the output when it has no
    // line end.
    void handleLines(const QStringList& lines, bool lineEnded = true);

Q_SIGNALS:
    void phaseChanged(ServerRun::Phase phase);
    // A run begins: its program is about to be started.
    void starting();
    // The program of the run could not be started; `why` says so in the user's words.
    void startFailedWith(const QString& why);
    // Whole lines of output, without colour sequences; `lineEnded` is false
    // for the last line of the output when it has no line end. Kept for this
    // signal only once something is connected to it.
    void linesRead(const QStringList& lines, bool lineEnded);
    // The same lines, lines [from, to) of the batch, ready to be shown.
    void linesShown(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded);
    // Players who joined or left, in the order of the lines that said so.
    void playersChanged(const QList<PlayerEvent>& events);
    // A line that has not ended yet, as it stands, shown until it ends.
    void partialLine(const QString& text);
    // The line before was longer than is kept of a line.
    void lineCut(qsizetype droppedBytes);
    void wentOnline(const QString& version);
    void portTaken();
    // Asked from the event loop, so reading goes on meanwhile.
    void eulaRequired();
    // The process has ended (after the last of its output was handed on).
    void ended();
    // The crash-restart setting changed by the run itself, or by setCrashRestart.
    void crashRestartChanged(bool on);
    // A crash restart: how many there have been since crash restart was switched on.
    void crashRestartCounted(int count);
    void restartStageChanged(ServerRun::RestartStage stage);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void onProcessEnded();
    void onStartFailed();
    void startReader();
    void takeBatch(const ConsoleBatchPtr& batch);
    void applyBatch(const ConsoleBatch& batch);
    void showLines(const ConsoleBatch& batch, qsizetype from, qsizetype to);
    void finishEnd();
    void goOnline();
    void disarmCrashRestart();
    void armCrashRestart();
    // Takes the step when the state takes it; false otherwise.
    bool step(RunStep step);

    std::unique_ptr<ServerProcess> process_;
    // The console reader and its thread, made at the first start.
    QThread readerThread_;
    ConsoleReader* reader_ = nullptr;
    // The rules for lines handled on this thread (handleLines).
    ConsolePipeline pipeline_;
    ConsoleKeywordTable keywordTable_;
    bool keepReadLines_ = false;
    // Counts the runs, so that nothing of an earlier run is taken for this one's.
    quint64 runNumber_ = 0;
    // The process has ended; the run ends once its last lines are through.
    bool ending_ = false;
    QString program_;
    QString workingFolder_;
    RunState state_ = RunState::Idle;
    // Started when the run goes online; invalid while it never was.
    QElapsedTimer onlineSince_;
    bool startFailed_ = false;
    bool eulaQuestionOpen_ = false;
    bool eulaAskedThisRun_ = false;
    bool startWhenEnded_ = false;
    bool restartCrashWasOn_ = false;
    bool crashRestart_ = false;
    int crashRestartCount_ = 0;
    CrashLoopGuard crashLoop_;
    QString serverVersion_;
};
