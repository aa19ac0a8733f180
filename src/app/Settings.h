#pragma once

#include <QString>

namespace gui {
class EventRegistry;
}

// config.ini beside the program: the launcher's own settings, one key per
// setting, each written the moment its control changes.

// True exactly for "真"; every other text, "true" and "1" included, is false.
bool ParseBool(const QString& value);

QString ConfigPath();
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue = {});
// A write that fails says so in the status bar; the control keeps the user's
// change for this run.
void WriteSetting(const QString& section, const QString& key, const QString& value);
// Whether config.ini is a settings file that can be read, or there is none
// yet. Anything else there (a folder, a file the user may not read, random
// bytes) is never written; the launcher runs on the defaults.
bool SettingsFileUsable();

inline const QString kSettingsFileUnusableMessage =
    QStringLiteral("config.ini 无法读取或不是设置文件,已使用默认设置运行,设置不会保存到该文件");
inline const QString kSettingNotSavedMessage =
    QStringLiteral("设置未能保存到 config.ini,更改仅在本次运行中有效");

// Applies the whole file to the main window's controls, in its fixed order.
void LoadSettings();

// Binds the writer handlers of the settings controls.
void InstallSettingsHandlers(gui::EventRegistry& registry);
