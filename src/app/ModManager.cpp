#include "app/ModManager.h"

// The mod list stays empty until the mod manager is built.
void RefreshModList(bool) {}
