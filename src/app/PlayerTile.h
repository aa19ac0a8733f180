#pragma once

// The dashboard's player tile: players online "/" the player limit of the
// property editor, as typed there.
void RefreshPlayerTile();
