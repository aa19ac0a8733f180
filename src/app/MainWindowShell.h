#pragma once

#include <QStringList>

namespace gui {
class EventRegistry;
class ListView;
} // namespace gui

// What the main window does as a whole: its created handler, the fixed size,
// hiding to the notification area, the icon's clicks, the list look and the
// custom subtitle.

void HandleMainWindowCreated();
void HideToTrayOnMinimise();
void OnTrayIconMouse(int message);
void ApplyExplorerListStyle(gui::ListView* list);
void ApplyCustomSubtitle();
void RestoreSubtitle();
void UpdateCheckThreadEntry();
void NoticeThreadEntry();

// The lines of the first-run message.
QStringList FirstRunMessageLines();

void InstallMainWindowHandlers(gui::EventRegistry& registry);
