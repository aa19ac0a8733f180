#pragma once

#include "config/LauncherSettings.h"

// Writing one setting of config.ini the moment its control changes.

// Says in the status bar that a setting could not be saved, when it could not.
void ReportSettingStored(bool stored);

// A write that fails says so in the status bar; the control keeps the user's
// change for this run.
template <typename T>
void WriteSetting(const Setting<T>& setting, const std::type_identity_t<T>& value)
{
    ReportSettingStored(StoreSetting(setting, value));
}
