#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// server/server.properties as one in-memory copy that every editor shares.
//
// The document is the file's bytes; nothing is parsed ahead. A key's value is
// found by scanning for "key=" at the start of a line (so "#pvp=x", "PVP=" and
// "require-resource-pack=" are not "pvp=" or "resource-pack="); the value runs
// to the next CR LF, lone LF, lone CR or the end of the file.
//
// A change replaces that one value and saves the file at once; every other
// byte stays as it was. A missing key is appended as a line of its own, ending
// the way the document's lines end (CR LF when it has one, LF otherwise).
//
// Encoding: values are shown as text, read as UTF-8 when the whole file is
// valid UTF-8 and as GB18030 otherwise. The server reads escapes in a value
// (java.util.Properties), so values are read and written in that form: an edit
// box's text stands for what the server reads (see PropertyValueText.h), and a
// new value is written in ASCII with escapes, which every server version reads
// alike. A value whose text does not change keeps its bytes.
//
// Safety: loading writes nothing unless the file is missing (it is then made
// from the built-in template). A file that cannot be read makes the document
// unusable: reads give empty values and every change is refused, so the real
// file is never saved over, until a later load reads it. Before a change the
// file is read again when its size or modification time has moved since it
// was last read or written (the server rewrites it on its first start), so no
// other writer's work is lost. Saving is atomic; a failed save leaves both the
// file and the document as they were.
class ServerPropertiesDocument
{
public:
    explicit ServerPropertiesDocument(QString path);

    const QString& path() const { return path_; }
    // The file's bytes as last read or written (empty before the first load
    // and after a failed one).
    const QByteArray& text() const { return text_; }
    // A load has read the file and no later read has failed.
    bool isUsable() const { return state_ == State::Usable; }

    // Creates the server folder and the file from the template when the file
    // is missing, then reads it. Returns the status-bar text of what failed,
    // empty when the document is usable.
    QString Load();

    // The value of `key` as an edit box shows it (TypedFromPropertyValue);
    // empty when the key is missing. Mode 1 is
    // the marker search: the key is looked for from 9 bytes past the first
    // `marker` on (the game mode: "gamemode" after "force-gamemode"), and in
    // the whole document when it does not stand there. Any other mode looks
    // from the start.
    QString ReadPropertyValue(const QString& key, int mode = 0, const QString& marker = {}) const;

    // Sets the value of `key` (found as ReadPropertyValue finds it, appended
    // when missing) to the value the edit box text `value` stands for
    // (PropertyValueFromTyped) and saves the file. A document never loaded is loaded
    // first. Returns the status-bar text of why nothing was saved (for an
    // unusable document, what its load gave), empty when the file holds the
    // value (also when it held it already).
    [[nodiscard]] QString SetPropertyValue(const QString& key, const QString& value, int mode = 0,
                                           const QString& marker = {});

private:
    enum class State { NotLoaded, Usable, Unusable };
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };

    Stamp currentStamp() const;
    bool readFile();
    void becomeUnusable(const QString& reason);

    QString path_;
    QByteArray text_;
    State state_ = State::NotLoaded;
    QString unusableReason_;  // the status-bar text a refused change gives
    Stamp stamp_;
};

// The part of `text` in front of the first `marker` (case-sensitive); empty
// when the marker does not occur.
QByteArray TextBeforeMarker(const QByteArray& text, const QByteArray& marker);

// The 47 lines written when server.properties is missing, each ending in CR LF.
QByteArray DefaultServerProperties();

// ServerFolder() + "server.properties".
QString ServerPropertiesPath();

// The one document of the program, for the file at ServerPropertiesPath().
// When that path changes (tests point the program folder elsewhere), a fresh,
// not yet loaded document for the new place takes its place.
ServerPropertiesDocument& SharedServerProperties();

// Status-bar texts.
inline const QString kServerPropertiesUnreadableMessage =
    QStringLiteral(u"无法读取 server.properties,配置文件的修改不会保存");
inline const QString kServerPropertiesNotCreatedMessage =
    QStringLiteral(u"无法创建 server.properties,请检查服务端文件夹是否可写");
// A failed save adds the system's reason after ": ".
inline const QString kServerPropertiesNotSavedMessage =
    QStringLiteral(u"无法保存 server.properties,原文件未改动");
