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
// A failed write is ignored: the control keeps the user's change for this run.
void WriteSetting(const QString& section, const QString& key, const QString& value);

// Applies the whole file to the main window's controls, in its fixed order.
void LoadSettings();

// Binds the writer handlers of the settings controls.
void InstallSettingsHandlers(gui::EventRegistry& registry);
