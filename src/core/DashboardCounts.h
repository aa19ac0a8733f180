#pragma once

// Recomputes the player, plugin/mod and task tiles of the dashboard.
void RefreshDashboardCounts();
