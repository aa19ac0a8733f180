/*
 * Reads, checks, stores and removes the server's icon file. A chosen picture goes through
 * ReadServerIconChoice, which limits its size and checks format and dimensions; only the bytes of
 * an accepted choice are meant for SaveServerIcon, which checks no more than that they are not
 * empty. The display state is worked out from the disk on each call.
 */
#include "files/ServerIcon.h"

#include "core/RegularFile.h"
#include "files/DirectoryEntries.h"
#include "files/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// The bytes of a plain file of at most kMaxServerIconFileBytes, or nothing.
std::optional<QByteArray> readSmallFile(const QString& path)
{
    QFile file(path);
    if (OpenForReading(file) != ReadOpening::Opened || file.size() > kMaxServerIconFileBytes)
        return std::nullopt;
    // One byte more than allowed is requested, so a file that grew after the size check shows up
    // as too large instead of being cut off.
    QByteArray bytes = file.read(kMaxServerIconFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxServerIconFileBytes)
        return std::nullopt;
    return bytes;
}

bool hasIconSize(const QImage& image)
{
    return image.width() == kServerIconSize && image.height() == kServerIconSize;
}

} // namespace

QString ServerIconPath(const QString& serverFolder)
{
    const QString server = serverFolder.endsWith(u'/') ? serverFolder : serverFolder + u'/';
    return server + QString::fromUtf16(kServerIconFileName);
}

ServerIconState ServerIconStateFor(bool hasIcon, const QByteArray& picture)
{
    ServerIconState state;
    state.hasIcon = hasIcon;
    // Without an icon a passed picture is dropped, so the state never shows one that is not there.
    state.picture = hasIcon ? picture : QByteArray();
    state.addCaption = hasIcon ? u"更换"_s : u"添加"_s;
    state.deleteEnabled = hasIcon;
    return state;
}

ServerIconState CurrentServerIconState(const QString& serverFolder)
{
    const QString path = ServerIconPath(serverFolder);
    if (!QFileInfo::exists(path))
        return ServerIconStateFor(false);
    // A file that is too large or unreadable still counts as an icon, with an empty picture, so
    // replacing and deleting stay available.
    return ServerIconStateFor(true, readSmallFile(path).value_or(QByteArray()));
}

ServerIconChoice CheckServerIcon(const QByteArray& bytes)
{
    ServerIconChoice choice;
    choice.bytes = bytes;
    QImage image;
    // Naming the format makes other picture types fail here, even when Qt can read them.
    if (image.loadFromData(bytes, "PNG")) {
        choice.accepted = hasIconSize(image);
        if (!choice.accepted)
            choice.error = QString::fromUtf16(kServerIconWrongSizeText);
        return choice;
    }
    // A picture of the right size in another format is named as such.
    choice.error = hasIconSize(QImage::fromData(bytes)) ? QString::fromUtf16(kServerIconNotPngText)
                                                        : QString::fromUtf16(kServerIconWrongSizeText);
    return choice;
}

ServerIconChoice ReadServerIconChoice(const QString& chosenPath)
{
    const std::optional<QByteArray> bytes = readSmallFile(chosenPath);
    // An unreadable or too large file gets the wrong-size text as well.
    if (!bytes) {
        ServerIconChoice choice;
        choice.error = QString::fromUtf16(kServerIconWrongSizeText);
        return choice;
    }
    return CheckServerIcon(*bytes);
}

bool SaveServerIcon(const QString& serverFolder, const QByteArray& bytes)
{
    // Keeps an empty choice from replacing the present icon with an empty file.
    if (bytes.isEmpty())
        return false;
    return ReplaceFileContent(ServerIconPath(serverFolder),
                              [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

std::optional<QString> RefuseServerIconDeletion(bool serverOnline)
{
    if (serverOnline)
        return QString::fromUtf16(kServerIconOnlineText);
    return std::nullopt;
}

ServerIconRemoval RemoveServerIcon(const QString& serverFolder)
{
    // Whether the server is online is not looked at here; RefuseServerIconDeletion answers that
    // beforehand.
    const QString path = ServerIconPath(serverFolder);
    if (!EntryExists(path))
        return ServerIconRemoval::Missing;
    return QFile::remove(path) ? ServerIconRemoval::Removed : ServerIconRemoval::Failed;
}

QString ServerIconRemovalText(ServerIconRemoval removal)
{
    return QString::fromUtf16(removal == ServerIconRemoval::Removed ? kServerIconRemovedText
                                                                    : kServerIconMissingText);
}
