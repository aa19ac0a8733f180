// The console reader takes posted bytes in batches and keeps everything in
// order up to the end of the output.
#include "runtime/ConsoleReader.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TEST(ConsoleReader, EveryLineOnceInOrderAndTheEndLast)
{
    struct Case {
        const char* name;
        int lines;
        qsizetype chunk;    // bytes per post
        QByteArray tail;    // the output's last bytes, without a line end
    };
    const Case cases[] = {
        {"FewSmallReads", 3, 7, {}},
        {"MoreThanOneBatchCanHoldWithAnUnfinishedLine", 60'000, 4096, "prompt> "},
        {"OneHugePost", 60'000, 1 << 30, "[12:00:00] [Server thread/INFO]: ha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray output;
        QStringList expected;
        for (int i = 0; i < c.lines; ++i) {
            const QByteArray line = "[12:00:00] [Server thread/INFO]: <Steve> line " + QByteArray::number(i);
            output += line + "\n";
            expected << QString::fromLatin1(line);
        }
        output += c.tail;
        if (!c.tail.isEmpty())
            expected << QString::fromLatin1(c.tail);

        ConsoleReader reader;
        reader.setKeepReadLines(true);
        reader.reset(7);
        QStringList lines;
        int batches = 0;
        int ended = 0;
        bool lastLineEnded = true;
        qsizetype largest = 0;
        QObject::connect(&reader, &ConsoleReader::batchReady, [&](const ConsoleBatchPtr& batch) {
            ++batches;
            EXPECT_EQ(batch->run, 7u);
            EXPECT_EQ(ended, 0) << "a batch after the end";
            ended += batch->outputEnded ? 1 : 0;
            lines += batch->lines;
            lastLineEnded = batch->lastLineEnded;
            largest = std::max(largest, batch->lines.size());
        });
        for (qsizetype at = 0; at < output.size(); at += c.chunk)
            reader.post(output.mid(at, c.chunk));
        // The end is told right behind the last bytes, as the run does.
        QMetaObject::invokeMethod(&reader, [&reader] { reader.finish(7); }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 20'000));
        QCoreApplication::processEvents();

        EXPECT_EQ(ended, 1);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(lastLineEnded, c.tail.isEmpty());
        // Posts that pile up are taken together, but never more than a batch holds.
        if (c.lines > 10'000) {
            EXPECT_LT(batches, c.lines / 100);
            EXPECT_LT(largest, c.lines);
        }
    }
}

} // namespace
