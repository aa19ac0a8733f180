#pragma once

// Lists the plugins of the server folder; with listOnly the page is not shown.
void ListPlugins(bool listOnly);
