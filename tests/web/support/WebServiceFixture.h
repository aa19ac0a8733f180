#pragma once

#include "web/HttpClient.h"
#include "web/ServiceAddresses.h"
#include "web/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>

// A local server with every service address pointed at it through the
// environment, and a client to reach it.
class WebServiceFixture : public ::testing::Test {
protected:
    static constexpr int kDeadlineMs = 10000;

    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        hadBase_ = qEnvironmentVariableIsSet(kServiceBaseVariable);
        previousBase_ = qgetenv(kServiceBaseVariable);
        qputenv(kServiceBaseVariable, server.base().toUtf8());
        ReadServiceBase();
        client.setTimeout(5000);
    }

    void TearDown() override
    {
        if (hadBase_)
            qputenv(kServiceBaseVariable, previousBase_);
        else
            qunsetenv(kServiceBaseVariable);
        ReadServiceBase();
    }

    static bool waitFor(const std::function<bool()>& condition, int ms = kDeadlineMs)
    {
        return QTest::qWaitFor(condition, ms);
    }

    // Waits for the spy's next signal. Not QSignalSpy::wait: it returns at once
    // once Qt Test counts a test as failed, which other tests in this process
    // may leave behind.
    static bool waitForSignal(QSignalSpy& spy, int ms = kDeadlineMs)
    {
        const qsizetype seen = spy.size();
        return QTest::qWaitFor([&] { return spy.size() > seen; }, ms);
    }

    LocalHttpServer server;
    HttpClient client;

private:
    bool hadBase_ = false;
    QByteArray previousBase_;
};
