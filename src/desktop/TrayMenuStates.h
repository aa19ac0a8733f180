#pragma once

// Where a server run stands, as the status label shows it: before the first
// start, loading (also after a port conflict, until the process ends), online,
// and offline (also at once after a confirmed force stop).
enum class ServerRunPhase { Waiting, Loading, Online, Offline };

// Which items of the tray menu "托盘菜单" can be chosen. The three server items
// are switched together with the buttons of the same name.
struct TrayMenuStates {
    bool showWindow = true;        // "显示软件"
    bool hideWindow = true;        // "隐藏软件"
    bool startServer = true;       // "开启服务器"
    bool stopServer = false;       // "关闭服务器"
    bool forceStopServer = true;   // "强制关闭服务器"
    bool restartServer = true;     // "重启服务器"
    bool quit = true;              // "退出软件"

    friend bool operator==(const TrayMenuStates&, const TrayMenuStates&) = default;
};

// A restart is under way from the moment "stop" is sent until the new run is
// online; a self-update runs while its window is open and the main window is
// hidden for it.
TrayMenuStates TrayMenuStatesFor(ServerRunPhase phase, bool restartUnderWay, bool selfUpdateRunning);
