#pragma once

#include "support/MainWindowFixture.h"

#include "forms/MainWindowUnits.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/LogView.h"
#include "web/ServiceAddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include <functional>

// What the version service offers, as its reply's JSON.
struct VersionOffer {
    QByteArray version = "1.1.3.1000";
    QByteArray download;
    QByteArray md5;
    QByteArray release = "https://www.quillorn.example/release";

    QByteArray json() const
    {
        return R"({"data":{"version":")" + version + R"(","download":")" + download + R"(","release":")" + release
            + R"(","slogan":"Go!"},"verify":{"md5":")" + md5 + R"("},"updatelog":{"add":["new things"]}})";
    }
};

// The real main window against the local web services: replies as the test
// sets them, and the ways to wait for their answers.
class WebWindowFixture : public MainWindowFixture {
protected:
    static constexpr int kDeadlineMs = 10000;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeConfig("[Window]\r\nFirsttime=false\r\n");
    }

    static bool waitFor(const std::function<bool()>& condition, int ms = kDeadlineMs)
    {
        return QTest::qWaitFor(condition, ms);
    }

    void reply(const char* path, const QByteArray& body, int status = 200,
               LocalHttpServer::Shape shape = LocalHttpServer::Shape::Normal)
    {
        services.setReply(path, {status, body, shape});
    }

    // A loopback address nobody listens on: connections to it are refused.
    static QString refusedBase()
    {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    }

    // Every service address points at such an address.
    void refuseConnections() { serviceBase.pointAt(refusedBase()); }

    // A request of the test's own to the local server, answered: a request the
    // program had sent before it has reached the server by then.
    bool roundTrip()
    {
        services.setReply("/probe", {200, "ok", LocalHttpServer::Shape::Normal});
        QNetworkAccessManager manager;
        QNetworkReply* probe = manager.get(QNetworkRequest(services.url("/probe")));
        const bool answered = waitFor([probe] { return probe->isFinished(); });
        delete probe;
        return answered;
    }

    const QList<TrayIcon::Balloon>& balloons() const { return Globals()->trayIcon->balloons(); }
    bool waitForBalloons(int count)
    {
        return waitFor([&] { return balloons().size() >= count; });
    }

    // A left press on a link, as the user clicks it.
    static void press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

    QString console() const { return (*form)[forms::kConsoleBox]->plainText(); }
};
