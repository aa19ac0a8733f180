#include "web/TipsAndSlogans.h"

#include "core/TextEncoding.h"
#include "web/MakerAddresses.h"

#include <QFontMetrics>
#include <QRandomGenerator>

const QString kSlogans = QStringLiteral(
    u"你好中国!\r\n"
    u"Server online!\r\n"
    u"方块在召唤你!\r\n"
    u"Now with 100% more blocks!\r\n"
    u"20 GOTO 10!\r\n"
    u"开服就是这么简单!\r\n"
    u"Dig deeper!\r\n"
    u"今晚不刷怪!\r\n"
    u"Keep it running!\r\n"
    u"红石永不眠!\r\n"
    u"By players, for players!\r\n"
    u"再来一局!\r\n"
    u"Ping: 0 ms!\r\n"
    u"钻石就在下一层!\r\n"
    u"Restart is not the end!\r\n"
    u"村民也要排队!\r\n"
    u"Low lag, high fun!\r\n"
    u"一起建造吧!");

const QList<Tip>& Tips()
{
    const QString docs = QString::fromUtf8(maker::kDocsSite);
    static const QList<Tip> tips = {
        {QStringLiteral(u"Ostrel&Quillorn"), {}, kPointerQuestionArrow, Qt::WhatsThisCursor},
        {QStringLiteral(u"找不到服务端?不妨去本体设置里选择目录里的服务端(.jar)"), {},
         kPointerQuestionArrow, Qt::WhatsThisCursor},
        {QStringLiteral(u"[点击打开] 遇到问题不如先看看官方帮助文档,这会起到作用"), docs,
         kPointerHand, Qt::PointingHandCursor},
        {QStringLiteral(u"开服器只是一个显示软件,请不要把服务端问题扔到开服器上"), {},
         kPointerQuestionArrow, Qt::WhatsThisCursor},
        {QStringLiteral(u"25565是Minecraft服务端的默认端口可以不用输入"), {},
         kPointerQuestionArrow, Qt::WhatsThisCursor},
        {QStringLiteral(u"[支持我们] 开发不易赞助支持Quillorn"), docs + QStringLiteral("/donate"),
         kPointerHand, Qt::PointingHandCursor},
    };
    return tips;
}

const Tip& ChooseTip(QRandomGenerator& random)
{
    const QList<Tip>& tips = Tips();
    return tips.at(random.bounded(static_cast<int>(tips.size())));
}

QStringList SloganLines()
{
    return kSlogans.split(QStringLiteral("\r\n"));
}

QString ChooseSlogan(QRandomGenerator& random)
{
    const QStringList lines = SloganLines();
    return lines.at(random.bounded(static_cast<int>(lines.size())));
}

int TipLineWidth(const QFontMetrics& metrics, const QString& caption)
{
    return metrics.horizontalAdvance(caption) + 3 * static_cast<int>(WideToText(caption, kCodePageGbk).size());
}

int TipLineLeft(int backgroundWidth, int lineWidth)
{
    return (backgroundWidth - lineWidth) / 2;
}
