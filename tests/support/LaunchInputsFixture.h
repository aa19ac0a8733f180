#pragma once

#include "runtime/LaunchCommand.h"

// The launch settings of a fresh window: default Java and core, no memory options.
inline LaunchInputs defaults()
{
    LaunchInputs in;
    in.javaEntry = kDefaultJavaEntry;
    in.maxMemory = QStringLiteral("0");
    in.minMemory = QStringLiteral("0");
    in.memoryUnit = QStringLiteral("M");
    in.coreIndex = 0;
    in.coreEntry = QStringLiteral("默认使用 [Start.jar] 名称核心");
    return in;
}
