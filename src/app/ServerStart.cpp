#include "app/ServerStart.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/Balloon.h"
#include "app/GlobalObjects.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleReader.h"
#include "runtime/ProgramFolderLock.h"
#include "app/RunControls.h"
#include "runtime/RunSession.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerState.h"
#include "runtime/StartFailure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

using namespace Qt::StringLiterals;

RunSession& Session()
{
    static RunSession session;
    return session;
}

LaunchInputs LaunchInputsFromWindow()
{
    gui::Form& f = *app::mainForm();
    LaunchInputs in;
    in.javaEntry = f.combo(u"组合框_Java列表"_s)->currentText();
    in.d64 = f.checkBox(u"选择框_d64模式"_s)->isChecked();
    in.dfml = f.checkBox(u"选择框_dfml模式"_s)->isChecked();
    in.extraParameters = f.edit(u"编辑框_额外启动参数"_s)->text();
    in.maxMemory = f.edit(u"编辑框_最大内存"_s)->text();
    in.minMemory = f.edit(u"编辑框_最小内存"_s)->text();
    in.memoryUnit = f.combo(u"组合框_内存单位"_s)->currentText();
    QComboBox* cores = f.combo(u"组合框_服务端核心列表"_s);
    in.coreIndex = cores->currentIndex();
    in.coreEntry = cores->currentText();
    return in;
}

bool ServerProcessRunning()
{
    GlobalObjects* g = Globals();
    return g && g->serverProcess && g->serverProcess->IsProcessRunning();
}

bool StartServer()
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g || !g->serverProcess)
        return false;
    ServerState& state = ServerState::instance();
    ServerProcess& process = *g->serverProcess;
    if (state.running() || process.IsProcessRunning())
        return false;

    const LaunchCommand command = BuildLaunchCommand(
        LaunchInputsFromWindow(), [](const QString& path) { return QFileInfo(path).isFile(); });
    if (!command.argumentsValid) {
        ShowBalloonAndStatus(u"错误"_s, u"额外启动参数中的引号没有成对出现,请检查后重试"_s, 3);
        return false;
    }
    switch (LockProgramFolder()) {
    case FolderLockResult::Locked:
        break;
    case FolderLockResult::HeldByAnother:
        ShowBalloonAndStatus(u"错误"_s, u"另一个启动器正在运行此文件夹中的服务器,无法同时开启"_s, 3);
        return false;
    case FolderLockResult::Failed:
        ShowBalloonAndStatus(u"错误"_s, u"无法在程序文件夹中创建锁文件 server.lock,请检查文件夹是否可写"_s, 3);
        return false;
    }

    SetStartControlsEnabled(false);
    state.setRunning(true);
    RunSession& session = Session();
    session.onlineSince.invalidate();
    session.startFailed = false;
    session.eulaAskedThisRun = false;
    f->richEdit(u"超级编辑框_回显文本"_s)->clearText();
    SetServerStatus(u"[Loading]"_s, kStatusLoadingColour);

    ConsoleReader::instance().attach(&process);
    if (!process.StartPipedProcess(command.program, command.arguments, ServerFolder())) {
        // The end of this run follows from the event loop and puts the window
        // back into the stopped state; the message stays.
        session.startFailed = true;
        ShowBalloonAndStatus(u"错误"_s,
                             StartFailureText(command.program,
                                              StartFailureReason(process.startError(), command.program)),
                             3);
        return true;
    }

    SetTaskbarProgressState(1);
    ShowBalloon(u"提示"_s, u"正在启动服务器,请稍后..."_s, 1, 0);
    ShowStatusMessage(u"正在启动服务器,请稍后..."_s);
    return true;
}

QByteArray EulaFileText()
{
    return QByteArrayLiteral(
        "#By changing the setting below to TRUE you are indicating your agreement to our EULA "
        "(https://account.mojang.com/documents/minecraft_eula).\r\n"
        "#You also agree that tacos are tasty, and the best food in the world.\r\n"
        "eula=true");
}

void ConfirmEula()
{
    RunSession& session = Session();
    if (session.eulaQuestionOpen)
        return;
    session.eulaQuestionOpen = true;
    ShowBalloon(u"提示"_s, u"你需要同意 Mojang EULA 才能继续开启服务器"_s, 1, 0);
    SetTaskbarProgressState(4);

    gui::MessageRequest request;
    request.owner = app::mainForm() ? app::mainForm()->window() : nullptr;
    request.title = u"Mojang EULA 协议"_s;
    request.text = u"By changing the setting below to TRUE you are indicating your agreement to our EULA \r\n\r\n"
                   u"通过将以下设置更改为 TRUE，表示您同意我们的 EULA\r\n\r\n"
                   u"注意:请自行到 eula.txt 查看协议内容,违反协议与本软件无关\r\n\r\n"
                   u"[确定] 代表同意 | [取消] 代表不同意"_s;
    request.buttons = gui::MsgButtons::OkCancel;
    request.icon = gui::MsgIcon::Information;
    const gui::MsgResult answer = gui::messageBox(request);
    session.eulaQuestionOpen = false;
    if (answer != gui::MsgResult::Ok)
        return;

    QSaveFile file(ServerFolder() + u"eula.txt"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(EulaFileText()) < 0 || !file.commit()) {
        ShowBalloon(u"错误"_s, u"无法写入 eula.txt,请检查服务端文件夹是否可写"_s, 3, 0);
        return;
    }
    // The refusing server may not have exited yet: then the new run starts as
    // soon as the old one has ended.
    if (ServerRunning() || ServerProcessRunning())
        session.startWhenEnded = true;
    else
        StartServer();
}
