// Console benchmarks, each figure a ratio measured in one run:
//  (a) 1,000,000 realistic log lines from bytes to the updated console box,
//      against only splitting the same bytes into lines; and of that, the
//      rules alone (the console reader's share, off the window thread);
//  (b) the test server flooding 200,000 lines through the real launcher window,
//      against the same server writing to /dev/null, in rounds (9 unless
//      given) taken in turns: the ratio of the medians; beside it the server
//      through a bare pipe into cat, what any reader of its output costs it;
//      with the longest delay the window's event loop showed during the
//      floods and the memory before and after them;
//  (c) the test server printing 300 lines of 1 MB each through the window;
//  (d) the test server printing 20 MB without a line end through the window.
//  For (c) and (d): the time, the longest event-loop delay, the memory before,
//  at its peak and after, and the time the console box then takes to paint.
//
// Run: build with -DLAUNCHER_BUILD_BENCH=ON, then
//   QT_QPA_PLATFORM=offscreen build/bin/console_bench [lines-a] [lines-b] [lines-c] [megabytes-d] [rounds-b]
// (0 leaves a figure out).
#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/GlobalObjects.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/SystemStandIn.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleLines.h"
#include "runtime/ConsolePipeline.h"
#include "app/ServerCommands.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerRun.h"
#include "app/ServerStart.h"
#include "web/ServiceAddresses.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

long statusKb(const char* field)
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

long residentKb()
{
    return statusKb("VmRSS:");
}

// The peak of the resident memory since the last reset.
long peakResidentKb()
{
    return statusKb("VmHWM:");
}

void resetPeakResident()
{
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The event loop's longest wait: a 10 ms timer that measures how late it fires.
class LoopDelayProbe {
public:
    LoopDelayProbe()
    {
        probe_.setInterval(10);
        QObject::connect(&probe_, &QTimer::timeout, [this] {
            worstLateMs_ = std::max(worstLateMs_, tick_.elapsed() - 10);
            tick_.restart();
        });
        tick_.start();
        probe_.start();
    }
    qint64 worstLateMs() const { return worstLateMs_; }
    void stop() { probe_.stop(); }

private:
    QTimer probe_;
    QElapsedTimer tick_;
    qint64 worstLateMs_ = 0;
};

bool consoleShows(const QString& text)
{
    const gui::LogModel& model = *app::mainForm()->richEdit(u"超级编辑框_回显文本"_s)->logModel();
    for (int i = std::max(0, model.lineCount() - 3); i < model.lineCount(); ++i)
        if (model.line(i).text.contains(text))
            return true;
    return false;
}

void stopServer()
{
    QEventLoop loop;
    const QMetaObject::Connection ended = QObject::connect(Globals()->serverRun.get(), &ServerRun::ended, &loop, &QEventLoop::quit);
    Globals()->serverRun->process().KillProcess();
    if (ServerRunning())
        loop.exec();
    QObject::disconnect(ended);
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

    // The reader's share: split and rules, alone and with helper threads.
    const auto rulesOnly = [&](QThreadPool* pool) {
        ConsoleLines split;
        ConsolePipeline rules;
        rules.setState({true, {}});
        rules.setKeywordTable(Globals()->keywordStyles);
        qsizetype count = 0;
        t.restart();
        for (qsizetype at = 0; at < bytes.size(); at += kRead)
            count += rules.process(split.feed(bytes.mid(at, kRead)), true, {}, pool).shown.size();
        if (count != lines)
            std::printf("rules count mismatch: %lld\n", static_cast<long long>(count));
        return t.nsecsElapsed();
    };
    QThreadPool helpers;
    helpers.setMaxThreadCount(3);
    const qint64 sharedNs = rulesOnly(&helpers);
    const qint64 rulesNs = rulesOnly(nullptr);

    gui::LogView* box = app::mainForm()->richEdit(u"超级编辑框_回显文本"_s);
    box->clearText();
    // An online run: the lines go past the start-up markers as they do for
    // most of a server's life.
    ServerRun& run = *Globals()->serverRun;
    run.handleLines({u"[12:00:00] [Server thread/INFO]: Done (1.000s)! For help, type \"help\""_s});
    box->clearText();
    t.restart();
    ConsoleLines split;
    for (qsizetype at = 0; at < bytes.size(); at += kRead) {
        const QStringList complete = split.feed(bytes.mid(at, kRead));
        run.handleLines(complete);
        // Between reads the window draws at most ~30 times a second.
        QCoreApplication::processEvents();
    }
    box->flushNow();
    const qint64 pipelineNs = t.nsecsElapsed();

    std::printf("(a) %d lines: split only %.1f ms, whole pipeline %.1f ms, ratio %.2f; box holds %d lines\n", lines,
                splitNs / 1e6, pipelineNs / 1e6, double(pipelineNs) / double(splitNs),
                box->logModel()->lineCount());
    std::printf("    per line: whole pipeline %.0f ns; split and rules (the reader's thread) %.0f ns; "
                "the rest (the window thread) %.0f ns\n",
                double(pipelineNs) / lines, double(rulesNs) / lines, double(pipelineNs - rulesNs) / lines);
    std::printf("    split and rules shared with 3 helper threads %.0f ns a line\n", double(sharedNs) / lines);
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One flood through the launcher's window: the time from the start to the
// flood's last line in the console, and how long that line came after the
// server's last output was read.
struct LauncherFlood {
    qint64 ns = 0;
    qint64 afterLastReadNs = 0;
    qint64 worstLateMs = 0;
};

LauncherFlood floodThroughLauncher()
{
    gui::LogView* box = app::mainForm()->richEdit(u"超级编辑框_回显文本"_s);
    box->clearText();
    QCoreApplication::processEvents();
    // The window's own event loop, as the launcher runs it: it sleeps until
    // something happens.
    QEventLoop loop;
    const QMetaObject::Connection watch = QObject::connect(box, &gui::LogView::appended, [&] {
        if (consoleShows(u"FLOOD-END"_s))
            loop.quit();
    });
    QElapsedTimer t;
    qint64 lastReadNs = 0;
    const QMetaObject::Connection reads = QObject::connect(
        &Globals()->serverRun->process(), &ServerProcess::outputReady, [&] { lastReadNs = t.nsecsElapsed(); });
    t.start();
    LoopDelayProbe probe;
    StartServer();
    loop.exec();
    box->flushNow();
    LauncherFlood flood{t.nsecsElapsed(), 0, 0};
    flood.afterLastReadNs = flood.ns - lastReadNs;
    probe.stop();
    flood.worstLateMs = probe.worstLateMs();
    QObject::disconnect(watch);
    QObject::disconnect(reads);
    stopServer();
    return flood;
}

// Rounds of the server alone and through the launcher, taken in turns (which
// goes first alternates), so that a machine that is slower for a while slows
// both; the figure is the ratio of the medians.
void figureB(int lines, const QString& serverFolder, int rounds)
{
    const QString java = QStandardPaths::findExecutable(u"java"_s);
    const QStringList args{u"-Dtest.flood=%1"_s.arg(lines), u"-jar"_s, u"start.jar"_s, u"nogui"_s};
    const auto floodAlone = [&] {
        QElapsedTimer t;
        QProcess alone;
        alone.setWorkingDirectory(serverFolder);
        alone.setStandardInputFile(QProcess::nullDevice());
        alone.setStandardOutputFile(QProcess::nullDevice());
        t.start();
        alone.start(java, args);
        alone.waitForFinished(600000);
        return t.nsecsElapsed();
    };

    // The same server through a bare pipe: what any reader of its output costs it.
    const auto floodThroughCat = [&] {
        QElapsedTimer t;
        QProcess server;
        QProcess cat;
        server.setWorkingDirectory(serverFolder);
        server.setStandardInputFile(QProcess::nullDevice());
        server.setStandardOutputProcess(&cat);
        cat.setStandardOutputFile(QProcess::nullDevice());
        t.start();
        cat.start(u"cat"_s, {});
        server.start(java, args);
        server.waitForFinished(600000);
        cat.waitForFinished(600000);
        return t.nsecsElapsed();
    };

    app::mainForm()->edit(u"编辑框_额外启动参数"_s)->setText(args.first());
    const long before = residentKb();
    std::vector<qint64> aloneNs;
    std::vector<qint64> launcherNs;
    std::vector<qint64> catNs;
    qint64 worstLateMs = 0;
    qint64 worstAfterLastReadNs = 0;
    std::printf("(b) %d lines, %d rounds:\n", lines, rounds);
    for (int round = 0; round < rounds; ++round) {
        LauncherFlood flood;
        if (round % 2 == 0) {
            aloneNs.push_back(floodAlone());
            flood = floodThroughLauncher();
        } else {
            flood = floodThroughLauncher();
            aloneNs.push_back(floodAlone());
        }
        launcherNs.push_back(flood.ns);
        catNs.push_back(floodThroughCat());
        worstLateMs = std::max(worstLateMs, flood.worstLateMs);
        worstAfterLastReadNs = std::max(worstAfterLastReadNs, flood.afterLastReadNs);
        std::printf("    round %d: server alone to /dev/null %.1f ms, through the launcher %.1f ms (%.2f), "
                    "through cat %.1f ms; last line shown %.1f ms after the last read\n",
                    round + 1, aloneNs.back() / 1e6, flood.ns / 1e6, double(flood.ns) / double(aloneNs.back()),
                    catNs.back() / 1e6, flood.afterLastReadNs / 1e6);
    }
    const long after = residentKb();
    const qint64 aloneMedian = median(aloneNs);
    const qint64 launcherMedian = median(launcherNs);
    std::printf("    medians: server alone %.1f ms, through the launcher %.1f ms, ratio %.2f; through cat %.1f ms, "
                "ratio %.2f\n",
                aloneMedian / 1e6, launcherMedian / 1e6, double(launcherMedian) / double(aloneMedian),
                median(catNs) / 1e6, double(median(catNs)) / double(aloneMedian));
    std::printf("    longest event-loop delay during the floods %lld ms; last line at most %.1f ms after the last "
                "read; memory %ld kB before, %ld kB after (%+ld kB)\n",
                static_cast<long long>(worstLateMs), worstAfterLastReadNs / 1e6, before, after, after - before);
}

// A server printing very long lines through the window, until the console shows
// `endText`; `commands` are sent to the server as soon as it runs.
void figureLongLines(const char* name, const QString& params, const QStringList& commands, const QString& endText)
{
    gui::Form& f = *app::mainForm();
    gui::LogView* box = f.richEdit(u"超级编辑框_回显文本"_s);
    f.edit(u"编辑框_额外启动参数"_s)->setText(params);
    box->clearText();
    QCoreApplication::processEvents();
    const long before = residentKb();
    resetPeakResident();

    QEventLoop loop;
    const QMetaObject::Connection watch = QObject::connect(box, &gui::LogView::appended, [&] {
        if (consoleShows(endText))
            loop.quit();
    });
    QElapsedTimer t;
    t.start();
    LoopDelayProbe probe;
    StartServer();
    for (const QString& command : commands)
        SendServerCommand(command);
    loop.exec();
    box->flushNow();
    const qint64 ms = t.elapsed();
    probe.stop();
    const long peak = peakResidentKb();
    const long after = residentKb();
    QObject::disconnect(watch);

    // The box as the user sees it after a tab click: every visible row painted.
    box->scrollToBottom();
    t.restart();
    const QPixmap shot = box->grab();
    const qint64 paintMs = t.elapsed();
    if (qEnvironmentVariableIsSet("BENCH_SHOW_CONSOLE"))
        for (int i = 0; i < box->logModel()->lineCount(); ++i)
            std::printf("  %s\n", qPrintable(box->logModel()->line(i).text.left(160)));
    stopServer();

    std::printf("(%s) %s: %lld ms, longest event-loop delay %lld ms; memory %ld kB before, peak %ld kB (%+ld kB), "
                "after %ld kB (%+ld kB); painting the box %lld ms (%dx%d)\n",
                name, qPrintable(params), static_cast<long long>(ms), static_cast<long long>(probe.worstLateMs()),
                before, peak, peak - before, after, after - before, static_cast<long long>(paintMs), shot.width(),
                shot.height());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linesA = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int linesB = argc > 2 ? std::atoi(argv[2]) : 200'000;
    const int longLinesC = argc > 3 ? std::atoi(argv[3]) : 300;
    const int megabytesD = argc > 4 ? std::atoi(argv[4]) : 20;
    const int roundsB = argc > 5 ? std::max(1, std::atoi(argv[5])) : 9;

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
    gui::testing::SystemStandIn system;
    system.messageResponder = [](const gui::MessageRequest&) { return gui::MsgResult::Cancel; };
    // The window's start-up asks the web services: here a loopback port that
    // nobody serves, so nothing leaves the machine.
    qputenv(kServiceBaseVariable, "http://127.0.0.1:9");
    ReadServiceBase();

    BuildGlobalObjects();
    app::LoadMainWindow();
    if (linesA > 0)
        figureA(linesA);
    if (linesB > 0)
        figureB(linesB, ServerFolder(), roundsB);
    if (longLinesC > 0)
        figureLongLines("c", u"-Dtest.longLines=%1"_s.arg(longLinesC), {}, u"LONG-END"_s);
    if (megabytesD > 0)
        // The first answer ends the unfinished line, the second stands alone.
        figureLongLines("d", u"-Dtest.unfinishedBytes=%1"_s.arg(qint64(megabytesD) * 1024 * 1024),
                        {u"say done"_s, u"say done"_s}, u"[Server] done"_s);
    ResetGlobalObjectsForTest();
    return 0;
}
