#pragma once

#include <QObject>

// The program-wide state of the server run: whether a run is active, whether
// the server is online, and how often it was restarted after a crash. This is
// the one owner; everything else reads it here.
class ServerState : public QObject {
    Q_OBJECT
public:
    static ServerState& instance();

    bool running() const { return running_; }
    bool online() const { return online_; }
    int crashRestartCount() const { return crashRestartCount_; }

    void setRunning(bool running);
    void setOnline(bool online);
    void setCrashRestartCount(int count) { crashRestartCount_ = count; }

    // Back to the program's start state (tests).
    void reset();

Q_SIGNALS:
    void runningChanged(bool running);
    void onlineChanged(bool online);

private:
    ServerState() = default;
    bool running_ = false;
    bool online_ = false;
    int crashRestartCount_ = 0;
};

inline bool ServerRunning() { return ServerState::instance().running(); }
inline bool ServerOnline() { return ServerState::instance().online(); }
