#include "app/ServerStart.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/RunControls.h"
#include "core/FileSaving.h"
#include "core/ProgramFolder.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"


using namespace Qt::StringLiterals;

RunController* CurrentRunController()
{
    AppContext* g = app::context();
    return g ? g->runController.get() : nullptr;
}

namespace {
ServerRun* run()
{
    RunController* c = CurrentRunController();
    return c ? &c->run() : nullptr;
}
} // namespace

bool ServerRunning()
{
    ServerRun* r = run();
    return r && r->active();
}

bool ServerOnline()
{
    ServerRun* r = run();
    return r && r->online();
}

bool ServerProcessRunning()
{
    ServerRun* r = run();
    return r && r->processRunning();
}

bool StartServer()
{
    // The window follows the run from its signals, refusals included.
    RunController* c = CurrentRunController();
    return c && c->start();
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
    ServerRun* r = run();
    if (!r || r->eulaQuestionOpen())
        return;
    r->setEulaQuestionOpen(true);
    ShowBalloon(u"提示"_s, u"你需要同意 Mojang EULA 才能继续开启服务器"_s, BalloonInformation, 0);
    SetTaskbarProgressState(TaskbarState::Error);

    gui::MessageRequest request;
    request.owner = app::mainWindow();
    request.title = u"Mojang EULA 协议"_s;
    request.text = u"By changing the setting below to TRUE you are indicating your agreement to our EULA \r\n\r\n"
                   u"通过将以下设置更改为 TRUE，表示您同意我们的 EULA\r\n\r\n"
                   u"注意:请自行到 eula.txt 查看协议内容,违反协议与本软件无关\r\n\r\n"
                   u"[确定] 代表同意 | [取消] 代表不同意"_s;
    request.buttons = gui::MsgButtons::OkCancel;
    request.icon = gui::MsgIcon::Information;
    const gui::MsgResult answer = gui::messageBox(request);
    // The run may have been released while the question was open.
    r = run();
    if (!r)
        return;
    r->setEulaQuestionOpen(false);
    if (answer != gui::MsgResult::Ok)
        return;

    if (!SaveWholeFile(ServerFolder() + u"eula.txt"_s, EulaFileText()).isEmpty()) {
        ShowBalloon(u"错误"_s, u"无法写入 eula.txt,请检查服务端文件夹是否可写"_s, BalloonError, 0);
        return;
    }
    // The refusing server may not have exited yet: then the new run starts as
    // soon as the old one has ended.
    CurrentRunController()->startWhenEnded();
}
