#pragma once

#include <QString>

// Parts of file names and paths, with "/" as the separator.

// The extension of the last path element including its dot: the text from the
// last "." that no later space or separator follows ("a.tar.gz" gives ".gz",
// ".bashrc" gives ".bashrc", "file.my doc" and "LICENSE" give the empty text).
// The comparison of an extension is always exact and case-sensitive.
QString GetFileExtension(const QString& name);

// The last element of a path; the empty text when the path ends with "/".
// Without its extension (as GetFileExtension finds it) unless withExtension.
QString GetFileNameFromPath(const QString& path, bool withExtension);

// folder + "/" + relative, or the empty text when relative is empty, absolute
// or leads out of the folder ("..", "a/../.."). Names that come from a list
// go through here before anything is done to them.
QString PathInsideFolder(const QString& folder, const QString& relative);
