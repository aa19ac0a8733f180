#pragma once

#include <QString>

// What the program knows of its own version and the newest one. Before a
// successful update check only LocalVersion is set.
struct UpdateInfoRecord {
    QString LocalVersion;   // this program's version
    QString LatestVersion;  // "data.version"
    QString DownloadUrl;    // "data.download"; empty unless https (or loopback)
    QString Md5;            // "verify.md5" as given
    QString ReleaseUrl;     // "data.release"; empty unless https (or loopback)
    QString Name;           // "data.name"
    QString Icon;           // "data.icon"
    QString Slogan;         // "data.slogan"
    QString SoftwareList;   // "data.softwarelist"
    QString Forced;         // "data.forced" as text
    QString AddLog;         // "updatelog.add" with its header, lines ended by the marker
    QString FixLog;         // "updatelog.fix"
    QString ImprovedLog;    // "updatelog.improved"
    QString OtherLog;       // "updatelog.other"
    QString UpdateLog;      // the four logs joined

    bool operator==(const UpdateInfoRecord&) const = default;
};

UpdateInfoRecord& UpdateInfo();

inline constexpr const char* kLocalVersion = "1.1.2.1004";
