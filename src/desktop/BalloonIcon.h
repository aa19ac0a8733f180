#pragma once

// The icon of a balloon message over the notification icon.
enum BalloonIcon : int {
    BalloonNone = 0,
    BalloonInformation = 1,
    BalloonWarning = 2,
    BalloonError = 3,
};
