#pragma once

// Lists the mods of the server folder; with listOnly the page is not shown.
void RefreshModList(bool listOnly);
