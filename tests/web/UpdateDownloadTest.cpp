/*
 * Runs UpdateDownload against a local HTTP server and checks both its signals and what it leaves
 * on disk. A run goes from start() through progress signals to either transferComplete or failed,
 * and a completed transfer still needs verifyAndInstall() before the part file takes the target's
 * name. The fixture owns the download, the spies on it and a temporary program folder. Since a
 * download object can be started once, tests that need several runs build a new one each time.
 */
#include "web/UpdateDownload.h"

#include "support/FifoWatchdog.h"
#include "web/Digest.h"
#include "web/UpdateTarget.h"
#include "web/support/WebServiceFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using Shape = LocalHttpServer::Shape;
using State = UpdateDownload::State;

namespace {

const QString kProgram = u"launcher"_s;
const QString kVersion = u"1.1.3.1000"_s;
const QByteArray kPath = "/download/velmoor";

// The script is 27 bytes long and is padded with 25573 '#' characters to exactly 25600, which the
// progress checks rely on. The padding is a shell comment, so the content remains a valid script.
QByteArray NewProgram()
{
    QByteArray bytes = "#!/bin/sh\necho new version\n";
    bytes += QByteArray(25600 - bytes.size(), '#');
    return bytes;
}

// Holds one download at a time together with everything recorded about it. Tests judge a run by
// the signal spies, the collected failure messages and the listing of the program folder.
class UpdateDownloadTest : public WebServiceFixture {
protected:
    void SetUp() override
    {
        WebServiceFixture::SetUp();
        ASSERT_TRUE(root.isValid());
        // The program folder sits one level below the temporary root, so that a test can also look
        // for files that ended up outside it.
        ASSERT_TRUE(QDir(root.path()).mkdir(u"program"_s));
        folder = root.filePath(u"program"_s);
        target = QDir(folder).filePath(u'[' + kVersion + u']' + kProgram);
        makeDownload();
    }

    // Replaces the download and all its recorders together. The spies are bound to one object, so
    // keeping the old ones would leave the new download unobserved, and messages from an earlier
    // run would be counted again.
    void makeDownload()
    {
        download = std::make_unique<UpdateDownload>(client);
        progress = std::make_unique<QSignalSpy>(download.get(), &UpdateDownload::progress);
        complete = std::make_unique<QSignalSpy>(download.get(), &UpdateDownload::transferComplete);
        messages.clear();
        QObject::connect(download.get(), &UpdateDownload::failed,
                         [this](const UpdateMessage& message) { messages << message; });
    }

    // Describes a valid update whose digest fits the body most tests serve. Passing other bytes
    // gives a record with the digest of those bytes instead.
    UpdateInfoRecord info(const QByteArray& md5Of = NewProgram()) const
    {
        UpdateInfoRecord record;
        record.LocalVersion = u"1.1.2.1004"_s;
        record.LatestVersion = kVersion;
        record.DownloadUrl = server.url(kPath).toString();
        record.Md5 = Md5Text(md5Of);
        return record;
    }

    // Starts the download and waits until its transfer has ended either way.
    bool run(const UpdateInfoRecord& record)
    {
        // A refused record still starts and then reports through failed, so false here stands for
        // a start that was not accepted at all.
        if (!download->start(record, folder, kProgram))
            return false;
        // Counting both outcomes lets the wait end on success and on failure, even if the message
        // was already delivered inside start().
        return waitFor([&] { return complete->size() + messages.size() > 0; });
    }

    QStringList filesBesideTheProgram() const
    {
        // Hidden and System widen the listing to dot files and to special files such as FIFOs,
        // which QDir otherwise leaves out. Without them a leftover of that sort would go
        // unnoticed.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    // Members are destroyed from the bottom up: the spies go before the download they watch, and
    // the download goes before the temporary directory that holds its file.
    QTemporaryDir root;
    QString folder;
    QString target;
    std::unique_ptr<UpdateDownload> download;
    std::unique_ptr<QSignalSpy> progress;
    std::unique_ptr<QSignalSpy> complete;
    QList<UpdateMessage> messages;
};

} // namespace

TEST_F(UpdateDownloadTest, AVerifiedFileBecomesTheExecutableTarget)
{
    server.setReply(kPath, {200, NewProgram(), Shape::Normal, "application/octet-stream"});
    ASSERT_TRUE(run(info()));
    ASSERT_EQ(complete->size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(download->state(), State::Downloaded);
    // Asking for identity keeps the body unencoded, so that the byte counts and the digest refer
    // to the file itself.
    EXPECT_EQ(server.lastHeader(kPath, "Accept-Encoding"), "identity");
    // Not yet the target while unverified.
    EXPECT_EQ(filesBesideTheProgram(), QStringList{u"[1.1.3.1000]launcher.part"_s});

    // The first two arguments are the total and the bytes received so far, and the last signal
    // must show both at 25600.
    ASSERT_GE(progress->size(), 1);
    const QList<QVariant> last = progress->last();
    EXPECT_EQ(last.at(0).toLongLong(), 25600);
    EXPECT_EQ(last.at(1).toLongLong(), 25600);
    EXPECT_GT(last.at(2).toLongLong(), 0);
    EXPECT_EQ(last.at(3).toLongLong(), 25600);

    // Installing is a separate step after the transfer. It checks the digest, and on success the
    // part file is gone and the target exists, executable for its owner.
    EXPECT_EQ(download->verifyAndInstall(), State::Installed);
    EXPECT_EQ(download->targetPath(), target);
    EXPECT_EQ(filesBesideTheProgram(), QStringList{u"[1.1.3.1000]launcher"_s});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), NewProgram());
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    EXPECT_TRUE(file.permissions() & QFileDevice::ExeOwner);
}

TEST_F(UpdateDownloadTest, AnOlderFileOfTheSameNameIsReplacedAndAnyCaseOfTheDigestMatches)
{
    // An existing target must not block the installation, and its shorter content must be gone
    // completely afterwards.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old version");
    old.close();

    server.setReply(kPath, {200, NewProgram(), Shape::Normal, "application/octet-stream"});
    UpdateInfoRecord record = info();
    // Digests are hexadecimal text, so a service that writes them in capitals has to match as
    // well.
    record.Md5 = record.Md5.toUpper();
    ASSERT_TRUE(run(record));
    EXPECT_EQ(download->verifyAndInstall(), State::Installed);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), NewProgram());
}

TEST_F(UpdateDownloadTest, WithoutALengthTheBytesAreCountedAndTheFileStillVerified)
{
    server.setReply(kPath, {200, NewProgram(), Shape::NoLength, "application/octet-stream"});
    ASSERT_TRUE(run(info()));
    ASSERT_EQ(complete->size(), 1);
    ASSERT_GE(progress->size(), 1);
    // An unknown total is reported as 0 in each signal, and FormatUpdateProgress turns that 0 into
    // a running bar. The second argument still counts up to the real size.
    for (const QList<QVariant>& call : *progress)
        EXPECT_EQ(call.at(0).toLongLong(), 0);
    EXPECT_EQ(progress->last().at(1).toLongLong(), 25600);
    EXPECT_TRUE(FormatUpdateProgress(0, 25600).marquee);
    EXPECT_EQ(download->verifyAndInstall(), State::Installed);
    EXPECT_TRUE(QFileInfo(target).isExecutable());
}

TEST_F(UpdateDownloadTest, EveryFailureLeavesNothingBesideTheProgram)
{
    const QByteArray content = NewProgram();
    // One row is a server reply plus a change to an otherwise valid record, so a row fails for the
    // one reason it names. Rows without a message end their transfer normally and are caught by
    // the digest check.
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        std::function<void(UpdateInfoRecord&)> change;
        bool requested;  // whether the server is asked at all
        std::optional<UpdateMessage> message;  // nothing: the transfer ends, the check fails
    };
    const auto keep = [](UpdateInfoRecord&) {};
    // The mismatch row serves 25601 bytes with a matching length, so nothing but the digest can
    // reveal it. The digest rows break the required 32 hex digits in turn: none, 31, and 32 with a
    // 'g' among them. Bad digests, addresses and versions must be refused before the server is
    // asked.
    const Case cases[] = {
        {"digest mismatch", {200, content + "x"}, keep, true, std::nullopt},
        {"truncated transfer", {200, content, Shape::Truncated}, keep, true, ReadFailedMessage()},
        {"stalled past the time-out", {200, content, Shape::Stalled}, keep, true, ReadFailedMessage()},
        {"not found", {404, content}, keep, true, OpenAddressFailedMessage()},
        {"server error", {500, content}, keep, true, OpenAddressFailedMessage()},
        {"compressed despite identity", {200, content, Shape::Deflated}, keep, true, OpenAddressFailedMessage()},
        {"empty digest", {200, content}, [](UpdateInfoRecord& r) { r.Md5.clear(); }, false, InvalidMd5Message()},
        {"short digest", {200, content}, [](UpdateInfoRecord& r) { r.Md5.chop(1); }, false, InvalidMd5Message()},
        {"digest not hex", {200, content}, [](UpdateInfoRecord& r) { r.Md5[0] = u'g'; }, false, InvalidMd5Message()},
        {"http address", {200, content},
         [](UpdateInfoRecord& r) { r.DownloadUrl = u"http://dl.quillorn.example/velmoor"_s; }, false,
         OpenAddressFailedMessage()},
        {"no address", {200, content}, [](UpdateInfoRecord& r) { r.DownloadUrl.clear(); }, false,
         OpenAddressFailedMessage()},
        {"version climbing out", {200, content}, [](UpdateInfoRecord& r) { r.LatestVersion = u"../1.1.3"_s; },
         false, FileFailedMessage()},
        {"version with a control character", {200, content},
         [](UpdateInfoRecord& r) { r.LatestVersion = u"1.1\n3"_s; }, false, FileFailedMessage()},
        {"no version", {200, content}, [](UpdateInfoRecord& r) { r.LatestVersion.clear(); }, false,
         FileFailedMessage()},
    };
    // The stalled reply keeps its connection open, so the client's time-out has to end that row.
    client.setTimeout(300);
    // The server's count runs on across the rows. It reaches 6 after the six rows that send a
    // request and must stay there for the other eight.
    int requests = 0;
    for (const Case& c : cases) {
        makeDownload();
        LocalHttpServer::Reply reply = c.reply;
        reply.contentType = "application/octet-stream";
        server.setReply(kPath, reply);
        UpdateInfoRecord record = info();
        c.change(record);
        ASSERT_TRUE(run(record)) << c.name;
        if (c.message) {
            ASSERT_EQ(messages.size(), 1) << c.name;
            EXPECT_EQ(messages[0], *c.message) << c.name;
            EXPECT_EQ(download->failureMessage(), *c.message) << c.name;
            EXPECT_EQ(download->state(), State::Failed) << c.name;
            // Failure and completion exclude each other: a failed run must not also announce a
            // complete transfer.
            EXPECT_EQ(complete->size(), 0) << c.name;
        } else {
            ASSERT_EQ(complete->size(), 1) << c.name;
            // A mismatch is a state of its own with no failed signal. Both digests stay readable
            // afterwards, the actual one taken from the received bytes.
            EXPECT_EQ(download->verifyAndInstall(), State::Mismatched) << c.name;
            EXPECT_EQ(download->actualMd5(), Md5Text(content + "x")) << c.name;
            EXPECT_EQ(download->expectedMd5(), Md5Text(content)) << c.name;
        }
        if (c.requested)
            ++requests;
        EXPECT_EQ(server.requestCount(kPath), requests) << c.name;
        EXPECT_EQ(filesBesideTheProgram(), QStringList()) << c.name;
        // Looks one level up as well, so a file written beside the program folder would be
        // noticed.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"program"_s})
            << c.name;
    }
}

// A FIFO at the download's names is never opened (the window would wait for
// a reader) nor replaced: the download fails as for a file it cannot write.
TEST_F(UpdateDownloadTest, AFifoAtTheDownloadsNamesIsLeftAlone)
{
    server.setReply(kPath, {200, NewProgram()});
    // Both names matter: the part file is written during the transfer, and the target would be
    // replaced at the end.
    for (const QString& fifo : {PartFilePath(target), target}) {
        SCOPED_TRACE(fifo.toStdString());
        makeDownload();
        ASSERT_TRUE(MakeFifo(fifo));
        bool ran = false;
        // Opening a FIFO for writing normally blocks until a reader appears, so the run has to be
        // seen returning, not just failing.
        EXPECT_TRUE(ReturnsPromptly({fifo}, [&] { ran = run(info()); }));
        ASSERT_TRUE(ran);
        EXPECT_EQ(messages, QList<UpdateMessage>{FileFailedMessage()});
        // The FIFO is found before the request is sent, even when it sits at the final name.
        EXPECT_EQ(server.requestCount(kPath), 0);
        EXPECT_TRUE(IsFifo(fifo));
        EXPECT_EQ(filesBesideTheProgram(), QStringList{QFileInfo(fifo).fileName()});
        // The next round expects its own FIFO to be the sole entry in the folder.
        ASSERT_TRUE(QFile::remove(fifo));
    }
}

TEST_F(UpdateDownloadTest, ACancelStopsTheTransferAndRemovesThePartFile)
{
    server.setReply(kPath, {200, NewProgram(), Shape::Stalled, "application/octet-stream"});
    ASSERT_TRUE(download->start(info(), folder, kProgram));
    // The stalled reply delivers half the body and then nothing, so after the first progress
    // signal the transfer is surely unfinished and its part file exists.
    ASSERT_TRUE(waitForSignal(*progress));
    EXPECT_EQ(filesBesideTheProgram(), QStringList{u"[1.1.3.1000]launcher.part"_s});

    download->cancel();
    EXPECT_EQ(download->state(), State::Cancelled);
    EXPECT_EQ(filesBesideTheProgram(), QStringList());
    EXPECT_FALSE(client.isBusy(RequestKind::Download));
    // Verifying after a cancel must not revive the download: the state stays Cancelled and nothing
    // is installed.
    EXPECT_EQ(download->verifyAndInstall(), State::Cancelled);
    // Lets events that are still queued arrive, so that a late failed or transferComplete would
    // show up in the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(complete->size(), 0);
    EXPECT_EQ(filesBesideTheProgram(), QStringList());
}

TEST_F(UpdateDownloadTest, ACancelAfterTheTransferRemovesTheUnverifiedFile)
{
    server.setReply(kPath, {200, NewProgram(), Shape::Normal, "application/octet-stream"});
    ASSERT_TRUE(run(info()));
    ASSERT_EQ(complete->size(), 1);
    // The finished part file has not been verified at this point, so cancelling has to remove it
    // just as it does during a transfer.
    download->cancel();
    EXPECT_EQ(download->state(), State::Cancelled);
    EXPECT_EQ(filesBesideTheProgram(), QStringList());
}

TEST_F(UpdateDownloadTest, OneDownloadPerObjectAndNoneLeftWhenItIsDestroyed)
{
    server.setReply(kPath, {200, NewProgram(), Shape::Stalled, "application/octet-stream"});
    ASSERT_TRUE(download->start(info(), folder, kProgram));
    // The second start is refused while the first one runs, and the request count at the end
    // confirms that it sent nothing.
    EXPECT_FALSE(download->start(info(), folder, kProgram));
    ASSERT_TRUE(waitForSignal(*progress));
    progress.reset();
    complete.reset();
    // Destruction without a cancel must stop the request and remove the part file by itself.
    download.reset();
    EXPECT_FALSE(client.isBusy(RequestKind::Download));
    EXPECT_EQ(filesBesideTheProgram(), QStringList());
    EXPECT_EQ(server.requestCount(kPath), 1);
}
