#pragma once

#include <memory>

class ListViewColours;
class ServerProcess;
class TaskbarButton;
class TrayIcon;
struct WebServices;

// The program-wide objects, built before any window exists and released once
// when the program ends.
struct GlobalObjects {
    std::unique_ptr<TrayIcon> trayIcon;
    std::unique_ptr<ServerProcess> serverProcess;
    std::unique_ptr<TaskbarButton> taskbarButton;
    std::unique_ptr<ListViewColours> modListColours;
    std::unique_ptr<ListViewColours> pluginListColours;
    std::unique_ptr<WebServices> web;
};

// The objects while the program runs; nullptr before BuildGlobalObjects and
// after ReleaseGlobalObjects.
GlobalObjects* Globals();

void BuildGlobalObjects();
// The exit routine: releases the objects in their order. A running server is
// not stopped here.
void ReleaseGlobalObjects();
