#pragma once

// Reads server.properties into the property editor of the main window.
void LoadServerProperties();
