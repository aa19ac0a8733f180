// Starts that cannot go ahead: a Java that cannot be started, a program folder
// whose server another launcher runs. Through the real window, and the
// wording of a failed start alone.
#include "support/ServerRunFixture.h"

#include "app/ServerStart.h"
#include "core/ProgramFolder.h"
#include "runtime/StartFailure.h"

#include <QComboBox>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class ServerStartFailureTest : public ServerRunFixture {
protected:
    // A file in the program folder that the user chose as Java.
    QString chooseJava(const QByteArray& content, QFile::Permissions permissions)
    {
        const QString path = programDir.filePath(u"jdk/bin/java"_s);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        EXPECT_TRUE(f.setPermissions(permissions));
        writeConfig("[Window]\r\nFirsttime=false\r\n[Java]\r\nCustomJavaPath=" + path.toUtf8() + "\r\n");
        return path;
    }

    void expectStopped()
    {
        EXPECT_EQ(status(), u"[Offline]"_s);
        EXPECT_FALSE(ServerRunning());
        EXPECT_FALSE(Globals()->serverRun->process().IsProcessRunning());
        EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());
        EXPECT_TRUE(form->menuItem(u"托盘菜单"_s, u"开启服务器"_s)->isEnabled());
        EXPECT_FALSE(form->button(u"按钮_关闭服务器"_s)->isEnabled());
    }

    const TrayIcon::Balloon& lastBalloon() const { return Globals()->trayIcon->balloons().last(); }

    QString lockPath() const { return programDir.filePath(u"server.lock"_s); }
};

constexpr QFile::Permissions kReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kRunnable = kReadWrite | QFile::ExeOwner;

TEST_F(ServerStartFailureTest, NoJavaOnThePathIsSaidAndTheWindowIsStoppedAgain)
{
    acceptEula();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    launch();
    click("按钮_开启服务器");
    // The start did not wait to learn that Java is missing.
    EXPECT_EQ(status(), u"[Loading]"_s);
    const bool offline = waitForStatus(u"[Offline]"_s);
    qputenv("PATH", path);
    ASSERT_TRUE(offline);
    const QString why = u"无法启动 Java 程序 \"java\",在 PATH 中找不到该程序,服务器未能开启"_s;
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"错误："_s + why);
    EXPECT_EQ(lastBalloon().title, u"错误"_s);
    EXPECT_EQ(lastBalloon().text, why);
    EXPECT_EQ(lastBalloon().kind, BalloonError);
    expectStopped();
}

// A Java that starts but never gets the server going (it waits for input
// here): the window goes on handling its events, and the user can end it.
TEST_F(ServerStartFailureTest, AJavaThatHangsBeforeTheServerStartsLeavesTheWindowWorking)
{
    acceptEula();
    chooseJava("#!/bin/sh\nread line\n", kRunnable);
    launch();
    click("按钮_开启服务器");
    EXPECT_EQ(status(), u"[Loading]"_s);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    ASSERT_TRUE(waitFor([&] { return ticks >= 20; }));
    EXPECT_EQ(status(), u"[Loading]"_s);
    EXPECT_TRUE(ServerProcessRunning());
    EXPECT_TRUE(ServerRunning());

    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    expectStopped();
}

struct UnusableJava {
    const char* name;
    const char* content;
    QFile::Permissions permissions;
    const char* reason;
};

void PrintTo(const UnusableJava& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableChosenJavaTest : public ServerStartFailureTest, public ::testing::WithParamInterface<UnusableJava> {};

TEST_P(UnusableChosenJavaTest, IsNamedWithTheReason)
{
    acceptEula();
    const QString java = chooseJava(GetParam().content, GetParam().permissions);
    launch();
    ASSERT_EQ(form->combo(u"组合框_Java列表"_s)->currentText(), java);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    const QString why = u"无法启动 Java 程序 \""_s + java + u"\","_s + QString::fromUtf8(GetParam().reason)
        + u",服务器未能开启"_s;
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"错误："_s + why);
    EXPECT_EQ(lastBalloon().text, why);
    EXPECT_EQ(lastBalloon().kind, BalloonError);
    expectStopped();
}

INSTANTIATE_TEST_SUITE_P(
    , UnusableChosenJavaTest,
    ::testing::Values(UnusableJava{"NotAllowedToRun", "#!/bin/sh\nexit 0\n", kReadWrite, "没有运行该程序的权限"},
                      UnusableJava{"NotAProgram", "not a program\n", kRunnable, "该文件不是可以运行的程序"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server folder was removed while the window was open: no program can
// start there, whichever Java is chosen, and the folder is what is named.
TEST_F(ServerStartFailureTest, AMissingServerFolderIsNamedAsTheCause)
{
    acceptEula();
    launch();
    ASSERT_TRUE(QDir(serverDir()).removeRecursively());
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    const QString why = u"找不到服务端文件夹 \""_s + programDir.filePath(u"server"_s) + u"\",服务器未能开启"_s;
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"错误："_s + why);
    EXPECT_EQ(lastBalloon().title, u"错误"_s);
    EXPECT_EQ(lastBalloon().text, why);
    EXPECT_EQ(lastBalloon().kind, BalloonError);
    expectStopped();
}

TEST_F(ServerStartFailureTest, ASecondLauncherInTheSameFolderIsRefused)
{
    acceptEula();
    // The other launcher runs its server from this program folder.
    QLockFile other(lockPath());
    ASSERT_TRUE(other.tryLock(0));
    launch();
    click("按钮_开启服务器");
    const QString why = u"另一个启动器正在运行此文件夹中的服务器,无法同时开启"_s;
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"错误："_s + why);
    EXPECT_EQ(lastBalloon().title, u"错误"_s);
    EXPECT_EQ(lastBalloon().text, why);
    EXPECT_EQ(status(), u"[Waiting]"_s);
    EXPECT_FALSE(ServerRunning());
    EXPECT_FALSE(Globals()->serverRun->process().IsProcessRunning());
    EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());

    // Once the other launcher's server has ended, this one starts.
    other.unlock();
    click("按钮_开启服务器");
    EXPECT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
}

TEST_F(ServerStartFailureTest, AFolderThatCannotBeLockedIsRefused)
{
    acceptEula();
    // Something that is no lock file lies where the lock belongs.
    ASSERT_TRUE(QDir().mkpath(lockPath()));
    launch();
    click("按钮_开启服务器");
    const QString why = u"无法在程序文件夹中创建锁文件 server.lock,请检查文件夹是否可写"_s;
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"错误："_s + why);
    EXPECT_EQ(lastBalloon().text, why);
    EXPECT_EQ(status(), u"[Waiting]"_s);
    EXPECT_FALSE(Globals()->serverRun->process().IsProcessRunning());
    EXPECT_TRUE(QFileInfo(lockPath()).isDir());
}

TEST_F(ServerStartFailureTest, TheFolderIsLockedWhileTheServerRuns)
{
    acceptEula();
    launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    QLockFile other(lockPath());
    EXPECT_FALSE(other.tryLock(0));
    EXPECT_EQ(other.error(), QLockFile::LockFailedError);

    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_TRUE(other.tryLock(0));
}

// The wording of a failed start: QProcess's error, made precise from what
// lies at the program's place.
TEST(StartFailureReason, SaysWhatKeptTheProgramFromStarting)
{
    QTemporaryDir dir;
    auto file = [&](const QString& name, const QByteArray& content, QFile::Permissions permissions) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        EXPECT_TRUE(f.setPermissions(permissions));
        return path;
    };
    const QString sh = QStandardPaths::findExecutable(u"sh"_s);
    ASSERT_FALSE(sh.isEmpty());
    const QString script = file(u"script"_s, "#!/bin/sh\n", kReadWrite);
    const QString text = file(u"text"_s, "hello\n", kRunnable);

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    const QString notOnPath = StartFailureReason(QProcess::FailedToStart, u"java"_s);
    qputenv("PATH", path);

    EXPECT_EQ(notOnPath, u"在 PATH 中找不到该程序"_s);
    const struct {
        QProcess::ProcessError error;
        QString program;
        QString reason;
    } cases[] = {
        {QProcess::FailedToStart, dir.filePath(u"gone"_s), u"该文件不存在"_s},
        {QProcess::FailedToStart, dir.path(), u"该文件不是可以运行的程序"_s},
        {QProcess::FailedToStart, script, u"没有运行该程序的权限"_s},
        {QProcess::FailedToStart, text, u"该文件不是可以运行的程序"_s},
        {QProcess::FailedToStart, sh, u"该文件不是可以运行的程序"_s},
        {QProcess::Timedout, sh, u"启动超时"_s},
        {QProcess::Crashed, sh, u"程序启动后立即崩溃"_s},
        {QProcess::ReadError, sh, u"发生未知错误"_s},
        {QProcess::WriteError, sh, u"发生未知错误"_s},
        {QProcess::UnknownError, sh, u"发生未知错误"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartFailureReason(c.error, c.program), c.reason) << c.program.toStdString() << " " << c.error;
    EXPECT_EQ(StartFailureText(u"/opt/jdk/bin/java"_s, u"该文件不存在"_s),
              u"无法启动 Java 程序 \"/opt/jdk/bin/java\",该文件不存在,服务器未能开启"_s);
}

TEST(StartFailureMessage, NamesAMissingWorkingFolderAndOtherwiseTheProgramsReason)
{
    QTemporaryDir dir;
    const QString sh = QStandardPaths::findExecutable(u"sh"_s);
    ASSERT_FALSE(sh.isEmpty());
    QFile file(dir.filePath(u"plain"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QProcess::ProcessError error;
        QString program;
        QString folder;
        QString message;
    } cases[] = {
        {QProcess::FailedToStart, sh, dir.filePath(u"gone/"_s),
         u"找不到服务端文件夹 \""_s + dir.filePath(u"gone"_s) + u"\",服务器未能开启"_s},
        {QProcess::FailedToStart, dir.filePath(u"no-java"_s), dir.filePath(u"gone/"_s),
         u"找不到服务端文件夹 \""_s + dir.filePath(u"gone"_s) + u"\",服务器未能开启"_s},
        // A file where the folder belongs is no folder either.
        {QProcess::FailedToStart, sh, file.fileName() + u'/',
         u"找不到服务端文件夹 \""_s + file.fileName() + u"\",服务器未能开启"_s},
        {QProcess::FailedToStart, dir.filePath(u"no-java"_s), dir.path() + u'/',
         StartFailureText(dir.filePath(u"no-java"_s), u"该文件不存在"_s)},
        // A program that started and then crashed was not kept out by the folder.
        {QProcess::Crashed, sh, dir.filePath(u"gone/"_s), StartFailureText(sh, u"程序启动后立即崩溃"_s)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartFailureMessage(c.error, c.program, c.folder), c.message) << c.folder.toStdString();
}

} // namespace
