#pragma once

#include <QString>

// The texts of the update window and of the self-update's message boxes.

// Caption of 透明标签_更新信息 while the version is fetched.
QString UpdateHeadingText(const QString& version);

inline const QString kVerifyingText = QStringLiteral(u"正在验证文件完整...");
inline const QString kVerifiedText = QStringLiteral(u"验证成功! 更新完成,正在启动新版...");

// What 进度条1 and 透明标签_信息 show during the transfer.
struct UpdateProgressView {
    int position = 0;      // 0 to 100
    bool marquee = false;  // the server gave no length: no position, a running bar
    QString text;
};

// total is the length the server announced (0 when it gave none), done the
// bytes written so far. With a length: "正在下载更新..." + the whole percent
// + "% (" + done KB + "KB/" + total KB + "KB)", kilobytes rounded to two
// decimals and written without trailing zeros. Without one: the bytes so far
// in the same form, "正在下载更新...(" + done KB + "KB)", and the marquee.
UpdateProgressView FormatUpdateProgress(qint64 total, qint64 done);

// A message box: the icon is the message box's icon value (0 none, 48
// warning); an empty title is the program's default one.
struct UpdateMessage {
    QString text;
    QString title;
    int icon = 0;

    bool operator==(const UpdateMessage&) const = default;
};

inline constexpr int kMessageIconNone = 0;
inline constexpr int kMessageIconWarning = 48;

// No network could be used at all (no route, the proxy failed).
UpdateMessage InternetErrorMessage();
// The address is missing or untrusted, could not be reached, or did not
// answer with the file.
UpdateMessage OpenAddressFailedMessage();
// The file cannot be created or written.
UpdateMessage FileFailedMessage();
// The transfer broke off or ended short.
UpdateMessage ReadFailedMessage();
// The version data gives no usable MD5 to check the file against.
UpdateMessage InvalidMd5Message();

// The box shown when the file's digest differs from the announced one (OK and
// Cancel, warning icon; OK opens the release page).
UpdateMessage Md5MismatchMessage(const QString& expected, const QString& actual);
