#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QRandomGenerator;

// The notice line of the dashboard: the maker's notice list, the notices of it
// that are still current, and the one line shown.

struct Notice {
    QString text;
    QString url;  // an http or https link, or empty (any other link is dropped)
};

struct NoticeReply {
    // "textlist[i]" entries whose "exptime" lies after the moment of reading.
    QList<Notice> current;
    // The separate "top" entry when it is current. It is read but, like every
    // notice, shown only through the random pick.
    std::optional<Notice> top;
};

// Reads the notice service's reply (UTF-8 JSON). "exptime" is Unix time in
// seconds, a number or a text holding one; a notice is current while
// nowUnixSeconds is strictly less. A missing, empty or non-numeric "exptime"
// counts as 0. A body that is not JSON gives nothing.
std::optional<NoticeReply> ParseNoticeReply(const QByteArray& body, qint64 nowUnixSeconds);

// The whole seconds of Unix time at dateTime (now when it is not valid), as
// decimal text. With pad, a text shorter than 10 characters is first filled
// with "0" on the left to 10. With tenDigits the answer is the first 10
// characters; otherwise the milliseconds follow as three digits.
QString ToUnixTimestamp(const QDateTime& dateTime = {}, bool tenDigits = false, bool pad = false);

struct NoticeLine {
    QString caption;
    QString link;
};

inline const QString kEmptyNoticeCaption = QStringLiteral(u"这里的广告位空空如也,客官不来看看吗?");
// The maker's page shown with the empty caption.
QString EmptyNoticeLink();

// One of the notices, picked at random; the empty caption and its link when
// there is none.
NoticeLine ChooseNoticeLine(const QList<Notice>& notices, QRandomGenerator& random);

// Left edge of the notice line of the given width, centred in the main window
// and moved 12 pixels left.
int NoticeLineLeft(int windowWidth, int lineWidth);
