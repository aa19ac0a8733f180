#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The server's icon: server-icon.png in the server folder, a 64 x 64 PNG.
// Whether an icon exists is decided by the presence of that file alone.

inline constexpr char16_t kServerIconFileName[] = u"server-icon.png";
inline constexpr int kServerIconSize = 64;
// A picture file larger than this is not read; no 64 x 64 PNG comes near it.
inline constexpr qint64 kMaxServerIconFileBytes = 4 * 1024 * 1024;

// Texts of the icon tool. Every message is a balloon titled "提示".
inline constexpr char16_t kServerIconDialogFilter[] = u"64x64大小 PNG格式图片|*.png";
inline constexpr char16_t kServerIconAddedText[] = u"已成功添加图片";                        // information
inline constexpr char16_t kServerIconWrongSizeText[] = u"你选择的图片大于或小于 64 x 64";    // warning
inline constexpr char16_t kServerIconNotPngText[] = u"你选择的图片不是 PNG 格式";            // warning
inline constexpr char16_t kServerIconSaveFailedText[] = u"服务器图标保存失败";               // warning
inline constexpr char16_t kServerIconRemovedText[] = u"已成功移除服务器图标";                // information
inline constexpr char16_t kServerIconMissingText[] = u"图标已被手动移除或服务器占用，导致删除失败";  // warning
inline constexpr char16_t kServerIconOnlineText[] = u"请在关闭服务端状态下删除";             // warning
inline constexpr char16_t kServerIconQuestionTitle[] = u"确认操作";
inline constexpr char16_t kServerIconQuestion[] = u"确定删除当前服务器图标?";

QString ServerIconPath(const QString& serverFolder);

// The picture box, the add button's caption and whether the delete button is
// enabled: with an icon "更换" and enabled, without one "添加" and disabled.
struct ServerIconState {
    bool hasIcon = false;
    QByteArray picture;  // the icon file's bytes; empty without an icon
    QString addCaption;
    bool deleteEnabled = false;
};
ServerIconState ServerIconStateFor(bool hasIcon, const QByteArray& picture = {});
// The state of the icon file as it is now.
ServerIconState CurrentServerIconState(const QString& serverFolder);

// A chosen picture: its bytes, read once, and whether they are an icon. error
// is one of the warning texts above when not accepted.
struct ServerIconChoice {
    bool accepted = false;
    QByteArray bytes;
    QString error;
};
ServerIconChoice CheckServerIcon(const QByteArray& bytes);
ServerIconChoice ReadServerIconChoice(const QString& chosenPath);

// Writes the accepted bytes whole as the icon file, replacing an old icon. The
// server folder is not created.
bool SaveServerIcon(const QString& serverFolder, const QByteArray& bytes);

// The balloon text when deleting must be refused: the server is online.
std::optional<QString> RefuseServerIconDeletion(bool serverOnline);

enum class ServerIconRemoval { Removed, Missing, Failed };
ServerIconRemoval RemoveServerIcon(const QString& serverFolder);
// Removed: kServerIconRemovedText (information); otherwise kServerIconMissingText (warning).
QString ServerIconRemovalText(ServerIconRemoval removal);
