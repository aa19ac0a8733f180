#pragma once

#include <QString>

// Replaces the value of one key of server/server.properties (appending the key
// when it is missing) and saves the file whole. Every other line stays as it
// was. A value with a line break is refused: it would add a line of its own.
// Returns the empty text when saved, else the status-bar text that says why not.
QString SetPropertyValue(const QString& key, const QString& value);
