#include "runtime/ServerRun.h"

#include "runtime/ConsoleTranslation.h"
#include "runtime/ServerLines.h"
#include "runtime/ServerProcess.h"
#include "runtime/StartFailure.h"

namespace {
// A line without its end is shown after this much quiet (a prompt, say); it
// is still handled as one line when it ends.
constexpr int kQuietFlushMs = 150;
} // namespace

ServerRun::ServerRun()
    : process_(std::make_unique<ServerProcess>())
{
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(kQuietFlushMs);
    connect(&quietTimer_, &QTimer::timeout, this, &ServerRun::showPartial);
    connect(process_.get(), &ServerProcess::outputReady, this, &ServerRun::readOutput);
    connect(process_.get(), &ServerProcess::processEnded, this, &ServerRun::onProcessEnded);
    connect(process_.get(), &ServerProcess::startFailed, this, &ServerRun::onStartFailed);
}

ServerRun::~ServerRun()
{
    // A server that still runs is left running (see ServerProcess); its
    // output is no longer followed.
    process_->disconnect(this);
}

ServerRun::Phase ServerRun::phase() const
{
    return phase_;
}

bool ServerRun::processRunning() const
{
    return process_->IsProcessRunning();
}

bool ServerRun::start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (active_ || processRunning())
        return false;
    active_ = true;
    online_ = false;
    stopping_ = false;
    onlineSince_.invalidate();
    startFailed_ = false;
    eulaAskedThisRun_ = false;
    program_ = program;
    lines_.clear();
    quietTimer_.stop();
    updatePhase();
    Q_EMIT starting();
    if (process_->StartPipedProcess(program, arguments, workingFolder))
        return true;
    active_ = false;
    updatePhase();
    return false;
}

void ServerRun::prepareStop()
{
    disarmCrashRestart();
    if (active_) {
        stopping_ = true;
        updatePhase();
    }
}

bool ServerRun::beginRestart()
{
    if (!online_)
        return false;
    restartCrashWasOn_ = crashRestart_;
    disarmCrashRestart();
    setRestartStage(RestartStage::WaitingForStop);
    return true;
}

bool ServerRun::forceStop()
{
    // Only a child that still runs is killed, never an id that may belong to
    // another process by now.
    if (!processRunning())
        return false;
    process_->KillProcess();
    disarmCrashRestart();
    restartCrashWasOn_ = false;
    stopping_ = true;
    updatePhase();
    return true;
}

void ServerRun::tickRestart()
{
    if (online_ && restart_ == RestartStage::WaitingForOnline)
        finishRestart(true);
}

void ServerRun::finishRestart(bool newRunOnline)
{
    setRestartStage(RestartStage::None);
    // The restart switched crash restart off only for its own stop; a new run
    // that never came up has nothing to protect.
    if (restartCrashWasOn_ && newRunOnline)
        armCrashRestart();
    restartCrashWasOn_ = false;
}

ServerRun::AfterEnd ServerRun::afterEnd()
{
    if (restart_ == RestartStage::WaitingForStop) {
        setRestartStage(RestartStage::WaitingForOnline);
        return AfterEnd::StartRestartedRun;
    }
    // The new run of a restart ended before it was online: the restart is over.
    if (restart_ == RestartStage::WaitingForOnline)
        finishRestart(false);
    if (startWhenEnded_) {
        startWhenEnded_ = false;
        return AfterEnd::StartAgain;
    }
    // Only a run that went online is restarted after a crash: a run that never
    // came up (EULA refused, bad jar, taken port) would only fail again. So
    // would a server that keeps crashing soon after it came up.
    const bool crashed = onlineSince_.isValid() && !processRunning();
    if (!crashRestart_ || !crashed)
        return AfterEnd::Nothing;
    if (crashLoop_.allowsRestart(onlineSince_.elapsed())) {
        ++crashRestartCount_;
        Q_EMIT crashRestartCounted(crashRestartCount_);
        return AfterEnd::CrashRestart;
    }
    disarmCrashRestart();
    return AfterEnd::CrashLoopGivenUp;
}

void ServerRun::setCrashRestart(bool on)
{
    crashLoop_.reset();
    crashRestart_ = on;
    Q_EMIT crashRestartChanged(on);
}

void ServerRun::armCrashRestart()
{
    crashRestart_ = true;
    Q_EMIT crashRestartChanged(true);
}

void ServerRun::disarmCrashRestart()
{
    crashRestart_ = false;
    crashRestartCount_ = 0;
    crashLoop_.reset();
    Q_EMIT crashRestartChanged(false);
}

void ServerRun::setRestartStage(RestartStage stage)
{
    restart_ = stage;
    updatePhase();
    Q_EMIT restartStageChanged(stage);
}

void ServerRun::updatePhase()
{
    Phase next = Phase::Starting;
    if (restart_ != RestartStage::None)
        next = Phase::Restarting;
    else if (!active_)
        next = Phase::Idle;
    else if (stopping_)
        next = Phase::Stopping;
    else if (online_)
        next = Phase::Online;
    if (next == phase_)
        return;
    phase_ = next;
    Q_EMIT phaseChanged(next);
}

void ServerRun::writeLine(const QByteArray& line)
{
    process_->WriteProcessLine(line);
}

void ServerRun::readOutput()
{
    const QStringList complete = lines_.feed(process_->ReadProcessOutput());
    handleReadLines(complete, true);
    if (lines_.hasPartial())
        quietTimer_.start();
    else
        quietTimer_.stop();
}

void ServerRun::handleReadLines(const QStringList& lines, bool lineEnded)
{
    // A line cut at the cap is followed by a note of what was dropped.
    qsizetype from = 0;
    for (const ConsoleLines::Cut& cut : lines_.cuts()) {
        handleLines(lines.mid(from, cut.line + 1 - from), true);
        Q_EMIT lineCut(cut.droppedBytes);
        from = cut.line + 1;
    }
    if (from < lines.size())
        handleLines(from == 0 ? lines : lines.mid(from), lineEnded);
}

void ServerRun::showPartial()
{
    // Shown as it stands; it is replaced once the line has ended and been
    // through the rules as a whole.
    if (lines_.hasPartial())
        Q_EMIT partialLine(StripAnsiSequences(lines_.partialText()));
}

void ServerRun::handleLines(const QStringList& lines, bool lineEnded)
{
    if (lines.isEmpty())
        return;
    // Colour sequences are left out before the rules see a line.
    QStringList clean;
    clean.reserve(lines.size());
    for (const QString& line : lines)
        clean.append(StripAnsiSequences(line));
    // The state markers are looked for in whole lines, and only until the run
    // is online.
    for (const QString& line : clean) {
        if (online_)
            break;
        const ServerLine said = ClassifyServerLine(line);
        switch (said.kind) {
        case ServerLineKind::Online:
            goOnline();
            continue;
        case ServerLineKind::PortTaken:
            Q_EMIT portTaken();
            break;
        case ServerLineKind::EulaRequired:
            if (!eulaAskedThisRun_ && !eulaQuestionOpen_) {
                eulaAskedThisRun_ = true;
                QMetaObject::invokeMethod(this, &ServerRun::eulaRequired, Qt::QueuedConnection);
            }
            break;
        case ServerLineKind::Plain:
            break;
        }
        // The version is read from the start-up line as it passes, so the line
        // that says "Done (" later already finds it.
        if (said.version)
            serverVersion_ = *said.version;
    }
    Q_EMIT linesRead(clean, lineEnded);
}

void ServerRun::goOnline()
{
    online_ = true;
    onlineSince_.start();
    updatePhase();
    Q_EMIT wentOnline(serverVersion_);
}

void ServerRun::onStartFailed()
{
    startFailed_ = true;
    Q_EMIT startFailedWith(StartFailureText(program_, StartFailureReason(process_->startError(), program_)));
}

void ServerRun::onProcessEnded()
{
    // Everything the server printed up to its end is handed on before the run
    // ends: the last lines usually explain a failed start.
    readOutput();
    quietTimer_.stop();
    if (lines_.hasPartial())
        handleReadLines({lines_.takeRest()}, false);
    active_ = false;
    online_ = false;
    stopping_ = false;
    updatePhase();
    Q_EMIT ended();
}
