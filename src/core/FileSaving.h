#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// What a link at the path of a file being saved does.
enum class LinkAtPath {
    WriteThrough,  // the file the link points to is replaced
    Replace,       // the link itself is replaced by the file
};

// The one way the program saves a file: written whole to a temporary file
// beside it, which then takes its place in one rename, so the path holds
// either its old content or all of the new, whatever happens meanwhile.
// Returns the empty text when the file was saved, and otherwise why not (the
// old file then stays as it was).
QString SaveWholeFile(const QString& path, const QByteArray& bytes, LinkAtPath links = LinkAtPath::WriteThrough);
// The same with the content written by `write`, which returns false to give
// the save up.
QString SaveWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                      LinkAtPath links = LinkAtPath::WriteThrough);
