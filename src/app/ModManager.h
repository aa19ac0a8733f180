#pragma once

namespace gui {
class EventRegistry;
}

// The mod list of the file-manager page (server/mods with all its subfolders).

// Refills the list and DisabledModCount; unless listOnly, also shows the mod
// page (or the empty page), its caption and its link in bold.
void RefreshModList(bool listOnly);
// Disabled mods at the last fill.
int DisabledModCount();

// The list's right click, its menu "模组管理" and the link "安装模组".
void InstallModManagerHandlers(gui::EventRegistry& registry);
