/*
 * Keeps the file's bytes in memory and edits one value at a time by byte position. A read finds
 * the value's span in the held bytes, decodes it and turns it into edit-box text without touching
 * the disk, so Load has to come first. A change loads or rereads the file if needed, finds the
 * span, builds the new bytes, saves them and only then adopts them. The state decides whether a
 * change is allowed, and the stamp tells whether the held bytes still match the file.
 */
#include "config/ServerPropertiesDocument.h"

#include "config/PropertyValueText.h"
#include "core/FileSaving.h"
#include "core/ProgramFolder.h"
#include "core/RegularFile.h"
#include "core/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const char kTemplate[] =
    "#Minecraft server properties\r\n"
    "#Wed Jan 01 18:39:35 CST 2020\r\n"
    "spawn-protection=16\r\n"
    "max-tick-time=60000\r\n"
    "query.port=25565\r\n"
    "generator-settings=\r\n"
    "force-gamemode=false\r\n"
    "allow-nether=true\r\n"
    "enforce-whitelist=false\r\n"
    "gamemode=survival\r\n"
    "broadcast-console-to-ops=true\r\n"
    "enable-query=false\r\n"
    "player-idle-timeout=0\r\n"
    "difficulty=easy\r\n"
    "broadcast-rcon-to-ops=true\r\n"
    "spawn-monsters=true\r\n"
    "op-permission-level=4\r\n"
    "pvp=true\r\n"
    "snooper-enabled=false\r\n"
    "level-type=default\r\n"
    "hardcore=false\r\n"
    "enable-command-block=true\r\n"
    "max-players=20\r\n"
    "network-compression-threshold=256\r\n"
    "resource-pack-sha1=\r\n"
    "max-world-size=29999984\r\n"
    "function-permission-level=2\r\n"
    "rcon.port=25575\r\n"
    "server-port=25565\r\n"
    "debug=false\r\n"
    "server-ip=\r\n"
    "spawn-npcs=true\r\n"
    "allow-flight=false\r\n"
    "level-name=world\r\n"
    "view-distance=10\r\n"
    "resource-pack=\r\n"
    "spawn-animals=true\r\n"
    "white-list=false\r\n"
    "rcon.password=\r\n"
    "generate-structures=true\r\n"
    "online-mode=false\r\n"
    "max-build-height=256\r\n"
    "level-seed=\r\n"
    "use-native-transport=true\r\n"
    "prevent-proxy-connections=false\r\n"
    "enable-rcon=false\r\n"
    "motd=Tarnwick Minecraft Server\r\n";

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Where "key=" begins a line at or after `from`; -1 when it does not.
qsizetype findKeyAtLineStart(const QByteArray& text, const QByteArray& pattern, qsizetype from)
{
    // A hit inside a longer key is passed over: in "force-gamemode=false\r\ngamemode=survival" the
    // hit at 6 follows "-", while the one at 22 follows LF and counts.
    for (qsizetype at = text.indexOf(pattern, from); at >= 0; at = text.indexOf(pattern, at + 1)) {
        if (at == 0 || isLineBreak(text[at - 1]))
            return at;
    }
    return -1;
}

// Byte offsets into the text searched, with end one past the value: "pvp=true\r\n" gives 4 and 8.
// An empty value has begin equal to end, unlike a missing key. The offsets hold only until that
// text changes.
struct ValueSpan
{
    qsizetype begin = -1;  // -1: the key is missing
    qsizetype end = -1;
};

ValueSpan findValue(const QByteArray& text, const QString& key, int mode, const QString& marker)
{
    const QByteArray pattern = key.toUtf8() + '=';
    qsizetype at = -1;
    // Without the marker the part before it is empty, so this search starts at byte 9; the second
    // search, from 0, then finds a key standing earlier.
    if (mode == 1)
        at = findKeyAtLineStart(text, pattern, TextBeforeMarker(text, marker.toUtf8()).size() + 9);
    if (at < 0)
        at = findKeyAtLineStart(text, pattern, 0);
    if (at < 0)
        return {};
    ValueSpan span{at + pattern.size(), at + pattern.size()};
    while (span.end < text.size() && !isLineBreak(text[span.end]))
        ++span.end;
    return span;
}

// The value as the server reads it; empty for a missing key.
QString valueAt(const QByteArray& text, const ValueSpan& span)
{
    if (span.begin < 0)
        return {};
    const QByteArray bytes = text.mid(span.begin, span.end - span.begin);
    // The whole text is checked, not just this value, so one file's values are all decoded the
    // same way.
    return PropertyValueFromFile(IsValidUtf8(text) ? QString::fromUtf8(bytes) : TextToWide(bytes, kCodePageGbk));
}

// The document with one line appended, ending as the document's lines end.
QByteArray withLineAppended(const QByteArray& text, const QByteArray& line)
{
    const QByteArray ending = text.contains("\r\n") ? "\r\n"_ba : "\n"_ba;
    QByteArray out = text;
    // An unfinished last line is closed first: "a=1" plus "b=2" gives "a=1\nb=2\n" instead of
    // running together.
    if (!out.isEmpty() && !isLineBreak(out.back()))
        out += ending;
    return out + line + ending;
}

// Writes the file whole through a temporary file; empty on success.
QString saveWhole(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return kServerPropertiesNotSavedMessage + u": "_s + QFileInfo(path).absolutePath();
    const QString reason = SaveWholeFile(path, bytes);
    return reason.isEmpty() ? QString() : kServerPropertiesNotSavedMessage + u": "_s + reason;
}

} // namespace

QByteArray DefaultServerProperties()
{
    // Wraps the template without copying it, which holds because the array has static storage; the
    // 1 taken off is the terminating zero.
    return QByteArray::fromRawData(kTemplate, sizeof kTemplate - 1);
}

QByteArray TextBeforeMarker(const QByteArray& text, const QByteArray& marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QByteArray() : text.left(at);
}

ServerPropertiesDocument::ServerPropertiesDocument(QString path)
    : path_(std::move(path))
{
}

ServerPropertiesDocument::Stamp ServerPropertiesDocument::currentStamp() const
{
    const QFileInfo info(path_);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

// Drops the bytes too, so reads find no key and give empty text. SetPropertyValue does not retry
// from this state; a new Load is needed to leave it.
void ServerPropertiesDocument::becomeUnusable(const QString& reason)
{
    text_.clear();
    stamp_ = {};
    state_ = State::Unusable;
    unusableReason_ = reason;
}

bool ServerPropertiesDocument::readFile()
{
    // Taken before the bytes are read: if another writer changes the file meanwhile, the held
    // stamp is the older one and the next change rereads the file.
    const Stamp stamp = currentStamp();
    QFile file(path_);
    if (stamp.exists && OpenForReading(file) == ReadOpening::Opened) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            text_ = std::move(bytes);
            stamp_ = stamp;
            state_ = State::Usable;
            return true;
        }
    }
    becomeUnusable(kServerPropertiesUnreadableMessage);
    return false;
}

QString ServerPropertiesDocument::Load()
{
    if (!QFileInfo::exists(path_) && !saveWhole(path_, DefaultServerProperties()).isEmpty())
        becomeUnusable(kServerPropertiesNotCreatedMessage);
    else
        readFile();
    return isUsable() ? QString() : unusableReason_;
}

QString ServerPropertiesDocument::ReadPropertyValue(const QString& key, int mode, const QString& marker) const
{
    return TypedFromPropertyValue(valueAt(text_, findValue(text_, key, mode, marker)));
}

QString ServerPropertiesDocument::SetPropertyValue(const QString& key, const QString& value, int mode,
                                                   const QString& marker)
{
    if (state_ == State::NotLoaded)
        Load();
    if (state_ != State::Usable)
        return unusableReason_;
    // Another writer may have rewritten the file since we read it. A file
    // that has gone is made again from the document.
    const Stamp stamp = currentStamp();
    // A missing file skips the reread, which would fail and discard the held bytes needed to write
    // it again.
    if (stamp != stamp_ && stamp.exists && !readFile())
        return unusableReason_;

    const QString newValue = PropertyValueFromTyped(value);
    const QByteArray encoded = PropertyValueToFile(newValue);
    // Searched after the reread, since offsets into the earlier bytes could point elsewhere.
    const ValueSpan span = findValue(text_, key, mode, marker);
    QByteArray changed;
    if (span.begin < 0) {
        changed = withLineAppended(text_, key.toUtf8() + '=' + encoded);
    } else if (stamp.exists && valueAt(text_, span) == newValue) {
        return {};  // the same text: the value keeps its bytes and the file is left alone
    } else {
        changed = text_.left(span.begin) + encoded + text_.mid(span.end);
    }
    const QString error = saveWhole(path_, changed);
    if (!error.isEmpty())
        return error;
    // Adopted only after a successful save; the new stamp keeps the next change from taking this
    // save for another writer's.
    text_ = std::move(changed);
    stamp_ = currentStamp();
    return {};
}

QString ServerPropertiesPath()
{
    return ServerFolder() + u"server.properties"_s;
}

ServerPropertiesDocument& SharedServerProperties()
{
    static std::unique_ptr<ServerPropertiesDocument> document;
    const QString path = ServerPropertiesPath();
    // A path change destroys the old document, so callers should fetch the reference again rather
    // than keep it.
    if (!document || document->path() != path)
        document = std::make_unique<ServerPropertiesDocument>(path);
    return *document;
}
