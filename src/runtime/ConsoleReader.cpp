#include "runtime/ConsoleReader.h"

#include "app/Launcher.h"
#include "app/Balloon.h"
#include "gui/Form.h"
#include "runtime/ConsoleOutput.h"
#include "runtime/ConsoleTranslation.h"
#include "app/RunControls.h"
#include "runtime/RunSession.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerState.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// A line without its end is shown after this much quiet (a prompt, say); it
// is still handled as one line when it ends.
constexpr int kQuietFlushMs = 150;

const QString kDoneMarker = u"Done ("_s;
const QString kPortMarker = u"Perhaps a server is already running on that port?"_s;
const QString kEulaMarker = u"You need to agree to the EULA in order to run the server. Go to eula.txt for more info."_s;

QString g_serverVersion;
} // namespace

QString& ServerVersion()
{
    return g_serverVersion;
}

ConsoleReader& ConsoleReader::instance()
{
    static ConsoleReader reader;
    return reader;
}

ConsoleReader::ConsoleReader()
{
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(kQuietFlushMs);
    connect(&quietTimer_, &QTimer::timeout, this, &ConsoleReader::showPartial);
}

void ConsoleReader::attach(ServerProcess* process)
{
    if (process_)
        process_->disconnect(this);
    process_ = process;
    lines_.clear();
    quietTimer_.stop();
    connect(process, &ServerProcess::outputReady, this, &ConsoleReader::ReadServerOutput);
    connect(process, &ServerProcess::processEnded, this, &ConsoleReader::onProcessEnded);
}

void ConsoleReader::ReadServerOutput()
{
    if (!process_)
        return;
    const QStringList complete = lines_.feed(process_->ReadProcessOutput());
    handleReadLines(complete, true);
    if (lines_.hasPartial())
        quietTimer_.start();
    else
        quietTimer_.stop();
}

void ConsoleReader::handleReadLines(const QStringList& lines, bool lineEnded)
{
    // A line cut at the cap is followed by a note of what was dropped.
    qsizetype from = 0;
    for (const ConsoleLines::Cut& cut : lines_.cuts()) {
        handleLines(lines.mid(from, cut.line + 1 - from));
        ShowCutLineNote(cut.droppedBytes);
        from = cut.line + 1;
    }
    if (from < lines.size())
        handleLines(from == 0 ? lines : lines.mid(from), lineEnded);
}

void ConsoleReader::showPartial()
{
    // Shown as it stands; it is replaced once the line has ended and been
    // through the rules as a whole.
    if (lines_.hasPartial())
        ShowConsolePartial(StripAnsiSequences(lines_.partialText()));
}

void ConsoleReader::onProcessEnded()
{
    // Everything the server printed up to its end is shown before the run ends:
    // the last lines usually explain a failed start.
    ReadServerOutput();
    quietTimer_.stop();
    if (lines_.hasPartial())
        handleReadLines({lines_.takeRest()}, false);
    OnServerStopped();
}

void ConsoleReader::handleLines(const QStringList& lines, bool lineEnded)
{
    RunSession& session = Session();
    QStringList clean;
    clean.reserve(lines.size());
    for (const QString& line : lines)
        clean.append(StripAnsiSequences(line));
    // The state markers are looked for in whole lines, and only until the run
    // is online.
    for (const QString& line : clean) {
        if (ServerOnline())
            break;
        if (line.contains(kDoneMarker)) {
            goOnline();
            continue;
        }
        if (line.contains(kPortMarker)) {
            ShowBalloon(u"错误"_s, u"当前服务器端口被其他程序占用,请检查后重试"_s, 3, 0);
            SetTaskbarProgressState(4);
            ServerState::instance().setRunning(false);
        }
        if (line.contains(kEulaMarker) && !session.eulaAskedThisRun && !session.eulaQuestionOpen) {
            session.eulaAskedThisRun = true;
            // Asked from the event loop, so reading goes on meanwhile.
            QMetaObject::invokeMethod(this, [] { ConfirmEula(); }, Qt::QueuedConnection);
        }
        // The version is read from the start-up line as it passes, so the line
        // that says "Done (" later already finds it.
        if (const auto version = ReadServerVersion(TranslateFirstRow(line)))
            ServerVersion() = *version;
    }
    ShowConsoleLines(clean, lineEnded);
}

void ConsoleReader::goOnline()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    const QString version = ServerVersion();
    f->label(u"透明标签_仪表盘服务端版本"_s)->setText(version);
    ShowStatusMessage(u"服务器已开启。服务器版本："_s + version);
    SetTaskbarProgressState(0);
    SetServerStatus(u"[Online]"_s, kStatusOnlineColour);
    ServerState::instance().setRunning(true);
    ServerState::instance().setOnline(true);
    Session().onlineSince.start();
    SetStartControlsEnabled(false);
    SetStopControlsEnabled(true);
}
