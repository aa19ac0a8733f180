#include "desktop/ThumbnailButtons.h"

ThumbnailAction ThumbnailButtonAction(int buttonId)
{
    switch (buttonId) {
    case kThumbnailStartId: return ThumbnailAction::StartServer;
    case kThumbnailStopId: return ThumbnailAction::StopServer;
    case kThumbnailRestartId: return ThumbnailAction::RestartServer;
    default: return ThumbnailAction::None;
    }
}
