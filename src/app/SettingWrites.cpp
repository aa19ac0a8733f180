/*
 * Turns the outcome of a settings write into a status-bar warning, silent on success.
 */
#include "app/SettingWrites.h"

#include "app/RunControls.h"

void ReportSettingStored(bool stored)
{
    if (!stored)
        ShowStatusWarning(kSettingNotSavedMessage);
}
