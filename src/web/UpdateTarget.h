#pragma once

#include <QString>

#include <optional>

// Where the self-update puts the new version: beside the running program, as
// "[" + version + "]" + the program's own file name. The running program's
// file is never written.

// Whether the version text can stand in a file name on every system: not
// empty, no path separator, none of the characters Windows forbids in names
// (< > : " / \ | ? *), no control character.
bool IsVersionUsableInFileName(const QString& version);

// The target's full path; nothing when the version is not usable.
std::optional<QString> UpdateTargetPath(const QString& programFolder, const QString& programFileName,
                                        const QString& version);

// The file a download is written to until it has been verified.
QString PartFilePath(const QString& targetPath);
