#include "app/PluginManager.h"

// The plugin list stays empty until the plugin manager is built.
void ListPlugins(bool) {}
