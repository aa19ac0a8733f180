#pragma once

#include <QString>

// How many plugin or mod files the server folder holds, and how many of them
// are disabled (their name ends in ".ban").
struct ServerFileCount {
    int files = 0;
    int disabled = 0;
    bool operator==(const ServerFileCount&) const = default;
};

// Whether a file name is a plugin or mod file: ".jar" or ".zip", either of
// them followed by the disabled mark ".ban".
bool IsServerModuleFile(const QString& name);

// The dashboard's plugins and mods tile: enabled/disabled plugins, " | ",
// enabled/disabled mods.
QString PluginsModsTileText(const ServerFileCount& plugins, const ServerFileCount& mods);
// Font size of that tile: 12 for a caption shorter than 14 bytes in the system
// code page, 10 for a longer one.
int PluginsModsFontSize(const QString& caption);

// The counts the dashboard shows until the plugin and mod lists are built:
// the .jar/.zip files directly in server/plugins, and those anywhere below
// server/mods.
ServerFileCount CountPluginFiles();
ServerFileCount CountModFiles();
