#pragma once

#include <QString>

// The main window's own title, and the title with a user's subtitle.
QString DefaultWindowTitle();
QString SubtitleWindowTitle(const QString& subtitle);
