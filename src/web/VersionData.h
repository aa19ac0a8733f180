#pragma once

#include "web/UpdateInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The version service's reply and what the program makes of it: the update
// record, the update log, the console greeting and the three outcomes.

// The line marker of the log fields, two characters: a backslash and "n". It
// becomes CR LF only where a log is shown.
inline const QString kLogLineMarker = QStringLiteral("\\n");

// Reads the reply (UTF-8 JSON) into a record beside localVersion: the fields
// of "data" and "verify.md5" as texts, then the four logs in the order add,
// fix, improved, other, each a header ("[更新]", "[修复]", "[优化]", "[其他]")
// and its lines, each followed by the marker; a category without lines stays
// empty, header included. A download or release address that is not https (or
// loopback) counts as absent. Nothing when the body is not JSON or
// "data.version" is empty.
std::optional<UpdateInfoRecord> ParseVersionReply(const QByteArray& body, const QString& localVersion);

// The log with every marker turned into CR LF.
QString LogForDisplay(const QString& log);

// The greeting written to the console after a successful check.
QString UpdateGreetingText(const UpdateInfoRecord& info);

// The message box of the update-log button (information icon).
inline const QString kUpdateLogBoxTitle = QStringLiteral(u"更新信息");
QString UpdateLogBoxText(const UpdateInfoRecord& info);

enum class UpdateOutcome {
    NewVersion,  // the service names another version than ours (older ones too)
    UpToDate,    // the same version, byte for byte
    Failed,      // no usable reply
};

// What the dashboard and the notification area show after a check.
struct UpdateDecision {
    UpdateOutcome outcome = UpdateOutcome::Failed;
    QString balloonTitle;
    QString balloonText;
    int balloonKind = 0;                 // 0 none, 3 error
    bool showUpdateLink = false;         // 超级链接框_更新软件
    bool showUpdateLogButton = false;    // 图形按钮_仪表盘_更新日志
    bool showVersionLabel = true;        // 透明标签_仪表盘软件版本
    std::optional<QString> versionLabelCaption;     // a new caption for that label
    std::optional<QString> officialVersionCaption;  // a new caption for 透明标签_关于_官方版本
};

inline const QString kUpdateFailedCaption = QStringLiteral(u"链接Quillorn中枢矩阵失败");

// checked is the record of a successful check, nothing after a failed one;
// userName is the name of the user running the program.
UpdateDecision DecideUpdate(const std::optional<UpdateInfoRecord>& checked, const QString& userName);
