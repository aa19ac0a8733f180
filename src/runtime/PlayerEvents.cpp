#include "runtime/PlayerEvents.h"

#include <QLatin1StringView>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LinePattern {
    QRegularExpression regex;
    // Text every match holds (ignoring case), searched first so that
    // the expression runs only on lines that may match.
    QLatin1StringView required;
    PlayerEventKind kind;
};

struct Patterns {
    LinePattern lines[3];
};

const Patterns& patterns()
{
    // One set per thread: the reader parses on a thread of its own.
    static thread_local const Patterns set = [] {
        const auto options =
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;
        Patterns p{{
            {QRegularExpression(QString::fromUtf16(kLogInPattern), options),
             QLatin1StringView(" logged in with entity id "), PlayerEventKind::Join},
            {QRegularExpression(QString::fromUtf16(kLeavePattern), options),
             QLatin1StringView(" left the game"), PlayerEventKind::Leave},
            {QRegularExpression(QString::fromUtf16(kLostConnectionPattern), options),
             QLatin1StringView(" lost connection"), PlayerEventKind::Leave},
        }};
        for (LinePattern& line : p.lines) {
            Q_ASSERT(line.required.startsWith(QLatin1StringView(" l")));
            line.regex.optimize();
        }
        return p;
    }();
    return set;
}

// A character as case-ignoring matching sees it, for the letters of the
// patterns' fixed words: ASCII upper case, and the two characters beyond
// ASCII that match ASCII letters when case is ignored (the Kelvin sign for k,
// the long s for s).
char16_t foldedLower(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    if (c == u'\u212A')
        return u'k';
    if (c == u'\u017F')
        return u's';
    return c;
}

// Whether `needle` (lower case) stands at `at` in the line, ignoring case.
bool holdsAt(QStringView line, qsizetype at, QLatin1StringView needle)
{
    if (needle.size() > line.size() - at)
        return false;
    for (qsizetype j = 0; j < needle.size(); ++j)
        if (foldedLower(line[at + j].unicode()) != char16_t(needle[j].unicode()))
            return false;
    return true;
}

void parseLine(QStringView line, QList<PlayerEvent>& events)
{
    // Every pattern needs "]: ", which has no case, and one of the patterns'
    // fixed words, each of which starts with a space and an "l": one pass
    // over the line finds both.
    const auto& lines = patterns().lines;
    bool found[std::size(lines)] = {};
    bool anyFound = false;
    bool bracketColon = false;
    const char16_t* data = line.utf16();
    const qsizetype size = line.size();
    for (qsizetype at = 0; at + 1 < size; ++at) {
        if (data[at] != u' ')
            continue;
        if (at >= 2 && data[at - 1] == u':' && data[at - 2] == u']')
            bracketColon = true;
        if (foldedLower(data[at + 1]) != u'l')
            continue;
        for (size_t p = 0; p < std::size(lines); ++p) {
            if (!found[p] && holdsAt(line, at, lines[p].required)) {
                found[p] = true;
                anyFound = true;
            }
        }
    }
    if (!anyFound || !bracketColon)
        return;
    for (size_t p = 0; p < std::size(lines); ++p) {
        if (!found[p])
            continue;
        const QRegularExpressionMatch match = lines[p].regex.match(line);
        if (match.hasMatch())
            events.append(PlayerEvent{lines[p].kind, match.captured(1)});
    }
}

} // namespace

QList<PlayerEvent> ParsePlayerEvents(const QString& text)
{
    QList<PlayerEvent> events;
    const QStringView view(text);
    qsizetype lineStart = 0;
    while (lineStart < view.size()) {
        qsizetype lineEnd = view.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = view.size();
        parseLine(view.sliced(lineStart, lineEnd - lineStart), events);
        lineStart = lineEnd + 1;
    }
    return events;
}

const QList<PlayerMenuCommand>& PlayerMenuCommands()
{
    static const QList<PlayerMenuCommand> commands{
        {u"生存模式"_s, u"gamemode survival "_s},
        {u"创造模式"_s, u"gamemode creative "_s},
        {u"冒险模式"_s, u"gamemode adventure "_s},
        {u"观察者模式"_s, u"gamemode spectator "_s},
        {u"设置OP"_s, u"op "_s, true},
        {u"取消OP"_s, u"deop "_s},
        {u"踢出玩家"_s, u"kick "_s, true},
        {u"封禁玩家ID"_s, u"ban "_s},
        {u"封禁玩家IP"_s, u"ban-ip "_s},
    };
    return commands;
}
