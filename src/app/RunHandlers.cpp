#include "app/RunHandlers.h"

#include "app/DashboardCounts.h"
#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "app/LaunchSettings.h"
#include "app/ServerCommands.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "app/StartScriptButtons.h"
#include "app/WindowGuards.h"

using namespace Qt::StringLiterals;

void InstallServerRunHandlers(gui::EventRegistry& r)
{
    using gui::UnitEvent;
    using Handler = gui::EventRegistry::Handler;

    r.on(u"按钮_开启服务器"_s, 0, [] { StartServer(); });
    r.on(u"托盘菜单/开启服务器"_s, 0, [] { StartServer(); });
    r.on(u"按钮_关闭服务器"_s, 0, [] { StopServer(); });
    r.on(u"按钮_重启服务器"_s, 0, [] { RestartServer(); });
    r.on(u"按钮_强制关闭服务器"_s, 0, [] { ForceKillServer(); });
    r.on(u"托盘菜单/强制关闭服务器"_s, 0, [] { ForceKillServer(); });
    r.on(u"托盘菜单/退出软件"_s, 0, [] { OnExitMenuClick(); });
    r.on(u"重启时钟"_s, 0, [] { TickRestartTimer(); });
    r.on(u"选择框_崩溃重启"_s, 0, [] { OnCrashRestartToggled(); });
    r.on(QString::fromUtf8(forms::kMainWindow), 1, Handler([](UnitEvent& e) { e.refuse = !GuardWindowClose(); }));

    r.on(u"编辑框_发送消息"_s, -9, Handler([](UnitEvent& e) { OnSendBoxKeyDown(e.keyCode); }));
    r.on(u"编辑框_发送消息"_s, -10, Handler([](UnitEvent& e) { OnSendBoxKeyUp(e.keyCode); }));
    r.on(u"编辑框_发送消息"_s, -7, [] { ShowSendHint(); });
    r.on(u"编辑框_发送消息"_s, -8, [] { OnSendBoxFocus(); });
    r.on(u"按钮_发送命令"_s, 0, [] { SendConsoleCommand(); });
    r.on(u"组合框_快捷命令"_s, 0, [] { OnQuickCommandChanged(); });

    r.on(u"按钮_选择Java列表"_s, 0, [] { ChooseCustomJava(); });
    r.on(u"按钮_刷新服务端核心列表"_s, 0, [] { FillCoreList(); });
    r.on(u"按钮_安装服务端核心"_s, 0, [] { InstallCoreJar(); });
    r.on(u"编辑框_游戏玩家上限"_s, 0, [] { SetPropertyMaxPlayers(); });
    r.on(u"按钮_工具箱_生成BAT脚本"_s, 0, [] { GenerateStartScript(0); });
    r.on(u"按钮_工具箱_生成SH脚本"_s, 0, [] { GenerateStartScript(1); });
}
