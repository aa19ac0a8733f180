#pragma once

enum BalloonIcon : int { BalloonNone = 0, BalloonInformation = 1, BalloonWarning = 2, BalloonError = 3 };
