#include "desktop/TrayTexts.h"

#include "core/TextEncoding.h"

using namespace Qt::StringLiterals;

QString CutToGbBytes(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    if (WideToText(text, kCodePageGbk).size() <= maxBytes)
        return text;
    QString out;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int size = int(WideToText(ch, kCodePageGbk).size());
        if (used + size > maxBytes)
            break;
        out += ch;
        used += size;
        i += len;
    }
    return out;
}

QString TrayTipForDesktop(const QString& tip)
{
    return CutToGbBytes(tip, kTrayTipBytes);
}

QString BalloonTitleForDesktop(const QString& title)
{
    return CutToGbBytes(title, kBalloonTitleBytes);
}

QString BalloonTextForDesktop(const QString& text)
{
    return CutToGbBytes(text, kBalloonTextBytes);
}

int BalloonTimeoutMs(int requestedMs)
{
    return requestedMs > 0 ? requestedMs : kDefaultBalloonMs;
}

QString BalloonStatusText(const QString& title, const QString& text)
{
    QString line = title.isEmpty() || text.isEmpty() ? title + text : title + u"："_s + text;
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

QString TrayTipText()
{
    return u"Quillorn我的世界Velmoor\r\n左键单击显示软件\r\n右键单击打开菜单"_s;
}
