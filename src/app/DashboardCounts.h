#pragma once

#include "app/TaskTile.h"
#include "files/ServerFileCounts.h"

#include <QString>

// The three count tiles of the dashboard: players, plugins and mods, tasks.

// Online players + "/" + the player limit as the property editor shows it.
QString PlayersTileText(int players, const QString& limit);
// Enabled/disabled plugins, " | ", enabled/disabled mods.
QString PluginsModsTileText(const ServerFileCount& plugins, const ServerFileCount& mods);
// Font size of the plugins and mods tile: 12 for a caption shorter than 14
// bytes, 10 for a longer one.
int PluginsModsFontSize(const QString& caption);
// Recomputes the player and plugin/mod tiles of the dashboard; the task tile
// follows the schedule by itself (TaskTile).
void RefreshDashboardCounts();
