#include "runtime/ServerProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TEST(ServerProcess, ChildGetsAUtf8Locale)
{
    struct Case {
        QStringList inherited;   // NAME=value
        QString expectedCtype;   // what the child's effective locale reads
    };
    const Case cases[] = {
        {{u"LANG=zh_CN.UTF-8"_s}, u"zh_CN.UTF-8"_s},
        {{u"LANG=zh_CN.GBK"_s}, u"C.UTF-8"_s},
        {{}, u"C.UTF-8"_s},
        {{u"LANG=en_US.UTF-8"_s, u"LC_ALL=C"_s}, u"C.UTF-8"_s},
        {{u"LC_ALL=de_DE.utf8"_s}, u"de_DE.utf8"_s},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        for (const QString& kv : c.inherited)
            env.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        const QProcessEnvironment child = ServerProcess::ChildEnvironment(env);
        QString effective = child.value(u"LC_ALL"_s);
        if (effective.isEmpty())
            effective = child.value(u"LC_CTYPE"_s);
        if (effective.isEmpty())
            effective = child.value(u"LANG"_s);
        EXPECT_EQ(effective, c.expectedCtype) << c.inherited.join(u' ').toStdString();
    }
}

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
    // Reported from the event loop, not from inside the start.
    EXPECT_EQ(ended.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 5000));
    EXPECT_FALSE(p.IsProcessRunning());
}

} // namespace
