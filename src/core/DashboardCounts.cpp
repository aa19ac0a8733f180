#include "core/DashboardCounts.h"

// The tiles keep their defined texts until the dashboard counts are built.
void RefreshDashboardCounts() {}
