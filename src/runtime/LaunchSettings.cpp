#include "runtime/LaunchSettings.h"

// The lists keep their defined entries until the launch settings are built.
void FillJavaList() {}
void FillCoreList() {}
