#include "runtime/ServerProcess.h"

#include "platform/ProcessEnvironment.h"

ServerProcess::ServerProcess() = default;

ServerProcess::~ServerProcess()
{
    // A server that still runs is left running; only our side of the pipes goes.
    if (process_ && process_->state() != QProcess::NotRunning) {
        // Destroying a QProcess kills its child; a server that still runs is
        // left running instead, so its process object is let go.
        process_->disconnect(this);
        process_->setParent(nullptr);
        process_ = nullptr;
        return;
    }
    delete process_;
}

void ServerProcess::discardProcess()
{
    if (!process_)
        return;
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
}

bool ServerProcess::StartPipedProcess(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder)
{
    if (IsProcessRunning())
        return false;
    discardProcess();
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setWorkingDirectory(workingFolder);
    process_->setProcessEnvironment(Utf8ChildEnvironment(QProcessEnvironment::systemEnvironment()));
    ended_ = false;
    QProcess* p = process_;
    connect(p, &QProcess::readyReadStandardOutput, this, &ServerProcess::outputReady);
    // The end is reported from the event loop, never from inside a start, so the
    // caller has finished setting up the run before it hears of its end.
    auto reportEnd = [this, p] {
        if (p != process_ || ended_)
            return;
        ended_ = true;
        QMetaObject::invokeMethod(this, &ServerProcess::processEnded, Qt::QueuedConnection);
    };
    connect(p, &QProcess::finished, this, reportEnd);
    connect(p, &QProcess::started, this, [this, p] {
        if (p != process_)
            return;
        lastPid_ = p->processId();
        Q_EMIT started();
    });
    connect(p, &QProcess::errorOccurred, this, [this, p, reportEnd](QProcess::ProcessError error) {
        // A child that never started gives no "finished": end the run here.
        if (error != QProcess::FailedToStart || p != process_)
            return;
        startError_ = error;
        QMetaObject::invokeMethod(this, &ServerProcess::startFailed, Qt::QueuedConnection);
        reportEnd();
    });
    startError_ = QProcess::UnknownError;
    p->start(program, arguments, QIODevice::ReadWrite);
    return true;
}

void ServerProcess::WriteProcessLine(const QByteArray& line)
{
    // A line written while the child is still starting waits in the pipe.
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    process_->write(line + QByteArrayLiteral("\r\n"));
}

bool ServerProcess::IsProcessRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

qint64 ServerProcess::GetChildProcessId() const
{
    return lastPid_;
}

QByteArray ServerProcess::ReadProcessOutput()
{
    if (!process_)
        return {};
    // What has come from the pipe, in one buffer of its size (a read of "all"
    // would grow its buffer, and copy it, to look for more). Standard output
    // is the read channel and holds standard error too.
    return process_->read(process_->bytesAvailable());
}

void ServerProcess::KillProcess()
{
    if (process_ && process_->state() != QProcess::NotRunning)
        process_->kill();
}

bool ServerProcess::TypeIntoWindow(quintptr window, const QByteArray&)
{
    return window != 0;
}
