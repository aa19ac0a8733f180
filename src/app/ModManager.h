#pragma once

// The mod list of the file-manager page (server/mods with all its subfolders).

// Lists the mods folder again (the list and DisabledModCount follow); unless
// listOnly, also shows the mod page (or the empty page), its caption and its
// link in bold.
void RefreshModList(bool listOnly);
// Disabled mods at the last listing.
int DisabledModCount();
