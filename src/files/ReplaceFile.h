#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file whole: write fills a temporary file beside path, which then
// takes path's place in one rename, so path holds either its old content or
// all of the new. A link at path is replaced by the file, never written
// through. False, leaving the old file, when write or the rename fails.
bool ReplaceFileContent(const QString& path, const std::function<bool(QIODevice&)>& write);
