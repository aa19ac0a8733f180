#include "runtime/ServerProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TEST(ServerProcess, RunsInItsFolderAndReportsItsEnd)
{
    const QString sh = QStandardPaths::findExecutable(u"sh"_s);
    ASSERT_FALSE(sh.isEmpty());
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    ServerProcess p;
    EXPECT_FALSE(p.IsProcessRunning());
    EXPECT_EQ(p.GetChildProcessId(), 0);
    EXPECT_FALSE(p.TypeIntoWindow(p.FindProcessWindow(), "x"));
    QSignalSpy ended(&p, &ServerProcess::processEnded);
    QSignalSpy started(&p, &ServerProcess::started);
    // stdout and stderr arrive merged; the line written comes back, even when
    // it was written before the child was up.
    ASSERT_TRUE(p.StartPipedProcess(sh, {u"-c"_s, u"pwd; read line; echo \"got:$line\" >&2"_s}, dir.path()));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(p.IsProcessRunning());
    p.WriteProcessLine("你好");
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, 10000));
    EXPECT_NE(p.GetChildProcessId(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 10000));
    const QByteArray out = p.ReadProcessOutput();
    EXPECT_TRUE(out.startsWith(QDir(dir.path()).canonicalPath().toUtf8())) << out.constData();
    EXPECT_TRUE(out.contains(QByteArray("got:") + QByteArray::fromHex("e4bda0e5a5bd") + "\r\n")) << out.toHex().constData();
    EXPECT_FALSE(p.IsProcessRunning());
    EXPECT_TRUE(p.ReadProcessOutput().isEmpty());
}

TEST(ServerProcess, AProgramThatCannotStartEndsTheRunToo)
{
    ServerProcess p;
    QStringList heard;
    QObject::connect(&p, &ServerProcess::started, [&] { heard << u"started"_s; });
    QObject::connect(&p, &ServerProcess::startFailed, [&] { heard << u"failed"_s; });
    QObject::connect(&p, &ServerProcess::processEnded, [&] { heard << u"ended"_s; });
    // The start does not wait to learn that the program cannot run ...
    EXPECT_TRUE(p.StartPipedProcess(u"/nonexistent/java"_s, {}, QDir::tempPath()));
    // ... and its failure is reported from the event loop, not from inside the start.
    EXPECT_TRUE(heard.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains(u"ended"_s); }, 5000));
    EXPECT_EQ(heard, (QStringList{u"failed"_s, u"ended"_s}));
    EXPECT_EQ(p.startError(), QProcess::FailedToStart);
    EXPECT_FALSE(p.IsProcessRunning());
}

} // namespace
