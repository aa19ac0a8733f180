#pragma once

#include "web/UpdateInfo.h"

#include <QObject>

#include <optional>

class HttpClient;

// One ask of the version service. The handler publishes record() to
// UpdateInfo() in one step, writes UpdateGreetingText to the console and
// applies DecideUpdate(record(), user).
class VersionCheck : public QObject {
    Q_OBJECT
public:
    explicit VersionCheck(HttpClient& client, QObject* parent = nullptr);

    // Asks the service; answers false and starts nothing while a check is in flight.
    bool start(const QString& localVersion);

    // The record of the last check that ended: nothing when it failed.
    const std::optional<UpdateInfoRecord>& record() const { return record_; }

Q_SIGNALS:
    // The check ended, successfully or not; record() tells which.
    void finished();

private:
    HttpClient& client_;
    std::optional<UpdateInfoRecord> record_;
};
