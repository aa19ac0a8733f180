#pragma once

#include <QObject>
#include <QString>

class HttpClient;

// One ask of the address service. The handler shows the address and asks
// CopyAddressQuestion on found(), the warning balloon on failed().
class PublicAddressLookup : public QObject {
    Q_OBJECT
public:
    explicit PublicAddressLookup(HttpClient& client, QObject* parent = nullptr);

    // Starts a lookup; answers false and starts nothing while one is in flight.
    bool start();
    bool isRunning() const;

Q_SIGNALS:
    void found(const QString& address);
    // No reply, a failed one, or a body that is no address.
    void failed();

private:
    HttpClient& client_;
};
