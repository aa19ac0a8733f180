// The self-update through the update window against a local download: only a
// file whose MD5 matched is ever started; every other ending leaves nothing
// beside the program and the launcher running with its window back.
#include "app/SelfUpdate.h"

#include "support/HeldQuestion.h"
#include "support/ServerRunFixture.h"
#include "support/StartProgramFixture.h"
#include "support/WebWindowFixture.h"

#include "app/StartProgram.h"
#include "app/TaskList.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/Timer.h"
#include "forms/UpdateWindowUnits.h"
#include "support/RandomBytes.h"
#include "web/Digest.h"
#include "web/UpdateTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kDownloadPath = "/files/velmoor-new";

class SelfUpdateTest : public WebWindowFixture {
protected:
    void SetUp() override
    {
        WebWindowFixture::SetUp();
        testing::setUpdatePauseMs(10);
    }
    void TearDown() override
    {
        WebWindowFixture::TearDown();
        testing::setUpdatePauseMs(2000);
    }

    VersionOffer offerFor(const QByteArray& file) const
    {
        VersionOffer offer;
        offer.download = services.url(kDownloadPath).toString().toUtf8();
        offer.md5 = Md5Text(file).toLatin1();
        return offer;
    }

    // Starts the window with the offer and clicks "下载更新" once the check has
    // shown it.
    void openUpdateWindow(const VersionOffer& offer)
    {
        reply(kVersionPath, offer.json());
        start();
        gui::Hyperlink* link = (*form)[forms::kUpdateLink];
        ASSERT_TRUE(waitFor([&] { return link->isVisibleTo(form->window()); }));
        press(link);
        ASSERT_NE(UpdateWindowForm(), nullptr);
        EXPECT_FALSE(form->window()->isVisible());
        EXPECT_FALSE((*form)[forms::kTrayShowItem]->isEnabled());
    }

    bool waitForEnd() { return waitFor([] { return !SelfUpdateRunning(); }); }

    // Files beside the program that a download could have left.
    QStringList leftBehind() const
    {
        QStringList files = QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& name) { return !name.startsWith(u'['); });
        return files;
    }

    void expectLauncherBack()
    {
        EXPECT_TRUE(leftBehind().isEmpty()) << leftBehind().join(u", "_s).toStdString();
        EXPECT_EQ(UpdateWindowForm(), nullptr);
        EXPECT_TRUE(form->window()->isVisible());
        EXPECT_FALSE(form->window()->windowState() & Qt::WindowMinimized);
        EXPECT_TRUE((*form)[forms::kTrayShowItem]->isEnabled());
        EXPECT_EQ(app::mainForm(), form);
    }

    const QByteArray file = RandomBytes(30000, 7);
};

TEST_F(SelfUpdateTest, EveryFailedOrRefusedDownloadLeavesNothingAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(VersionOffer&)> change;
        LocalHttpServer::Reply download;
        UpdateMessage message;
    };
    const QByteArray other = RandomBytes(30000, 8);
    const LocalHttpServer::Reply good{200, file, LocalHttpServer::Shape::Normal, "application/octet-stream"};
    const auto with = [&](LocalHttpServer::Shape shape, int status = 200) {
        return LocalHttpServer::Reply{status, file, shape, "application/octet-stream"};
    };
    const Case cases[] = {
        {"digest of another file", [&](VersionOffer& o) { o.md5 = Md5Text(other).toLatin1(); }, good,
         Md5MismatchMessage(Md5Text(other), Md5Text(file))},
        {"transfer cut short", {}, with(LocalHttpServer::Shape::Truncated), ReadFailedMessage()},
        {"not found", {}, with(LocalHttpServer::Shape::Normal, 404), OpenAddressFailedMessage()},
        {"server error", {}, with(LocalHttpServer::Shape::Normal, 500), OpenAddressFailedMessage()},
        {"compressed body", {}, with(LocalHttpServer::Shape::Deflated), OpenAddressFailedMessage()},
        {"empty digest", [](VersionOffer& o) { o.md5.clear(); }, good, InvalidMd5Message()},
        {"malformed digest", [](VersionOffer& o) { o.md5 = "d41d8cd98f00b204e9800998ecf8427"; }, good,
         InvalidMd5Message()},
        {"plain http download", [](VersionOffer& o) { o.download = "http://dl.quillorn.example/new"; }, good,
         OpenAddressFailedMessage()},
        {"version climbing out", [](VersionOffer& o) { o.version = "../1.1.3"; }, good, FileFailedMessage()},
        {"version with a name character Windows forbids", [](VersionOffer& o) { o.version = "1.1:3"; }, good,
         FileFailedMessage()},
        {"transfer that stops past the time-out", {}, with(LocalHttpServer::Shape::Stalled), ReadFailedMessage()},
        {"no server at the address", [&](VersionOffer& o) { o.download = (refusedBase() + u"/new"_s).toUtf8(); }, good,
         OpenAddressFailedMessage()},
    };
    webTimeoutMs = 1500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionOffer offer = offerFor(file);
        if (c.change)
            c.change(offer);
        services.setReply(kDownloadPath, c.download);
        messages.clear();
        opened.clear();
        answer = gui::MsgResult::Ok;
        openUpdateWindow(offer);
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, c.message.text);
        EXPECT_EQ(messages.first().title, c.message.title);
        EXPECT_EQ(int(messages.first().icon), c.message.icon);
        expectLauncherBack();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(SelfUpdateTest, AMismatchOffersTheReleasePageAndKeepsTheLauncher)
{
    for (const gui::MsgResult choice : {gui::MsgResult::Ok, gui::MsgResult::Cancel}) {
        VersionOffer offer = offerFor(file);
        offer.md5 = offer.md5.toUpper().replace('A', 'B');
        services.setReply(kDownloadPath, {200, file, LocalHttpServer::Shape::Normal, "application/octet-stream"});
        messages.clear();
        opened.clear();
        answer = choice;
        openUpdateWindow(offer);
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().title, u"文件效验失败"_s);
        EXPECT_EQ(messages.first().buttons, gui::MsgButtons::OkCancel);
        EXPECT_EQ(messages.first().icon, gui::MsgIcon::Warning);
        EXPECT_EQ(opened, choice == gui::MsgResult::Ok ? QList<QUrl>{QUrl(u"https://www.quillorn.example/release"_s)}
                                                       : QList<QUrl>{});
        expectLauncherBack();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(SelfUpdateTest, CancellingOrClosingDuringTheTransferRemovesThePartFile)
{
    for (const bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "closed" : "cancelled");
        services.setReply(kDownloadPath, {200, file, LocalHttpServer::Shape::Stalled, "application/octet-stream"});
        openUpdateWindow(offerFor(file));
        gui::Form& w = *UpdateWindowForm();
        EXPECT_EQ(w[forms::kUpdateHeadingLabel]->text(), u"正在更新 版本:1.1.3.1000"_s);
        EXPECT_EQ(w.window()->minimumSize(), w.window()->maximumSize());
        // Half of the file arrives, then the server goes quiet.
        const UpdateProgressView half = FormatUpdateProgress(file.size(), file.size() / 2);
        ASSERT_TRUE(waitFor([&] { return w[forms::kUpdateStatusLabel]->text() == half.text; }))
            << w[forms::kUpdateStatusLabel]->text().toStdString();
        EXPECT_EQ(w[forms::kUpdateProgressBar]->value(), 50);
        EXPECT_EQ(leftBehind(), QStringList{u"[1.1.3.1000]unit_tests.part"_s});

        if (byClosing)
            w.window()->close();
        else
            click(w[forms::kCancelUpdateButton]);
        ASSERT_TRUE(waitForEnd());
        EXPECT_TRUE(messages.isEmpty());
        expectLauncherBack();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(SelfUpdateTest, OnceTheFileIsInTheCheckCannotBeCancelled)
{
    testing::setUpdatePauseMs(300);
    VersionOffer offer = offerFor(file);
    offer.md5 = Md5Text("something else").toLatin1();
    // No length: the bar runs without a position and the bytes are counted.
    services.setReply(kDownloadPath, {200, file, LocalHttpServer::Shape::NoLength, "application/octet-stream"});
    openUpdateWindow(offer);
    gui::Form& w = *UpdateWindowForm();
    QPushButton* cancel = w[forms::kCancelUpdateButton];
    ASSERT_TRUE(waitFor([&] { return !cancel->isEnabled(); }));
    EXPECT_EQ(w[forms::kUpdateStatusLabel]->text(), FormatUpdateProgress(0, file.size()).text);
    EXPECT_EQ(w[forms::kUpdateProgressBar]->maximum(), 0);

    w.window()->close();
    CancelUpdate();
    EXPECT_TRUE(w.window()->isVisible());
    ASSERT_TRUE(waitFor([&] { return w[forms::kUpdateStatusLabel]->text() == kVerifyingText; }));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"文件效验失败"_s);
    expectLauncherBack();
}

TEST_F(SelfUpdateTest, AVerifiedFileThatCannotStartIsReportedAndTheLauncherStays)
{
    const QByteArray unstartable = "#!/nonexistent/interpreter\n";
    services.setReply(kDownloadPath, {200, unstartable, LocalHttpServer::Shape::Normal, "application/octet-stream"});
    openUpdateWindow(offerFor(unstartable));
    ASSERT_TRUE(waitForEnd());
    const QString target = programDir.filePath(u"[1.1.3.1000]unit_tests"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.contains(target)) << messages.first().text.toStdString();
    EXPECT_EQ(messages.first().icon, gui::MsgIcon::Warning);
    // The checked file stays for the user to start; nothing unchecked is left.
    EXPECT_EQ(leftBehind(), QStringList{u"[1.1.3.1000]unit_tests"_s});
    EXPECT_EQ(UpdateWindowForm(), nullptr);
    EXPECT_TRUE(form->window()->isVisible());
    EXPECT_EQ(app::mainForm(), form);
}

class SelfUpdateWhileServerRunsTest : public ServerRunFixture {
protected:
    void SetUp() override
    {
        trayAvailable = true;
        ServerRunFixture::SetUp();
        testing::setUpdatePauseMs(10);
    }
    void TearDown() override
    {
        ServerRunFixture::TearDown();
        testing::setUpdatePauseMs(2000);
    }

    // Starts the window with an offer of `file` (with its MD5 unless another
    // is given), served as `shape` with `status`, and clicks "下载更新" once
    // the check has shown it.
    void openUpdateWindow(const QByteArray& file, LocalHttpServer::Shape shape, const QByteArray& md5 = {},
                          int status = 200)
    {
        VersionOffer offer;
        offer.download = services.url(kDownloadPath).toString().toUtf8();
        offer.md5 = md5.isEmpty() ? Md5Text(file).toLatin1() : md5;
        services.setReply(kVersionPath, {200, offer.json()});
        services.setReply(kDownloadPath, {status, file, shape, "application/octet-stream"});
        gui::Form& f = launch();
        gui::Hyperlink* link = f[forms::kUpdateLink];
        ASSERT_TRUE(waitFor([&] { return !link->isHidden(); }));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_NE(UpdateWindowForm(), nullptr);
        ASSERT_TRUE(f.window()->isHidden());
    }

    // Starts the window with `offer` and a server; answers the update link
    // once the server is online and the check has shown the link (nullptr
    // when either does not happen).
    gui::Hyperlink* launchWithServerOnline(const VersionOffer& offer)
    {
        services.setReply(kVersionPath, {200, offer.json()});
        gui::Form& f = launch();
        click("按钮_开启服务器");
        if (!waitForStatus(u"[Online]"_s)) {
            ADD_FAILURE() << console().toStdString();
            return nullptr;
        }
        gui::Hyperlink* link = f[forms::kUpdateLink];
        // The dashboard is not the page shown: the link is no longer hidden.
        return waitFor([&] { return !link->isHidden(); }) ? link : nullptr;
    }

    // The server ends without being asked (crash restart is off).
    void endServer()
    {
        Globals()->serverRun->process().KillProcess();
        EXPECT_TRUE(waitFor([] { return !Globals()->serverRun->processRunning(); }));
    }

    // Files beside the program whose names a download gives.
    QStringList downloads() const
    {
        QStringList files = QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& name) { return !name.startsWith(u'['); });
        return files;
    }

    void expectLauncherBack()
    {
        EXPECT_EQ(UpdateWindowForm(), nullptr);
        EXPECT_TRUE(form->window()->isVisible());
        EXPECT_TRUE((*form)[forms::kTrayShowItem]->isEnabled());
        EXPECT_EQ(app::mainForm(), form);
    }
};

TEST_F(SelfUpdateWhileServerRunsTest, TheUpdateIsRefusedWhileAServerRuns)
{
    acceptEula();
    VersionOffer offer;
    offer.download = "https://dl.quillorn.example/new";
    offer.md5 = "d41d8cd98f00b204e9800998ecf8427e";
    gui::Hyperlink* link = launchWithServerOnline(offer);
    ASSERT_NE(link, nullptr);
    gui::Form& f = *form;
    messages.clear();
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险操作!"_s);
    EXPECT_EQ(UpdateWindowForm(), nullptr);
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_TRUE(f[forms::kTrayShowItem]->isEnabled());
}

// While the update window stands in for the main window, nothing of the tray
// brings the main window back, from which a server could be started.
TEST_F(SelfUpdateWhileServerRunsTest, TheMainWindowStaysHiddenWhileTheUpdateRuns)
{
    for (const QByteArray noTray : {"假", "真"}) {
        SCOPED_TRACE(noTray.toStdString());
        writeConfig("[Window]\r\nFirsttime=false\r\nMinimize=" + noTray + "\r\n");
        TrayIcon::Testing::setTrayAvailable(true);
        openUpdateWindow(RandomBytes(30000, 7), LocalHttpServer::Shape::Stalled);
        QWidget* main = form->window();
        Globals()->trayIcon->deliverMouseMessage(TrayIcon::kLeftButtonUp);
        QCoreApplication::processEvents();
        EXPECT_TRUE(main->isHidden());
        popupMenuItem(u"显示软件"_s);
        popupMenuItem(u"隐藏软件"_s);
        QCoreApplication::processEvents();
        EXPECT_TRUE(main->isHidden());
        // The notification area goes away: the update window is still there to use.
        TrayIcon::Testing::setTrayAvailable(false);
        Globals()->trayIcon->checkNotificationArea();
        QCoreApplication::processEvents();
        EXPECT_TRUE(main->isHidden());
        EXPECT_TRUE(UpdateWindowForm()->window()->isVisible());

        // Once the update has ended the window is back, and a click shows it again.
        UpdateWindowForm()->window()->close();
        ASSERT_TRUE(waitFor([] { return !SelfUpdateRunning(); }));
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE((*form)[forms::kTrayShowItem]->isEnabled());
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// A scheduled task starts the server while the download runs: the checked
// file is kept, the new program is not started, and the launcher stays with
// its server.
TEST_F(SelfUpdateWhileServerRunsTest, AServerStartedDuringTheUpdateKeepsTheLauncherAndTheCheckedFile)
{
    acceptEula();
    const QByteArray program = "#!/bin/sh\necho started > \"$(dirname \"$0\")/marker.txt\"\n";
    openUpdateWindow(program, LocalHttpServer::Shape::Normal);
    gui::ListView* tasks = form->list(u"超级列表框_计划任务"_s);
    WriteTaskRow(tasks, tasks->addRow(), {u"1"_s, u"3600"_s, u"开启服务器"_s, u"0"_s, u"真"_s});
    form->timer(u"时钟_计划任务"_s)->tickNow();
    ASSERT_TRUE(ServerProcessRunning());

    ASSERT_TRUE(waitFor([] { return !SelfUpdateRunning(); }));
    const QString target = programDir.filePath(u"[1.1.3.1000]unit_tests"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.contains(target)) << messages.first().text.toStdString();
    EXPECT_TRUE(messages.first().text.contains(u"服务器正在运行"_s)) << messages.first().text.toStdString();
    EXPECT_EQ(messages.first().icon, gui::MsgIcon::Warning);
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    EXPECT_FALSE(QFile::exists(target + u".part"_s));
    EXPECT_TRUE(form->window()->isVisible());
    EXPECT_TRUE((*form)[forms::kTrayShowItem]->isEnabled());
    EXPECT_EQ(app::mainForm(), form);
    // The launcher goes on with its server.
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    click("按钮_关闭服务器");
    EXPECT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_FALSE(QFile::exists(programDir.filePath(u"marker.txt"_s)));
}

// The refusal stays open while the server ends and the link is pressed again:
// that update runs, its download arrives and is found not to match, and it
// ends, all before the refusal is answered; the answer then changes nothing.
TEST_F(SelfUpdateWhileServerRunsTest, TheRefusalHeldOpenWhileTheServerEndsAndAnUpdateRunsLeavesItsOutcome)
{
    acceptEula();
    VersionOffer offer;
    offer.download = services.url(kDownloadPath).toString().toUtf8();
    offer.md5 = Md5Text("something else").toLatin1();
    services.setReply(kDownloadPath,
                      {200, RandomBytes(30000, 7), LocalHttpServer::Shape::Normal, "application/octet-stream"});
    gui::Hyperlink* link = launchWithServerOnline(offer);
    ASSERT_NE(link, nullptr);
    messages.clear();
    holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
        if (messages.size() > 1)
            return gui::MsgResult::Cancel;
        endServer();
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_NE(UpdateWindowForm(), nullptr);
        EXPECT_TRUE(waitFor([] { return !SelfUpdateRunning(); }));
        return gui::MsgResult::Ok;
    });
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.first().title, u"危险操作!"_s);
    EXPECT_EQ(messages.last().title, u"文件效验失败"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(downloads().isEmpty()) << downloads().join(u", "_s).toStdString();
    expectLauncherBack();
}

// A failed download or a file that does not match is told while a server
// comes up and the user presses cancel and closes the update window: the
// update ends once, nothing downloaded is left, and the launcher is back with
// its server.
TEST_F(SelfUpdateWhileServerRunsTest, AnEndingToldWhileAServerStartsEndsTheUpdateOnce)
{
    struct Case {
        const char* name;
        int status;
        QByteArray md5; // empty: the file's own
        UpdateMessage message;
        bool cancellable; // false: the file is being checked
    };
    const QByteArray file = RandomBytes(30000, 7);
    const QByteArray other = Md5Text("something else").toLatin1();
    const Case cases[] = {
        {"download not found", 404, {}, OpenAddressFailedMessage(), true},
        {"file does not match", 200, other, Md5MismatchMessage(QString::fromLatin1(other), Md5Text(file)), false},
    };
    acceptEula();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        opened.clear();
        holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
            EXPECT_TRUE(StartServer());
            EXPECT_TRUE(waitFor([&] { return status() == u"[Online]"_s; })) << console().toStdString();
            gui::Form* w = UpdateWindowForm();
            EXPECT_NE(w, nullptr);
            if (!w)
                return gui::MsgResult::Ok;
            QTest::mouseClick((*w)[forms::kCancelUpdateButton], Qt::LeftButton);
            if (UpdateWindowForm())
                w->window()->close();
            EXPECT_EQ(SelfUpdateRunning(), !c.cancellable);
            EXPECT_EQ(form->window()->isVisible(), c.cancellable);
            // The box's own loop goes on: an ended update's window goes
            // before the message is answered.
            if (c.cancellable) {
                const QPointer<gui::Form> ended(w);
                EXPECT_TRUE(waitFor([&] { return ended.isNull(); }));
            }
            return gui::MsgResult::Ok;
        });
        openUpdateWindow(file, LocalHttpServer::Shape::Normal, c.md5, c.status);
        ASSERT_TRUE(waitFor([] { return !SelfUpdateRunning(); }));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, c.message.text);
        EXPECT_EQ(messages.first().title, c.message.title);
        EXPECT_EQ(opened.size(), c.status == 200 ? 1 : 0);
        EXPECT_TRUE(downloads().isEmpty()) << downloads().join(u", "_s).toStdString();
        expectLauncherBack();
        EXPECT_EQ(status(), u"[Online]"_s);
        EXPECT_TRUE(ServerProcessRunning());
        endServer();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// The new version is not started while a server runs, and the message saying
// so stays open while the server ends: nothing is started behind the user's
// back afterwards, the checked file stays and the launcher comes back.
TEST_F(SelfUpdateWhileServerRunsTest, TheNewVersionStaysUnstartedWhenTheServerEndsWhileThatIsTold)
{
    acceptEula();
    const QByteArray program = "#!/bin/sh\necho started > \"$(dirname \"$0\")/marker.txt\"\n";
    holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
        endServer();
        return gui::MsgResult::Ok;
    });
    openUpdateWindow(program, LocalHttpServer::Shape::Normal);
    ASSERT_TRUE(StartServer());
    ASSERT_TRUE(waitFor([] { return !SelfUpdateRunning(); }));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.contains(u"服务器正在运行"_s)) << messages.first().text.toStdString();
    EXPECT_FALSE(ServerProcessRunning());
    const QString target = programDir.filePath(u"[1.1.3.1000]unit_tests"_s);
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    EXPECT_EQ(downloads(), QStringList{u"[1.1.3.1000]unit_tests"_s});
    expectLauncherBack();
    EXPECT_FALSE(QFile::exists(programDir.filePath(u"marker.txt"_s)));
}

class SelfUpdateStartTest : public StartProgramFixture {
protected:
    void TearDown() override
    {
        gui::testing::setMessageResponder(nullptr);
        testing::setUpdatePauseMs(2000);
        StartProgramFixture::TearDown();
    }
};

TEST_F(SelfUpdateStartTest, AMatchingFileIsStartedAndTheLauncherEndsThroughItsExit)
{
    QList<gui::MessageRequest> messages;
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        messages.append(r);
        return gui::MsgResult::Cancel;
    });
    testing::setUpdatePauseMs(10);
    // The new version: a small program that leaves a mark beside itself.
    const QByteArray program = "#!/bin/sh\necho started > \"$(dirname \"$0\")/marker.txt\"\n";
    services.setReply(kDownloadPath, {200, program, LocalHttpServer::Shape::Normal, "application/octet-stream"});
    VersionOffer offer;
    offer.download = services.url(kDownloadPath).toString().toUtf8();
    offer.md5 = Md5Text(program, true).toLatin1();  // either case is accepted
    services.setReply(kVersionPath, {200, offer.json()});
    // An older download of the same version is replaced.
    const QString target = dir.filePath(u"[1.1.3.1000]"_s + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older download");
    }

    bool clicked = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        gui::Form* f = app::mainForm();
        if (clicked || !f || !(*f)[forms::kUpdateLink]->isVisibleTo(f->window()))
            return;
        clicked = true;
        QTest::mousePress((*f)[forms::kUpdateLink], Qt::LeftButton, {}, QPoint(2, 2));
    });
    driver.start(10);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { gui::endProgram(99); });
    giveUp.start(30000);

    EXPECT_EQ(StartProgram(), 0);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(exitCalls(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    QFile installed(target);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), program);
    EXPECT_FALSE(QFile::exists(target + u".part"_s));
    const QString marker = dir.filePath(u"marker.txt"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

} // namespace
