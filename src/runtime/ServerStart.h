#pragma once

// Starts the Minecraft server with the launch settings of the main window.
void StartServer();
