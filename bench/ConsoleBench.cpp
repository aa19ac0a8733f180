// Console benchmarks, each figure a ratio measured in one run:
//  (a) 1,000,000 realistic log lines from bytes to the updated console box,
//      against only splitting the same bytes into lines;
//  (b) the test server flooding 200,000 lines through the real launcher window,
//      against the same server writing to /dev/null; with the longest delay the
//      window's event loop showed during the flood and the memory before and
//      after it.
//
// Run: build with -DLAUNCHER_BUILD_BENCH=ON, then
//   QT_QPA_PLATFORM=offscreen build/bin/console_bench [lines-a] [lines-b]
#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/GlobalObjects.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleLines.h"
#include "runtime/ConsoleReader.h"
#include "runtime/ServerProcess.h"
#include "app/ServerStart.h"
#include "runtime/ServerState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

long residentKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Log lines in the forms vanilla, Paper, Forge and Fabric servers print.
QByteArray realisticLine(int i)
{
    static const char* const forms[] = {
        "[12:%02d:%02d] [Server thread/INFO]: <Steve> message number %d\n",
        "[12:%02d:%02d INFO]: Alex[/127.0.0.1:%d] logged in with entity id 42 at (0.5, 64.0, 0.5)\n",
        "[12:%02d:%02d] [Server thread/WARN]: Can't keep up! Is the server overloaded? Running 2001ms or %d ticks behind\n",
        "[12:%02d:%02d] [Server thread/INFO]: <Alex> 你好，世界 第%d行\n",
        "[12:%02d:%02d] [Server thread/ERROR]: Encountered an unexpected exception %d\n",
        "\tat net.minecraft.server.MinecraftServer.tick(MinecraftServer.java:%02d%02d%d)\n",
        "[12:%02d:%02d] [main/INFO] [net.minecraftforge.fml.loading.ModDiscoverer/]: Found mod file %d.jar\n",
        "[12:%02d:%02d] [Server thread/INFO] (Minecraft) Steve has made the advancement [Stone Age] %d\n",
        "[12:%02d:%02d INFO]: Alex lost connection: Disconnected %d\n",
        "[12:%02d:%02d] [Server thread/INFO]: Alex left the game %d\n",
    };
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, forms[i % 10], (i / 60) % 60, i % 60, i);
    return QByteArray(buffer, n);
}

QByteArray realisticBytes(int lines)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(lines) * 80);
    for (int i = 0; i < lines; ++i)
        bytes += realisticLine(i);
    return bytes;
}

void figureA(int lines)
{
    const QByteArray bytes = realisticBytes(lines);
    constexpr qsizetype kRead = 64 * 1024;   // one pipe read

    QElapsedTimer t;
    t.start();
    {
        ConsoleLines split;
        qsizetype count = 0;
        for (qsizetype at = 0; at < bytes.size(); at += kRead)
            count += split.feed(bytes.mid(at, kRead)).size();
        if (count != lines)
            std::printf("split count mismatch: %lld\n", static_cast<long long>(count));
    }
    const qint64 splitNs = t.nsecsElapsed();

    gui::LogView* box = app::mainForm()->richEdit(u"超级编辑框_回显文本"_s);
    box->clearText();
    ServerState::instance().setOnline(true);
    t.restart();
    ConsoleLines split;
    for (qsizetype at = 0; at < bytes.size(); at += kRead) {
        const QStringList complete = split.feed(bytes.mid(at, kRead));
        ConsoleReader::instance().handleLines(complete);
        // Between reads the window draws at most ~30 times a second.
        QCoreApplication::processEvents();
    }
    box->flushNow();
    const qint64 pipelineNs = t.nsecsElapsed();
    ServerState::instance().setOnline(false);

    std::printf("(a) %d lines: split only %.1f ms, whole pipeline %.1f ms, ratio %.2f; box holds %d lines\n", lines,
                splitNs / 1e6, pipelineNs / 1e6, double(pipelineNs) / double(splitNs),
                box->logModel()->lineCount());
}

void figureB(int lines, const QString& serverFolder)
{
    const QString java = QStandardPaths::findExecutable(u"java"_s);
    const QStringList args{u"-Dtest.flood=%1"_s.arg(lines), u"-jar"_s, u"start.jar"_s, u"nogui"_s};

    QElapsedTimer t;
    QProcess alone;
    alone.setWorkingDirectory(serverFolder);
    alone.setStandardInputFile(QProcess::nullDevice());
    alone.setStandardOutputFile(QProcess::nullDevice());
    t.start();
    alone.start(java, args);
    alone.waitForFinished(600000);
    const qint64 aloneNs = t.nsecsElapsed();

    gui::Form& f = *app::mainForm();
    gui::LogView* box = f.richEdit(u"超级编辑框_回显文本"_s);
    f.edit(u"编辑框_额外启动参数"_s)->setText(args.first());
    const long before = residentKb();

    // The event loop's longest wait during the flood: a 10 ms timer that
    // measures how late it fires.
    qint64 worstLateMs = 0;
    QElapsedTimer tick;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        worstLateMs = std::max(worstLateMs, tick.elapsed() - 10);
        tick.restart();
    });

    bool done = false;
    QObject::connect(box, &gui::LogView::appended, [&] {
        if (!done && box->logModel()->lineCount() > 0) {
            const auto& model = *box->logModel();
            for (int i = std::max(0, model.lineCount() - 3); i < model.lineCount(); ++i)
                if (model.line(i).text.contains(u"FLOOD-END"_s))
                    done = true;
        }
    });
    t.restart();
    tick.start();
    probe.start();
    StartServer();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    box->flushNow();
    const qint64 launcherNs = t.nsecsElapsed();
    probe.stop();
    const long after = residentKb();

    Globals()->serverProcess->KillProcess();
    while (ServerRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    std::printf("(b) %d lines: server alone to /dev/null %.1f ms, through the launcher %.1f ms, ratio %.2f\n", lines,
                aloneNs / 1e6, launcherNs / 1e6, double(launcherNs) / double(aloneNs));
    std::printf("    longest event-loop delay during the flood %lld ms; memory %ld kB before, %ld kB after (%+ld kB)\n",
                static_cast<long long>(worstLateMs), before, after, after - before);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linesA = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int linesB = argc > 2 ? std::atoi(argv[2]) : 200'000;

    QTemporaryDir dir;
    testing::setProgramFolder(dir.path());
    QDir().mkpath(ServerFolder());
    QFile::copy(QStringLiteral(TEST_SERVER_JAR), ServerFolder() + u"start.jar"_s);
    QFile eula(ServerFolder() + u"eula.txt"_s);
    if (eula.open(QIODevice::WriteOnly))
        eula.write("eula=true\n");
    eula.close();
    QFile config(dir.filePath(u"config.ini"_s));
    if (config.open(QIODevice::WriteOnly))
        config.write("[Window]\r\nFirsttime=false\r\n");
    config.close();
    gui::testing::setMessageResponder([](const gui::MessageRequest&) { return gui::MsgResult::Cancel; });

    BuildGlobalObjects();
    app::LoadMainWindow();
    figureA(linesA);
    figureB(linesB, ServerFolder());
    app::UnloadMainWindow();
    ReleaseGlobalObjects();
    return 0;
}
