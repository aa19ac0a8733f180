#pragma once

// The start, stop and restart buttons under the taskbar preview, by their ids.
inline constexpr int kThumbnailStartId = 123;
inline constexpr int kThumbnailStopId = 124;
inline constexpr int kThumbnailRestartId = 125;

enum class ThumbnailAction { None, StartServer, StopServer, RestartServer };

// What a click on the thumbnail button with this id does; other ids do nothing.
ThumbnailAction ThumbnailButtonAction(int buttonId);
