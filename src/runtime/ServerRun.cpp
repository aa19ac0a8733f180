#include "runtime/ServerRun.h"

#include "runtime/ConsoleTranslation.h"
#include "runtime/ServerLines.h"
#include "runtime/ServerProcess.h"
#include "runtime/StartFailure.h"

#include <QMetaMethod>

ServerRun::ServerRun()
    : process_(std::make_unique<ServerProcess>())
{
    qRegisterMetaType<ConsoleBatchPtr>();
    readerThread_.setObjectName(QStringLiteral("console reader"));
    connect(process_.get(), &ServerProcess::outputReady, this, &ServerRun::readOutput);
    connect(process_.get(), &ServerProcess::processEnded, this, &ServerRun::onProcessEnded);
    connect(process_.get(), &ServerProcess::startFailed, this, &ServerRun::onStartFailed);
}

ServerRun::~ServerRun()
{
    // A server that still runs is left running (see ServerProcess); its
    // output is no longer followed.
    process_->disconnect(this);
    if (reader_) {
        reader_->disconnect(this);
        readerThread_.quit();
        readerThread_.wait();
        delete reader_;
    }
}

void ServerRun::startReader()
{
    if (reader_)
        return;
    reader_ = new ConsoleReader;
    reader_->setKeywordTable(keywordTable_);
    reader_->setKeepReadLines(keepReadLines_);
    reader_->moveToThread(&readerThread_);
    connect(reader_, &ConsoleReader::batchReady, this, &ServerRun::takeBatch);
    connect(reader_, &ConsoleReader::partialLine, this, [this](quint64 run, const QString& text) {
        if (run == runNumber_ && active())
            Q_EMIT partialLine(text);
    });
    readerThread_.start();
}

void ServerRun::connectNotify(const QMetaMethod& signal)
{
    if (signal != QMetaMethod::fromSignal(&ServerRun::linesRead) || keepReadLines_)
        return;
    keepReadLines_ = true;
    pipeline_.setKeepReadLines(true);
    if (reader_)
        QMetaObject::invokeMethod(reader_, [reader = reader_] { reader->setKeepReadLines(true); });
}

void ServerRun::setKeywordTable(const ConsoleKeywordTable& table)
{
    keywordTable_ = table;
    pipeline_.setKeywordTable(table);
    if (reader_)
        QMetaObject::invokeMethod(reader_, [reader = reader_, table] { reader->setKeywordTable(table); });
}

bool ServerRun::processRunning() const
{
    return process_->IsProcessRunning();
}

bool ServerRun::start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (!NextRunState(state_, RunStep::Start) || processRunning())
        return false;
    onlineSince_.invalidate();
    startFailed_ = false;
    eulaAskedThisRun_ = false;
    program_ = program;
    workingFolder_ = workingFolder;
    ending_ = false;
    startReader();
    const quint64 run = ++runNumber_;
    QMetaObject::invokeMethod(reader_, [reader = reader_, run] { reader->reset(run); });
    step(RunStep::Start);
    Q_EMIT starting();
    if (process_->StartPipedProcess(program, arguments, workingFolder))
        return true;
    step(RunStep::StartNotMade);
    return false;
}

void ServerRun::prepareStop()
{
    disarmCrashRestart();
    // Not even a restart under way brings crash restart back: this end is the user's.
    restartCrashWasOn_ = false;
    step(RunStep::StopAsked);
}

bool ServerRun::beginRestart()
{
    const bool crashWasOn = crashRestart_;
    if (!step(RunStep::RestartAsked))
        return false;
    restartCrashWasOn_ = crashWasOn;
    disarmCrashRestart();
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
    step(RunStep::StopAsked);
    return true;
}

void ServerRun::tickRestart()
{
    if (state_ == RunState::RestartOnline)
        finishRestart(true);
}

void ServerRun::finishRestart(bool newRunOnline)
{
    step(RunStep::RestartOver);
    // The restart switched crash restart off only for its own stop; a new run
    // that never came up has nothing to protect.
    if (restartCrashWasOn_ && newRunOnline)
        armCrashRestart();
    restartCrashWasOn_ = false;
}

ServerRun::AfterEnd ServerRun::afterEnd()
{
    if (step(RunStep::EndDecided))
        return AfterEnd::StartRestartedRun;
    // The new run of a restart ended before the restart was over: it is over now.
    if (restartStage() == RestartStage::WaitingForOnline)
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

bool ServerRun::step(RunStep step)
{
    const std::optional<RunState> next = NextRunState(state_, step);
    if (!next)
        return false;
    const Phase phaseBefore = phase();
    const RestartStage stageBefore = restartStage();
    state_ = *next;
    if (phase() != phaseBefore)
        Q_EMIT phaseChanged(phase());
    if (restartStage() != stageBefore)
        Q_EMIT restartStageChanged(restartStage());
    return true;
}

void ServerRun::writeLine(const QByteArray& line)
{
    process_->WriteProcessLine(line);
}

void ServerRun::readOutput()
{
    const QByteArray bytes = process_->ReadProcessOutput();
    if (bytes.isEmpty() || !reader_)
        return;
    reader_->post(bytes);
}

void ServerRun::handleLines(const QStringList& lines, bool lineEnded)
{
    if (lines.isEmpty())
        return;
    pipeline_.setState({online(), serverVersion_});
    applyBatch(pipeline_.process(lines, lineEnded));
}

void ServerRun::takeBatch(const ConsoleBatchPtr& batch)
{
    // A batch of an earlier run can only come after its end, which has
    // already been told.
    if (batch->run != runNumber_ || !active())
        return;
    applyBatch(*batch);
    if (batch->outputEnded)
        finishEnd();
}

void ServerRun::applyBatch(const ConsoleBatch& batch)
{
    // What a line said follows the line, so the window shows state changes,
    // players and notes in the order of the lines around them.
    using Kind = ConsoleEvent::Kind;
    qsizetype shown = 0;
    QList<PlayerEvent> players;
    const auto showUpTo = [&](qsizetype end) {
        if (!players.isEmpty()) {
            Q_EMIT playersChanged(players);
            players.clear();
        }
        if (end > shown)
            showLines(batch, shown, end);
        shown = std::max(shown, end);
    };
    for (const ConsoleEvent& event : batch.events) {
        switch (event.kind) {
        case Kind::PlayerJoined:
        case Kind::PlayerLeft:
            // Players are gathered up to the next other event.
            players.append({event.kind == Kind::PlayerJoined ? PlayerEventKind::Join : PlayerEventKind::Leave,
                            event.text});
            continue;
        default:
            break;
        }
        showUpTo(event.line + 1);
        switch (event.kind) {
        case Kind::Version:
            serverVersion_ = event.text;
            break;
        case Kind::Online:
            goOnline();
            break;
        case Kind::PortTaken:
            Q_EMIT portTaken();
            break;
        case Kind::EulaRequired:
            if (!eulaAskedThisRun_ && !eulaQuestionOpen_) {
                eulaAskedThisRun_ = true;
                QMetaObject::invokeMethod(this, &ServerRun::eulaRequired, Qt::QueuedConnection);
            }
            break;
        case Kind::LineCut:
            Q_EMIT lineCut(event.count);
            break;
        case Kind::PlayerJoined:
        case Kind::PlayerLeft:
            break;
        }
    }
    showUpTo(batch.shown.size());
}

void ServerRun::showLines(const ConsoleBatch& batch, qsizetype from, qsizetype to)
{
    const bool lineEnded = to < batch.shown.size() || batch.lastLineEnded;
    if (keepReadLines_)
        Q_EMIT linesRead(from == 0 && to == batch.lines.size() ? batch.lines : batch.lines.mid(from, to - from),
                         lineEnded);
    Q_EMIT linesShown(batch, from, to, lineEnded);
}

void ServerRun::goOnline()
{
    // A start asked for when this run ends is done with: the server is up
    // (it found the EULA accepted after all).
    startWhenEnded_ = false;
    onlineSince_.start();
    step(RunStep::WentOnline);
    Q_EMIT wentOnline(serverVersion_);
}

void ServerRun::onStartFailed()
{
    startFailed_ = true;
    Q_EMIT startFailedWith(StartFailureMessage(process_->startError(), program_, workingFolder_));
}

void ServerRun::onProcessEnded()
{
    // Everything the server printed up to its end is handed on before the run
    // ends: the last lines usually explain a failed start.
    readOutput();
    ending_ = true;
    if (!reader_) {
        finishEnd();
        return;
    }
    const quint64 run = runNumber_;
    QMetaObject::invokeMethod(reader_, [reader = reader_, run] { reader->finish(run); });
}

void ServerRun::finishEnd()
{
    if (!ending_)
        return;
    ending_ = false;
    step(RunStep::Ended);
    Q_EMIT ended();
}
