// A server that a killed launcher left running, met through the real window:
// the start is refused with the question whether to force-stop it, and lock
// files that cannot be judged here are named for the user to remove.
#include "support/ServerRunFixture.h"

#include "app/ServerStart.h"
#include "platform/ProcessIdentity.h"
#include "runtime/ServerRecord.h"
#include "runtime/support/OrphanedServer.h"

using namespace Qt::StringLiterals;

namespace {

class ServerLeftRunningTest : public ServerRunFixture {
protected:
    QString lockFile() const { return programDir.filePath(u"server.lock"_s); }
    QString recordFile() const { return programDir.filePath(u"server.pid"_s); }
    const TrayIcon::Balloon& lastBalloon() const { return Globals()->trayIcon->balloons().last(); }

    // The refused start left the status as it was.
    void expectNotStarted(const QString& statusBefore = u"[Waiting]"_s)
    {
        EXPECT_EQ(status(), statusBefore);
        EXPECT_FALSE(ServerRunning());
        EXPECT_FALSE(ServerProcessRunning());
        EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());
    }

    std::optional<ServerRecord> record() const
    {
        QFile f(recordFile());
        return f.open(QIODevice::ReadOnly) ? ParseServerRecord(f.readAll()) : std::nullopt;
    }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

TEST_F(ServerLeftRunningTest, TheServerOfAKilledLauncherIsNotJoinedByASecondUntilItIsForceStopped)
{
    acceptEula();
    OrphanedServer orphan(programDir.path());
    ASSERT_TRUE(orphan.server);
    ASSERT_TRUE(orphan.killedStandIn);
    ASSERT_TRUE(orphan.running());
    const QString pid = QString::number(orphan.server->pid);
    launch();

    // Asked, and told no: nothing is started, and the server runs on.
    answer = gui::MsgResult::No;
    click("按钮_开启服务器");
    ASSERT_EQ(messages.size(), 1);
    const gui::MessageRequest& question = messages.first();
    EXPECT_EQ(question.title, u"服务器仍在运行"_s);
    EXPECT_TRUE(question.text.contains(u"进程号 "_s + pid + u"  "_s + orphan.server->command))
        << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(u"是否强制关闭该服务器？"_s)) << question.text.toStdString();
    EXPECT_EQ(question.buttons, gui::MsgButtons::YesNo);
    EXPECT_EQ(question.icon, gui::MsgIcon::Warning);
    EXPECT_EQ(statusBarMessage(), u"错误：上次开启的服务器仍在运行(进程号 "_s + pid + u"),未开启新的服务器"_s);
    expectNotStarted();
    EXPECT_TRUE(orphan.running());

    // Yes: that server is killed; the next start is this launcher's own.
    answer = gui::MsgResult::Yes;
    click("按钮_开启服务器");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.last().title, u"服务器仍在运行"_s);
    EXPECT_FALSE(orphan.running());
    EXPECT_EQ(lastBalloon().text, u"遗留的服务器已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s);
    EXPECT_EQ(lastBalloon().kind, BalloonWarning);
    EXPECT_FALSE(QFile::exists(recordFile()));
    expectNotStarted();

    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    EXPECT_EQ(messages.size(), 2);
}

// The record names this launcher's server while it runs, and goes with it.
TEST_F(ServerLeftRunningTest, TheRunningServerIsRecordedBesideTheLock)
{
    acceptEula();
    launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    const std::optional<ServerRecord> recorded = record();
    ASSERT_TRUE(recorded);
    const qint64 pid = Globals()->serverRun->process().GetChildProcessId();
    EXPECT_EQ(recorded->pid, pid);
    EXPECT_EQ(recorded->startTicks, RunningProcess(pid)->startTicks);
    EXPECT_EQ(recorded->host, MachineHostName());
    EXPECT_TRUE(recorded->command.endsWith(u"-jar start.jar nogui"_s)) << recorded->command.toStdString();

    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_FALSE(QFile::exists(recordFile()));
}

// A record whose process is gone, whose id another process has by now, or
// that is of an earlier start of the machine names no server: the start goes on.
TEST_F(ServerLeftRunningTest, ARecordOfAnEndedServerDoesNotKeepTheStartBack)
{
    acceptEula();
    const std::optional<ProcessIdentity> self = RunningProcess(QCoreApplication::applicationPid());
    ASSERT_TRUE(self);
    const QString host = MachineHostName();
    const QString boot = MachineBootId();
    const struct {
        const char* name;
        ServerRecord record;
    } cases[] = {
        {"its id is used by another process now", {self->pid, self->startTicks + 1, boot, host, u"java"_s}},
        {"the machine has started since", {self->pid, self->startTicks, boot + u"-before"_s, host, u"java"_s}},
        {"its id is unused", {0x3fffffff, 1, boot, host, u"java"_s}},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(recordFile(), ServerRecordText(c.record));
        click("按钮_开启服务器");
        ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
        EXPECT_TRUE(messages.isEmpty());
        // The record is this launcher's own now.
        ASSERT_TRUE(record());
        EXPECT_EQ(record()->pid, Globals()->serverRun->process().GetChildProcessId());
        click("按钮_关闭服务器");
        ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    }
    EXPECT_TRUE(RunningProcess(QCoreApplication::applicationPid()));
}

TEST_F(ServerLeftRunningTest, LocksThatCannotBeJudgedHereNameTheFileToRemove)
{
    acceptEula();
    const auto otherHost = [](const QString& file) {
        return u"锁文件 "_s + file
            + u" 由另一台电脑 \"elsewhere\" 上的启动器留下,无法从这里确认那里的服务器是否已停止。"
              u"请确认它已停止后删除该文件,再开启服务器"_s;
    };
    const auto unreadable = [](const QString& file) {
        return u"锁文件 "_s + file
            + u" 无法读取,无法确认服务器是否已停止。请确认没有服务器在运行后删除该文件,再开启服务器"_s;
    };
    const struct {
        const char* name;
        QString file;
        QByteArray content;
        QString message;
    } cases[] = {
        {"lock of another machine", lockFile(), "4321\nlauncher\nelsewhere\n", otherHost(lockFile())},
        {"lock that cannot be read", lockFile(), "garbage", unreadable(lockFile())},
        {"record of another machine", recordFile(), "pid=4321\nstart=9\nhost=elsewhere\ncommand=java\n",
         otherHost(recordFile())},
        {"record that cannot be read", recordFile(), "pid=4321\n", unreadable(recordFile())},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file, c.content);
        const QString before = status();
        // The last case's warning has been read.
        passStatusHold();
        click("按钮_开启服务器");
        // Without a notification area the status bar shows the balloon: its title and text.
        EXPECT_EQ(statusBarMessage(), u"错误："_s + c.message);
        EXPECT_EQ(lastBalloon().title, u"错误"_s);
        EXPECT_EQ(lastBalloon().kind, BalloonError);
        EXPECT_TRUE(messages.isEmpty());
        expectNotStarted(before);
        // Once the user has removed the file the server starts.
        ASSERT_TRUE(QFile::remove(c.file));
        click("按钮_开启服务器");
        ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
        click("按钮_关闭服务器");
        ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    }
}

} // namespace
