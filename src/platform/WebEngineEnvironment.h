#pragma once

#include <QByteArray>

#include <sys/types.h>

// The environment the web engine behind the resource page starts in. The
// engine reads these variables of the program's own process once, when its
// first page is made; its helper processes inherit them.

inline constexpr const char* kWebEngineSwitchesVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
inline constexpr const char* kWebEngineNoSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";

// The engine's switches: the user's own (`inherited`), then each of ours that
// is not among them. The engine draws in software, since the program shares no
// OpenGL context with it (making one at start-up would load the OpenGL driver
// into every start), and makes no requests of its own in the background.
QByteArray WebEngineSwitches(const QByteArray& inherited);

// The engine's sandbox cannot run as root; only then is it switched off.
bool WebEngineNeedsNoSandbox(uid_t effectiveUser);

// Sets both variables in this process, before the engine starts.
void PrepareWebEngineEnvironment();
