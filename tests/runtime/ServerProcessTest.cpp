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
    // stdout and stderr arrive merged; the line written comes back.
    ASSERT_TRUE(p.StartPipedProcess(sh, {u"-c"_s, u"pwd; read line; echo \"got:$line\" >&2"_s}, dir.path()));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(p.IsProcessRunning());
    EXPECT_NE(p.GetChildProcessId(), 0);
    p.WriteProcessLine("你好");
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
    QSignalSpy ended(&p, &ServerProcess::processEnded);
    EXPECT_FALSE(p.StartPipedProcess(u"/nonexistent/java"_s, {}, QDir::tempPath()));
    EXPECT_EQ(p.startError(), QProcess::FailedToStart);
    // Reported from the event loop, not from inside the start.
    EXPECT_EQ(ended.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 5000));
    EXPECT_FALSE(p.IsProcessRunning());
}

} // namespace
