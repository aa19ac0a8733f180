#pragma once

// Asks the maker's version service whether a newer launcher exists (asynchronously).
void CheckForUpdate();
