#pragma once

#include "web/NoticeList.h"

#include <QObject>

class HttpClient;

// The notice list as the program keeps it. The service is asked until one
// usable reply has arrived; from then on the notices of that moment are kept
// (one that expires later stays) and the service is not asked again.
//
// The dashboard shows ChooseNoticeLine(notices()) right away and again on
// fetched(); fetch() is harmless to call on every visit.
class NoticeFeed : public QObject {
    Q_OBJECT
public:
    explicit NoticeFeed(HttpClient& client, QObject* parent = nullptr);

    // Starts a request unless a reply is already kept or one is in flight;
    // answers whether it started one.
    bool fetch();

    bool hasReply() const { return hasReply_; }
    // The notices current when the reply arrived; empty before.
    const QList<Notice>& notices() const { return reply_.current; }
    const NoticeReply& reply() const { return reply_; }

    // Forgets the kept reply and drops a request in flight (the program's end, tests).
    void reset();

Q_SIGNALS:
    // A usable reply arrived and notices() holds its current notices.
    void fetched();
    // The request failed or its reply was not JSON; the next fetch() asks again.
    void fetchFailed();

private:
    HttpClient& client_;
    NoticeReply reply_;
    bool hasReply_ = false;
};
