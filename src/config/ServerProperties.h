#pragma once

#include <QString>

// Reads server.properties into the property editor of the main window.
void LoadServerProperties();

// Replaces the value of one key of server/server.properties (appending the key
// when it is missing) and saves the file whole. Every other line stays as it
// was. A value with a line break is refused: it would add a line of its own.
bool SetPropertyValue(const QString& key, const QString& value);
