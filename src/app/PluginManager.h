#pragma once

// The plugin list of the file-manager page (server/plugins, files directly in it).

// Lists the plugins folder again (the list and DisabledPluginCount follow);
// unless listOnly, also shows the plugin page (or the empty page), its
// caption and its link in bold.
void ListPlugins(bool listOnly);
// Disabled plugins at the last listing.
int DisabledPluginCount();
