#pragma once

#include "files/ServerFileCounts.h"
#include "runtime/PlayerRoster.h"

#include <QString>

// The three count tiles of the dashboard: players, plugins and mods, tasks.
// The player and the plugins and mods tiles follow their models
// (DashboardTiles); the caption rules are PlayersTileText,
// PluginsModsTileText and PluginsModsFontSize.

// Running tasks + "/" + paused tasks.
QString TasksTileText(int tasks, int paused);

// Recomputes the player, plugin/mod and task tiles of the dashboard.
void RefreshDashboardCounts();
