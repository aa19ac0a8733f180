#pragma once

namespace gui {
class EventRegistry;
}

// The plugin list of the file-manager page (server/plugins, files directly in it).

// Refills the list and DisabledPluginCount; unless listOnly, also shows the
// plugin page (or the empty page), its caption and its link in bold.
void ListPlugins(bool listOnly);
// Disabled plugins at the last fill.
int DisabledPluginCount();

// The list's right click, its menu "插件管理" and the link "安装插件".
void InstallPluginManagerHandlers(gui::EventRegistry& registry);
