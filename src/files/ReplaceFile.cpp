/*
 * Wraps SaveWholeFile, whose empty return text is taken as success.
 */
#include "files/ReplaceFile.h"

#include "core/FileSaving.h"

bool ReplaceFileContent(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    return SaveWholeFile(path, write, LinkAtPath::Replace).isEmpty();
}
