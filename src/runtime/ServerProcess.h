#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>

// The Minecraft server's child process: started from an argument list (never
// through a shell) in its working folder, with standard error merged into
// standard output. It knows nothing of Minecraft: what is written and what the
// output means belong to its callers. One program-wide object; every run
// replaces the process of the previous one.
class ServerProcess : public QObject {
    Q_OBJECT
public:
    ServerProcess();
    ~ServerProcess() override;

    // Starts the program with its arguments in `workingFolder`; the launcher's
    // own current folder is left alone. Returns false when a previous child
    // still runs. The start never waits for the program: started() follows
    // once it runs, or startFailed() and then processEnded() when it could not
    // be started (startError() says why).
    bool StartPipedProcess(const QString& program, const QStringList& arguments, const QString& workingFolder);
    // Why the last start failed (QProcess::UnknownError after a start that worked).
    QProcess::ProcessError startError() const { return startError_; }
    // Writes the bytes followed by CR LF to the child's standard input. Never
    // blocks: what the child has not read yet waits in our buffer.
    void WriteProcessLine(const QByteArray& line);
    bool IsProcessRunning() const;
    qint64 GetChildProcessId() const;
    // Everything the child has written since the last read.
    QByteArray ReadProcessOutput();
    // Ends the child at once (a force stop). Only a child that still runs is killed.
    void KillProcess();

    // The child has no console window of its own here: there is no window to
    // find or type into, so these answer "none" and false.
    quintptr FindProcessWindow() const { return 0; }
    bool TypeIntoWindow(quintptr window, const QByteArray& text);

Q_SIGNALS:
    void started();
    void startFailed();
    void outputReady();
    // The child ended (after it had started), or it could not be started.
    void processEnded();

private:
    void discardProcess();

    QProcess* process_ = nullptr;
    qint64 lastPid_ = 0;
    bool ended_ = true;
    QProcess::ProcessError startError_ = QProcess::UnknownError;
};
