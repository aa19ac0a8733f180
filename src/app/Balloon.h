#pragma once

#include "desktop/BalloonIcon.h"

#include <QString>

// The program's non-modal message: a balloon over the notification icon; a
// time of 0 means 3000 ms.
void ShowBalloon(const QString& title, const QString& text, BalloonIcon icon, int timeoutMs = 0);
