#pragma once

#include "app/TaskTile.h"
#include "files/ServerFileCounts.h"
#include "runtime/PlayerRoster.h"

#include <QString>

// The three count tiles of the dashboard: players, plugins and mods, tasks.
// The player and the plugins and mods tiles follow their models
// (DashboardTiles); the caption rules are PlayersTileText,
// PluginsModsTileText and PluginsModsFontSize. The task tile follows the
// schedule (TaskTile, with TasksTileText).

// Recomputes the player and plugin/mod tiles of the dashboard; the task tile
// is always up to date with the schedule.
void RefreshDashboardCounts();
