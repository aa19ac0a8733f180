/*
 * Turns the bytes of a whole server output into the lines, coloured pieces, player list and online
 * state expected of the console. ReferenceConsoleOf drives it line by line: referenceDecode and
 * referenceStripColours give the bare text, the state and player checks read that text, and only
 * afterwards is it translated and passed to referenceColours.
 */
#pragma once

// The console's rules written plainly, one step after another over the whole
// output, as a reference for the real console: split into lines, decode each,
// remove colour sequences, look for the state markers until online, follow the
// players, translate row by row and colour by collecting and sorting the
// keyword occurrences. Nothing here is shared with the program but its tables.

#include "core/TextEncoding.h"
#include "runtime/ConsoleColouring.h"
#include "runtime/ConsoleTranslation.h"
#include "runtime/PlayerEvents.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <vector>

struct ReferencePiece {
    QString text;
    quint32 colour;
    bool operator==(const ReferencePiece&) const = default;
};

struct ReferenceLine {
    QString text;
    std::vector<ReferencePiece> pieces;   // neighbours of one colour merged, none empty
};

struct ReferenceConsole {
    std::vector<ReferenceLine> lines;
    QStringList players;
    bool online = false;
    // The version known when the online marker came; empty if none was read before it.
    QString versionShownOnline;
};

inline QString referenceDecode(QByteArray bytes)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // UTF-8 is tried first and GB18030 takes what fails it: the bytes C4 E3 are not valid UTF-8,
    // since E3 cannot follow C4, and become 你.
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    QStringDecoder gb18030("GB18030");
    return gb18030.decode(bytes);
}

inline QString referenceStripColours(QString line)
{
    // All after the escape character is optional, so a bare one or a sequence cut off at the
    // line's end goes too: ESC[31mHi gives Hi, and ESC[3 gives nothing.
    static const QRegularExpression sequence(QString::fromUtf16(uR"(\x{1b}(\[[\x{30}-\x{3f}]*[\x{20}-\x{2f}]*[\x{40}-\x{7e}]?)?)"));
    return line.remove(sequence);
}

inline std::vector<ReferencePiece> referenceColours(const QString& text, const ConsoleKeywordTable& table,
                                                    quint32 defaultColour)
{
    struct Occurrence {
        qsizetype at;
        qsizetype row;
    };
    std::vector<Occurrence> found;
    // Each search resumes behind the last hit, so aa is found once in aaa. A keyword must not be
    // empty, or the search would stay in place.
    for (qsizetype row = 0; row < table.size(); ++row)
        for (qsizetype at = text.indexOf(table[row].keyword); at >= 0;
             at = text.indexOf(table[row].keyword, at + table[row].keyword.size()))
            found.push_back({at, row});
    std::stable_sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) { return a.at < b.at; });
    std::vector<ReferencePiece> pieces;
    const auto add = [&](const QString& piece, quint32 colour) {
        if (piece.isEmpty())
            return;
        if (!pieces.empty() && pieces.back().colour == colour)
            pieces.back().text += piece;
        else
            pieces.push_back({piece, colour});
    };
    qsizetype at = 0;
    // With INFO as the only keyword, "a INFO b" gives "a " in the default colour, INFO in its own
    // and " b" in the default again.
    for (const Occurrence& o : found) {
        add(text.mid(at, o.at - at), defaultColour);
        add(table[o.row].keyword, table[o.row].style.colour);
        at = o.at + table[o.row].keyword.size();
    }
    add(text.mid(at), defaultColour);
    return pieces;
}

inline ReferenceConsole ReferenceConsoleOf(const QByteArray& output, const ConsoleKeywordTable& table,
                                           quint32 defaultColour)
{
    static const QRegularExpression logIn(QString::fromUtf16(kLogInPattern), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression leave(QString::fromUtf16(kLeavePattern), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lost(QString::fromUtf16(kLostConnectionPattern),
                                         QRegularExpression::CaseInsensitiveOption);
    ReferenceConsole console;
    QString version;
    QList<QByteArray> raw = output.split('\n');
    // split gives at least one element, so last() is valid. Empty output yields no lines, "a\n"
    // yields one, and "a\n\n" yields a and an empty line.
    if (raw.last().isEmpty())
        raw.removeLast();
    for (const QByteArray& bytes : raw) {
        const QString line = referenceStripColours(referenceDecode(bytes));
        if (!console.online) {
            if (line.contains(QStringLiteral("Done ("))) {
                console.online = true;
                console.versionShownOnline = version;
            } else {
                const QString marker = QStringLiteral(u" 启动Minecraft服务器版本:");
                const QString first = QString(line).replace(QStringLiteral(" Starting minecraft server version "), marker);
                if (const qsizetype m = first.indexOf(marker); m >= 0) {
                    // Cut to eight characters first, then trimmed of plain and ideographic spaces:
                    // 1.20.1 stays whole, while 1.21.11-rc1 becomes 1.21.11-.
                    QString v = first.mid(m + marker.size(), 8);
                    while (v.startsWith(u' ') || v.startsWith(u'\u3000'))
                        v.remove(0, 1);
                    while (v.endsWith(u' ') || v.endsWith(u'\u3000'))
                        v.chop(1);
                    version = v;
                }
            }
        }
        if (const auto m = logIn.match(line); m.hasMatch())
            console.players.append(m.captured(1));
        // removeOne takes out the first equal entry, so a name that joined twice stays once; an
        // unknown name changes nothing.
        for (const QRegularExpression* gone : {&leave, &lost})
            if (const auto m = gone->match(line); m.hasMatch())
                console.players.removeOne(m.captured(1));
        QString shown = line;
        // Each row works on the result of the rows before it, so the table's order matters.
        for (const TranslationRow& row : ConsoleTranslations())
            shown.replace(row.english.toString(), row.chinese.toString());
        console.lines.push_back({shown, referenceColours(shown, table, defaultColour)});
    }
    return console;
}
