#pragma once

#include <QString>

// The program's non-modal message: a balloon over the notification icon.
// kind: 0 none, 1 information, 2 warning, 3 error; a time of 0 means 3000 ms.
void ShowBalloon(const QString& title, const QString& text, int kind, int timeoutMs = 0);
