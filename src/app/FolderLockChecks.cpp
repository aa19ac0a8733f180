#include "app/FolderLockChecks.h"

#include "app/Balloon.h"
#include "app/Launcher.h"
#include "app/RunControls.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/ProgramFolderLock.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString fileText(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void askToStopLeftServer(const ServerRecord& server)
{
    const QString pid = QString::number(server.pid);
    gui::MessageRequest ask;
    gui::Form* f = app::mainForm();
    ask.owner = f ? f->window() : nullptr;
    ask.title = u"服务器仍在运行"_s;
    ask.text = u"此文件夹中上次开启的服务器仍在运行,但已不受本软件控制(开启它的启动器可能已被意外结束):\r\n"
               u"进程号 "_s
        + pid + u"  "_s + server.command
        + u"\r\n\r\n为免两个服务器同时使用同一个世界,不会再开启新的服务器。\r\n"
          u"是否强制关闭该服务器？强制关闭会导致服务器数据丢失与回档"_s;
    ask.buttons = gui::MsgButtons::YesNo;
    ask.icon = gui::MsgIcon::Warning;
    if (gui::messageBox(ask) != gui::MsgResult::Yes) {
        ShowBalloonAndStatus(u"错误"_s, u"上次开启的服务器仍在运行(进程号 "_s + pid + u"),未开启新的服务器"_s,
                             BalloonError);
        return;
    }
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

} // namespace

bool FolderLockAllowsStart(const FolderLockResult& lock)
{
    using Kind = FolderLockResult::Kind;
    switch (lock.kind) {
    case Kind::Locked: return true;
    case Kind::HeldByAnother:
        ShowBalloonAndStatus(u"错误"_s, u"另一个启动器正在运行此文件夹中的服务器,无法同时开启"_s, BalloonError);
        return false;
    case Kind::ServerLeftRunning: askToStopLeftServer(lock.server); return false;
    case Kind::OtherHost:
        ShowBalloonAndStatus(u"错误"_s,
                             u"锁文件 "_s + fileText(lock.file) + u" 由另一台电脑 \""_s + lock.host
                                 + u"\" 上的启动器留下,无法从这里确认那里的服务器是否已停止。"
                                   u"请确认它已停止后删除该文件,再开启服务器"_s,
                             BalloonError);
        return false;
    case Kind::Unreadable:
        ShowBalloonAndStatus(
            u"错误"_s,
            u"锁文件 "_s + fileText(lock.file)
                + u" 无法读取,无法确认服务器是否已停止。请确认没有服务器在运行后删除该文件,再开启服务器"_s,
            BalloonError);
        return false;
    case Kind::Failed:
        ShowBalloonAndStatus(u"错误"_s, u"无法在程序文件夹中创建锁文件 server.lock,请检查文件夹是否可写"_s,
                             BalloonError);
        return false;
    }
    return false;
}
