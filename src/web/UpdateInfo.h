#pragma once

#include <QString>

// What the program knows of its own version and the newest one.
struct UpdateInfoRecord {
    QString LocalVersion;
};

UpdateInfoRecord& UpdateInfo();

inline constexpr const char* kLocalVersion = "1.1.2.1004";
