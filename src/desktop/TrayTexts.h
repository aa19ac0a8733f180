#pragma once

#include <QString>

// The texts of the notification icon as the desktop takes them: the tip and the
// balloon's title and text are fixed fields of GB bytes, and a balloon without
// a display time stays 3000 ms.
inline constexpr int kTrayTipBytes = 127;
inline constexpr int kBalloonTitleBytes = 63;
inline constexpr int kBalloonTextBytes = 255;
inline constexpr int kDefaultBalloonMs = 3000;

// The longest start of `text` that takes at most `maxBytes` bytes in the GB
// encoding; a character that would not fit whole is left out with everything
// after it.
QString CutToGbBytes(const QString& text, int maxBytes);

QString TrayTipForDesktop(const QString& tip);
QString BalloonTitleForDesktop(const QString& title);
QString BalloonTextForDesktop(const QString& text);
// 0 (and any other time that is no time) means the default 3000 ms.
int BalloonTimeoutMs(int requestedMs);
// A balloon as one line of the status bar, where the desktop shows none: its
// title, a full-width colon and its text ("有新版本 1.1.3：Quillorn我的世界Velmoor");
// either alone when the other is empty; line breaks become spaces.
QString BalloonStatusText(const QString& title, const QString& text);

// The three-line tip of the program's notification icon.
QString TrayTipText();
