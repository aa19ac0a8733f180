#pragma once

#include <QString>

class OsInfoObject;

// What the About page shows, each text for its own label.
struct AboutPageTexts {
    QString userName;
    QString appVersion;       // the program's own version
    QString officialVersion;  // the newest version the version service named; empty until it answered
    QString systemText;       // the system's name, architecture and kernel
    QString memoryText;       // "usedMiB / allMiB"
};

AboutPageTexts BuildAboutPageTexts(const OsInfoObject& os, const QString& localVersion, const QString& latestVersion);
