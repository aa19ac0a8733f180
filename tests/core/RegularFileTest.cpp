// Only regular files are read or replaced: what a path holds, opening it for
// reading, and every reader and writer of the program's files meeting a FIFO
// where its file belongs. Each returns at once and tells the user what it
// tells for a folder in that place.
#include "core/RegularFile.h"

#include "config/ServerPropertiesDocument.h"
#include "core/FileSaving.h"
#include "core/IniFile.h"
#include "core/ProgramFolder.h"
#include "files/ModuleChanges.h"
#include "files/ModuleList.h"
#include "files/ServerIcon.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/QtPrinters.h"
#include "runtime/StartScripts.h"
#include "runtime/TaskStore.h"
#include "support/EncodedPicture.h"
#include "support/FileBytes.h"
#include "support/FifoWatchdog.h"
#include "web/Digest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What a test can put at a path. The links to a FIFO, to a file and to nothing also need a second
// path for their target.
enum class Made { Nothing, File, Folder, Fifo, LinkToFifo, LinkToFile, LinkToNothing, LinkToDevice, Socket };

// The file of a local socket bound at the path (and closed again).
bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Zeroed, because the copy below brings no terminating NUL with it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path field has a fixed size. A name of exactly that size is refused too, as it would
    // leave no room for the NUL.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is the bind that creates the entry in the folder; it is not tried when there is no
    // descriptor.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing does not remove the bound file, so the socket stays at the path for the test to
    // meet.
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Puts the thing at `path`; false when it could not be made.
bool make(Made what, const QString& path, const QString& beside)
{
    switch (what) {
    case Made::Nothing: return true;
    case Made::File: return writeFileBytes(path, "content");
    case Made::Folder: return QDir().mkdir(path);
    case Made::Fifo: return MakeFifo(path);
    case Made::LinkToFifo: return MakeFifo(beside) && QFile::link(beside, path);
    case Made::LinkToFile: return writeFileBytes(beside, "content") && QFile::link(beside, path);
    // Nothing is created at the target, so the link dangles.
    case Made::LinkToNothing: return QFile::link(beside, path);
    case Made::LinkToDevice: return QFile::link(u"/dev/null"_s, path);
    case Made::Socket: return makeSocket(path);
    }
    // Reached only by a value outside the enum, as each case above returns.
    return false;
}

TEST(RegularFile, OnlyARegularFileIsOpenedForReading)
{
    struct Case {
        const char* name;
        Made what;
        PathEntry entry;
        ReadOpening opening;
    };
    // Links are judged by what they lead to: one to a file opens like a file, and a dangling one
    // counts as missing, not as something that is no file.
    const Case cases[] = {
        {"nothing", Made::Nothing, PathEntry::Missing, ReadOpening::Missing},
        {"file", Made::File, PathEntry::RegularFile, ReadOpening::Opened},
        {"link to a file", Made::LinkToFile, PathEntry::RegularFile, ReadOpening::Opened},
        {"folder", Made::Folder, PathEntry::Folder, ReadOpening::NotAFile},
        {"FIFO", Made::Fifo, PathEntry::Special, ReadOpening::NotAFile},
        {"link to a FIFO", Made::LinkToFifo, PathEntry::Special, ReadOpening::NotAFile},
        {"link to nothing", Made::LinkToNothing, PathEntry::Missing, ReadOpening::Missing},
        {"link to a device", Made::LinkToDevice, PathEntry::Special, ReadOpening::NotAFile},
        {"socket", Made::Socket, PathEntry::Special, ReadOpening::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"server.properties"_s);
        const QString beside = dir.filePath(u"beside"_s);
        ASSERT_TRUE(make(c.what, path, beside));
        EXPECT_EQ(EntryAt(path), c.entry);
        QFile file(path);
        // No case expects Failed, so a call that never set the result would be noticed.
        ReadOpening opening = ReadOpening::Failed;
        // A plain blocking open of a FIFO for reading waits until someone opens it for writing.
        // Both paths are passed because in the link case the FIFO stands at the second one.
        EXPECT_TRUE(ReturnsPromptly({path, beside}, [&] { opening = OpenForReading(file); }));
        EXPECT_EQ(opening, c.opening);
        EXPECT_EQ(file.isOpen(), c.opening == ReadOpening::Opened);
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), "content"_ba);
        }
    }
}

TEST(RegularFile, AFileThatMayNotBeReadFailsToOpen)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"config.ini"_s);
    ASSERT_TRUE(writeFileBytes(path, "x"));
    // With only the owner's write permission the file is there and regular, yet cannot be opened.
    // That must come out as Failed, apart from Missing and NotAFile.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile file(path);
    EXPECT_EQ(OpenForReading(file), ReadOpening::Failed);
}

// A save never puts its file in the place of a FIFO or socket (nor of a
// device; no test writes towards a real one), also not the one a link points
// to; a link that is itself replaced leaves its FIFO alone.
TEST(RegularFile, ASaveNeverReplacesAFifoOrDevice)
{
    struct Case {
        const char* name;
        Made what;
        // Decides the two link cases: WriteThrough aims at the FIFO behind the link and is
        // refused, Replace puts the file where the link itself stands and succeeds.
        LinkAtPath links;
        bool saved;
    };
    const Case cases[] = {
        {"FIFO", Made::Fifo, LinkAtPath::WriteThrough, false},
        {"FIFO, links replaced", Made::Fifo, LinkAtPath::Replace, false},
        {"link to a FIFO", Made::LinkToFifo, LinkAtPath::WriteThrough, false},
        {"link to a FIFO, replaced", Made::LinkToFifo, LinkAtPath::Replace, true},
        {"socket", Made::Socket, LinkAtPath::WriteThrough, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"eula.txt"_s);
        const QString beside = dir.filePath(u"beside"_s);
        ASSERT_TRUE(make(c.what, path, beside));
        QString why;
        // The answer is the reason for a failure, and empty text means that the file was saved.
        EXPECT_TRUE(ReturnsPromptly({path, beside}, [&] { why = SaveWholeFile(path, "eula=true", c.links); }));
        EXPECT_EQ(why, c.saved ? QString() : kNotARegularFileText);
        EXPECT_EQ(EntryAt(path) == PathEntry::RegularFile, c.saved);
        // A socket is no FIFO, so only its being a special entry can be checked.
        if (c.what == Made::Socket) {
            EXPECT_EQ(EntryAt(path), PathEntry::Special);
        } else {
            // The FIFO has to survive in either outcome. When the link was replaced, it is the one
            // beside the path.
            EXPECT_TRUE(IsFifo(c.what == Made::LinkToFifo ? beside : path));
        }
        // Counts what is left in the folder, so a temporary file remaining from a refused save
        // would show. QDir lists FIFOs and sockets only with the System flag, and names starting
        // with a dot only with Hidden. The link case has two entries, the path and its target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                  c.what == Made::LinkToFifo ? 2 : 1);
    }
}

// Every reader and writer of a file in the program's or the server's folder,
// with what it gives and tells when its file is not a file.
struct Reader {
    const char* name;
    QString file;       // relative to the program folder
    // Differs from the file only for task.json, which is moved aside under another name.
    QString keptAs;     // where what stood there is afterwards
    // Runs one reader or writer and joins its answers with " | " into a single text, so that
    // unlike interfaces can share one comparison.
    std::function<QString(const QString& programFolder, const QString& path)> use;
    QString told;       // what the use gives, for a folder and a FIFO alike
};

QString yesNo(bool value)
{
    return value ? u"yes"_s : u"no"_s;
}

// What taking the program folder's lock gives: the kind and the file named.
QString lockOutcome(const QString& programFolder)
{
    // The lock is taken in the folder set here, so it has to be pointed at the temporary one
    // first.
    testing::setProgramFolder(programFolder);
    const FolderLockResult lock = LockProgramFolder();
    UnlockProgramFolder();
    // Set back to empty, since the temporary folder is deleted after the round and later tests
    // must not be left pointing to it.
    testing::setProgramFolder({});
    // Only the file's name is given, because the temporary folder has another path each time.
    // Something in the place of server.lock gives Failed with no file named; in the place of
    // server.pid it gives Unreadable and names that file.
    return QString::number(int(lock.kind)) + u" | "_s + QFileInfo(lock.file).fileName();
}

const QList<Reader>& readers()
{
    // Static, so that the task.json entry can use it without a capture.
    static const QList<TaskRecord> tasks{{u"1"_s, u"30"_s, u"say a"_s, u"30"_s, u"假"_s}};
    static const QList<Reader> list{
        {"server.properties", u"server/server.properties"_s, u"server/server.properties"_s,
         [](const QString&, const QString& path) {
             // A document that could not be loaded must also refuse a change, with the same
             // message, and read the property as empty. Otherwise a save could follow from
             // contents that were never read.
             ServerPropertiesDocument document(path);
             const QString loaded = document.Load();
             return loaded + u" | "_s + document.SetPropertyValue(u"pvp"_s, u"false"_s) + u" | "_s
                 + document.ReadPropertyValue(u"pvp"_s);
         },
         kServerPropertiesUnreadableMessage + u" | "_s + kServerPropertiesUnreadableMessage + u" | "_s},
        {"config.ini", u"config.ini"_s, u"config.ini"_s,
         [](const QString&, const QString& path) {
             // An unreadable file gives the caller's default for a read, here 假, and a write
             // answers false.
             IniFile ini(path);
             return QString::number(int(ini.status())) + u" | "_s + ini.read(u"Window"_s, u"Top"_s, u"假"_s)
                 + u" | "_s + yesNo(ini.write(u"Window"_s, u"Top"_s, u"真"_s));
         },
         QString::number(int(IniFile::Status::Unreadable)) + u" | 假 | no"_s},
        {"task.json", u"task.json"_s, u"task.json.damaged"_s,
         [](const QString&, const QString& path) {
             // Called before and after, so that damage noted in one round does not carry over to
             // the next: the folder and the FIFO rounds run in the same process.
             ForgetDamagedTaskFile();
             QStringList reports;
             const bool read = ReadTaskFile(path).has_value();
             // The one writer here that gets its file saved after all: what blocks the path is
             // moved to task.json.damaged, the user is told once, and a regular file takes its
             // place. The read before it must have given no value.
             const QString written = WriteTaskFile(path, tasks, CountdownSaveType::KeepPaused,
                                                   [&](const QString& text) { reports << text; });
             ForgetDamagedTaskFile();
             return yesNo(read) + u" | "_s + written + u" | "_s + reports.join(u", "_s) + u" | "_s
                 + yesNo(EntryAt(path) == PathEntry::RegularFile);
         },
         u"no |  | "_s + TaskFileBackedUpMessage(u"task.json.damaged"_s) + u" | yes"_s},
        {"server-icon.png", u"server/server-icon.png"_s, u"server/server-icon.png"_s,
         [](const QString& programFolder, const QString&) {
             const QString server = programFolder + u"/server/"_s;
             // Something is there, so an icon counts as present and the caption offers to replace
             // it (更换), but there is no picture to show. Saving a valid 64 by 64 picture over it
             // still fails.
             const ServerIconState state = CurrentServerIconState(server);
             return yesNo(state.hasIcon) + u" | "_s + yesNo(state.picture.isEmpty()) + u" | "_s + state.addCaption
                 + u" | "_s + yesNo(SaveServerIcon(server, EncodedPicture(64, 64)));
         },
         u"yes | yes | 更换 | no"_s},
        {"eula.txt", u"server/eula.txt"_s, u"server/eula.txt"_s,
         [](const QString&, const QString& path) { return yesNo(SaveWholeFile(path, "eula=true").isEmpty()); },
         u"no"_s},
        {"start script", u"server/"_s + kShellScriptName, u"server/"_s + kShellScriptName,
         [](const QString&, const QString& path) { return yesNo(WriteStartScript(path, "echo", true).isEmpty()); },
         u"no"_s},
        {"plugin chosen to install", u"chosen/plugin.jar"_s, u"chosen/plugin.jar"_s,
         [](const QString& programFolder, const QString& path) {
             // Here the source is the thing that is no file. The install must report the error and
             // leave nothing under plugins.
             const ModuleInstall result = InstallModules(kPluginList, programFolder + u"/server/"_s, {path});
             return result.installed.join(u", "_s) + u" | "_s + result.errors.join(u", "_s) + u" | "_s
                 + yesNo(QFileInfo::exists(programFolder + u"/server/plugins/plugin.jar"_s));
         },
         u" | 插件 plugin.jar 安装失败 | no"_s},
        {"plugin installed over", u"server/plugins/plugin.jar"_s, u"server/plugins/plugin.jar"_s,
         [](const QString& programFolder, const QString&) {
             // The reverse of the entry above: the chosen jar is a real file and its destination
             // is taken. The message is the same for both.
             const QString chosen = programFolder + u"/plugin.jar"_s;
             writeFileBytes(chosen, "jar");
             const ModuleInstall result = InstallModules(kPluginList, programFolder + u"/server/"_s, {chosen});
             return result.installed.join(u", "_s) + u" | "_s + result.errors.join(u", "_s);
         },
         u" | 插件 plugin.jar 安装失败"_s},
        {"folder lock", u"server.lock"_s, u"server.lock"_s,
         [](const QString& programFolder, const QString&) { return lockOutcome(programFolder); },
         QString::number(int(FolderLockResult::Kind::Failed)) + u" | "_s},
        {"record of the server", u"server.pid"_s, u"server.pid"_s,
         [](const QString& programFolder, const QString&) { return lockOutcome(programFolder); },
         QString::number(int(FolderLockResult::Kind::Unreadable)) + u" | server.pid"_s},
        {"downloaded update", u"launcher.part"_s, u"launcher.part"_s,
         [](const QString&, const QString& path) { return FileMd5Text(path); }, u""_s},
    };
    return list;
}

TEST(RegularFile, EveryReaderTellsOfAFifoAsOfAFolder)
{
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.name);
        // Both kinds are held against the same expected text, which is what proves that a FIFO is
        // told of just as a folder is.
        for (const Made what : {Made::Folder, Made::Fifo}) {
            SCOPED_TRACE(what == Made::Fifo ? "FIFO" : "folder");
            QTemporaryDir program;
            const QString path = program.filePath(reader.file);
            // Creates parents such as server/plugins, as neither a folder nor a FIFO can be made
            // inside a missing one.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            // The second path stays empty because only links use it.
            ASSERT_TRUE(make(what, path, {}));
            QString told;
            EXPECT_TRUE(ReturnsPromptly({path}, [&] { told = reader.use(program.path(), path); }));
            EXPECT_EQ(told, reader.told);
            const QString kept = program.filePath(reader.keptAs);
            // Whatever the answer, the thing itself must still exist as the same kind, at its own
            // path or where it was moved: no reader or writer may delete it.
            EXPECT_TRUE(what == Made::Fifo ? IsFifo(kept) : QFileInfo(kept).isDir()) << kept.toStdString();
        }
    }
}

} // namespace
