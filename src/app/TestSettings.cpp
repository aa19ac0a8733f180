#include "app/TestSettings.h"

TestSettings& ProgramTestSettings()
{
    static TestSettings settings;
    return settings;
}
