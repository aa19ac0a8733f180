/*
 * Asks about a server left running in this folder, force-stops it on Yes and reports the outcome.
 */
#include "app/FolderLockChecks.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/RunControls.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/ProgramFolderLock.h"

using namespace Qt::StringLiterals;

void AskToStopLeftServer(const ServerRecord& server)
{
    const QString pid = QString::number(server.pid);
    gui::MessageRequest ask;
    ask.owner = app::mainWindow();
    ask.title = u"服务器仍在运行"_s;
    ask.text = u"此文件夹中上次开启的服务器仍在运行,但已不受本软件控制(开启它的启动器可能已被意外结束):\r\n"
               u"进程号 "_s
        + pid + u"  "_s + server.command
        + u"\r\n\r\n为免两个服务器同时使用同一个世界,不会再开启新的服务器。\r\n"
          u"是否强制关闭该服务器？强制关闭会导致服务器数据丢失与回档"_s;
    ask.buttons = gui::MsgButtons::YesNo;
    ask.icon = gui::MsgIcon::Warning;
    // Any answer but Yes counts as a refusal, so the process is left alone and the user is told
    // that no new server was started.
    if (gui::messageBox(ask) != gui::MsgResult::Yes) {
        ShowBalloonAndStatus(u"错误"_s, u"上次开启的服务器仍在运行(进程号 "_s + pid + u"),未开启新的服务器"_s,
                             BalloonError);
        return;
    }
    // The process may end by itself while the question is open, so that case has its own result
    // and is reported as information, without the data-loss warning. If stopping fails, the
    // message repeats the process number so that the user can end it by hand.
    switch (ForceStopLeftServer(server)) {
    case ForceStopResult::Stopped:
        ShowBalloon(u"提示"_s, u"遗留的服务器已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s, BalloonWarning, 0);
        break;
    case ForceStopResult::AlreadyGone:
        ShowBalloon(u"提示"_s, u"遗留的服务器已经停止运行"_s, BalloonInformation, 0);
        break;
    case ForceStopResult::NotStopped:
        ShowBalloonAndStatus(u"错误"_s,
                             u"无法强制关闭遗留的服务器(进程号 "_s + pid + u"),请手动结束该进程后再开启服务器"_s,
                             BalloonError);
        break;
    }
}
