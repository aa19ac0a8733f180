// A flood of server output through the real pipe, reader and window: the
// console box and the player list end up as the plain sequential rules say,
// line for line and colour for colour.
#include "support/ConsoleReference.h"
#include "support/ServerRunFixture.h"

#include "gui/Colour.h"
#include "gui/widgets/ListView.h"

#include <QStringEncoder>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Log lines of every kind the rules care about, in the forms servers print
// them: markers, the version, players, colour sequences, GBK text, CR LF ends.
QByteArray floodLine(int i)
{
    // Minutes and seconds both stay within 10 to 59, so they have two digits without padding: i =
    // 125 gives [12:12:35].
    const QByteArray time = QByteArray("[12:") + QByteArray::number(10 + (i / 60) % 50) + ':'
        + QByteArray::number(10 + i % 50) + "] ";
    const QByteArray n = QByteArray::number(i);
    // All 13 lines of a block share one player, so the join of case 4 and the leave of case 7
    // concern the same name. Names repeat after 40 blocks, or 520 lines.
    const QByteArray player = "Player" + QByteArray::number((i / 13) % 40);
    switch (i % 13) {
    case 0:
        return time + "[Server thread/INFO]: <Steve> message number " + n + " with INFORMATION\n";
    case 1:
        return time + "[Server thread/WARN]: Can't keep up! Is the server overloaded? Running " + n + "ms\n";
    case 2:
        return time + "[Server thread/INFO]: <Alex> 你好，世界 第" + n + "行\n";
    case 3: {
        // These bytes are GB18030 while case 2 is UTF-8, so one stream carries both and the
        // encoding cannot be settled once for all lines.
        QStringEncoder gbk("GB18030");
        return time + "[Server thread/INFO]: " + QByteArray(gbk.encode(u"<Alex> 中文 GBK 第"_s)) + n + "\r\n";
    }
    case 4:
        return time + "[Server thread/INFO]: " + player + "[/127.0.0.1:" + n
            + "] logged in with entity id " + n + " at (0.5, 64.0, 0.5)\n";
    case 5:
        // Colour sequences stand before the time, in the middle and at the end, so the line has to
        // lose them wherever they are.
        return "\x1b[33m" + time + "[Server thread/ERROR]: \x1b[1mError: Unable to access jarfile " + n
            + ".jar\x1b[0m\n";
    case 6:
        return time + "[User Authenticator #1/INFO]: UUID of player " + player + " is " + n + "\r\n";
    case 7:
        // Every other player stays; a name in other letter case removes nobody.
        if ((i / 13) % 2 == 1)
            return time + "[Server thread/INFO]: " + player + " has made the advancement [Stone Age]\n";
        // Only even blocks get this far. Blocks 2, 8, 14 and so on write the name in lower case: i
        // = 33 is in block 2 and prints "player2 left the game", which must leave Player2 in the
        // list.
        if ((i / 13) % 6 == 2)
            return time + "[Server thread/INFO]: " + player.toLower() + " left the game\n";
        // The even blocks that remain use both wordings of a departure: block 0 prints "lost
        // connection" for Player0, block 4 "left the game" for Player4.
        return (i / 13) % 3 == 0 ? time + "[Server thread/INFO]: " + player + " lost connection: Disconnected\n"
                                 : time + "[Server thread/INFO]: " + player + " left the game\n";
    case 8:
        // Markers after online change nothing.
        return time + "[Server thread/INFO]: Done (" + n + "s)! You need to agree to the EULA in order to run the "
                      "server. Go to eula.txt for more info.\n";
    case 9:
        return time + "[Server thread/INFO]: Stopping server; Saving players; Saving worlds; Stopping the server\n";
    case 10:
        return "\n";
    case 11:
        return time + "[Server thread/WARN]: **** FAILED TO BIND TO PORT! " + QByteArray(1500, 'x') + "\n";
    default:
        return time + "[Server thread/INFO]: Entity Tracking Range: Pl=48 An=48 Mo=48 Ot=64 SURVIVAL CREATIVE\n";
    }
}

QByteArray floodOutput(int lines)
{
    // The version and the Done line come before the flood, so the server is already online when
    // the markers of cases 8 and 9 arrive.
    QByteArray out = "\x1b[32m[12:00:00] [Server thread/INFO]: Starting minecraft server version 1.20.1\x1b[0m\n"
                     "[12:00:00] [Server thread/INFO]: Default game type: SURVIVAL\n"
                     "[12:00:01] [Server thread/INFO]: Done (1.234s)! For help, type \"help\"\n";
    for (int i = 0; i < lines; ++i)
        out += floodLine(i);
    // The test waits for this text at the end of the last line, so nothing may follow it.
    out += "[12:59:59] [Server thread/INFO]: FLOOD-END\n";
    return out;
}

class ConsoleFloodTest : public ServerRunFixture {};

// The same bytes go two ways: through the child process into the window, and through
// ReferenceConsoleOf(), which gives the expected lines, colours, players and state. The two
// results are then compared.
TEST_F(ConsoleFloodTest, ContentAndColoursEqualTheSequentialRules)
{
    gui::Form& f = launch();
    QTest::mouseClick(f.checkBox(u"选择框_玩家列表"_s), Qt::LeftButton, {}, QPoint(6, 12));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Far more lines than the box keeps, so dropping the oldest ones is tested too.
    const QByteArray output = floodOutput(30'000);
    QFile file(dir.filePath(u"flood.log"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(output), output.size());
    // Closing writes out what is still buffered; the child must find the whole file.
    file.close();

    // The output comes through a pipe from a child that then stays, as a
    // server does, until its input ends.
    ServerRun& run = *Globals()->serverRun;
    ASSERT_TRUE(run.start(u"cat"_s, {file.fileName(), u"-"_s}, dir.path()));
    gui::LogView* box = f.richEdit(u"超级编辑框_回显文本"_s);
    const gui::LogModel& model = *box->logModel();
    // The line count is checked first because an empty model has no last line to read.
    ASSERT_TRUE(waitFor([&] {
        return model.lineCount() > 0 && model.line(model.lineCount() - 1).text.endsWith(u"FLOOD-END"_s);
    }, 60'000)) << model.lineCount();

    const ReferenceConsole reference =
        ReferenceConsoleOf(output, BuildConsoleKeywordStyles(true), Globals()->consoleStyle.colour);
    ASSERT_EQ(model.lineCount(), model.maxLines());
    // Makes sure that lines were really dropped, and keeps the unsigned subtraction below from
    // wrapping round.
    ASSERT_GT(reference.lines.size(), size_t(model.lineCount()));
    const size_t offset = reference.lines.size() - size_t(model.lineCount());
    for (int i = 0; i < model.lineCount(); ++i) {
        const gui::LogModel::Line& line = model.line(i);
        const ReferenceLine& wanted = reference.lines[offset + size_t(i)];
        ASSERT_EQ(line.text, wanted.text) << "line " << i;
        // Runs hold a style number that only this model can resolve, so they are turned into text
        // and colour before the comparison.
        std::vector<ReferencePiece> pieces;
        for (const auto& r : line.runs)
            pieces.push_back({line.text.mid(r.start, r.length), gui::toWinColour(model.style(r.style).colour)});
        ASSERT_EQ(pieces, wanted.pieces) << "line " << i << ": " << line.text.toStdString();
    }

    gui::ListView* list = f.list(u"超级列表框_玩家列表"_s);
    QStringList rows;
    for (int r = 0; r < list->rowCount(); ++r)
        rows << list->cell(r, 0);
    // Two empty lists would be equal as well, so the reference must have players left for the next
    // check to mean anything.
    EXPECT_FALSE(reference.players.isEmpty());
    EXPECT_EQ(rows, reference.players);
    ASSERT_TRUE(reference.online);
    EXPECT_EQ(status(), u"[Online]"_s);
    EXPECT_EQ(f.label(u"透明标签_仪表盘服务端版本"_s)->text(), reference.versionShownOnline);
    // Ties the reference itself to the version in the first line of the output, so that the two
    // sides cannot agree on a wrong value.
    EXPECT_EQ(reference.versionShownOnline, u"1.20.1"_s);
}

} // namespace
