/*
 * Moves files, folders and links to a trash and checks where they land and what is recorded about
 * them. The item goes into files/, and a small text file with its old path and the time of
 * deletion goes into info/, as in the freedesktop.org trash layout. The trash lies below
 * XDG_DATA_HOME, or below HOME if that is not absolute; an item on another file system goes to a
 * trash at the top of that one. The fixture points XDG_DATA_HOME at a temporary folder before each
 * test, and tests that need another place change the variables afterwards.
 */
#include "files/RecycleBin.h"

#include "files/ServerFolderFixture.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class RecycleBinTest : public ServerFolderFixture {
protected:
    void SetUp() override
    {
        ServerFolderFixture::SetUp();
        ASSERT_TRUE(data.isValid());
        // The data folder does not exist yet: the trash and its parents are made.
        dataHome = data.filePath(u"xdg/data"_s);
        env.set("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }

    QString trash(const QString& relative) const { return dataHome + u"/Trash/"_s + relative; }

    // Returns the keys of an info file with their values still percent-encoded. Only the first "="
    // of a line splits it, so a value may contain more of them. The checks are EXPECT ones because
    // gtest's ASSERT macros need a function returning void; a file that cannot be opened gives
    // failures and an empty map.
    static QMap<QString, QString> readInfo(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QMap<QString, QString> keys;
        EXPECT_EQ(lines.value(0), "[Trash Info]");
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                keys.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
        }
        return keys;
    }

    void expectDeletedNow(const QString& date) const
    {
        EXPECT_TRUE(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_s).match(date).hasMatch())
            << date.toStdString();
        const QDateTime when = QDateTime::fromString(date, Qt::ISODate);
        // The recorded time has whole seconds only. A deletion at 12:00:05.9 is written as
        // 12:00:05, which may lie before started, hence the second of slack.
        EXPECT_GE(when, started.addSecs(-1));
        EXPECT_LE(when, QDateTime::currentDateTime().addSecs(1));
    }

    QTemporaryDir data;
    QString dataHome;
    ScopedEnvironment env;
    const QDateTime started = QDateTime::currentDateTime();
};

TEST_F(RecycleBinTest, FileGoesToTheHomeTrashWithItsInfo)
{
    // The space and the Chinese letters make sure that the recorded path really has to be encoded.
    write(u"plugins/我的 插件.jar"_s, "bytes");
    const QString original = path(u"plugins/我的 插件.jar"_s);
    const RecycleResult result = MoveToRecycleBin(original);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.trashedPath, trash(u"files/我的 插件.jar"_s));
    EXPECT_EQ(result.infoPath, trash(u"info/我的 插件.jar.trashinfo"_s));
    EXPECT_FALSE(exists(u"plugins/我的 插件.jar"_s));
    QFile moved(result.trashedPath);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "bytes");

    const QMap<QString, QString> info = readInfo(result.infoPath);
    const QString recorded = info.value(u"Path"_s);
    EXPECT_FALSE(recorded.contains(u' '));
    EXPECT_TRUE(recorded.contains(u"%20"_s));
    // Undoing the percent-encoding gives the raw bytes of the file name, which decodeName() then
    // turns back into text.
    EXPECT_EQ(QFile::decodeName(QByteArray::fromPercentEncoding(recorded.toLatin1())), original);
    expectDeletedNow(info.value(u"DeletionDate"_s));

    // The trash folders are private.
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(trash(u"files"_s)).constData(), &st), 0);
    // The mask leaves the permission bits, and 0700 admits only the owner. A folder made with the
    // common 0755 would fail here.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RecycleBinTest, FolderGoesWholeAndNamesStayUnique)
{
    write(u"world/region/r.0.0.mca"_s, "region");
    const RecycleResult first = MoveToRecycleBin(path(u"world"_s));
    ASSERT_TRUE(first.ok);
    EXPECT_FALSE(exists(u"world"_s));
    EXPECT_TRUE(QFile::exists(trash(u"files/world/region/r.0.0.mca"_s)));
    // The "/" is left out of the encoding, so the recorded path keeps its separators.
    EXPECT_EQ(readInfo(first.infoPath).value(u"Path"_s), QString::fromLatin1(QUrl::toPercentEncoding(
                                                             QFile::encodeName(path(u"world"_s)), "/")));

    // A second "world" does not replace the first one in the trash.
    write(u"world/level.dat"_s, "level");
    const RecycleResult second = MoveToRecycleBin(path(u"world"_s));
    ASSERT_TRUE(second.ok);
    // The name "world" is taken in files/, so ".2" is added. The info file gets the same new name,
    // which keeps the two together.
    EXPECT_EQ(second.trashedPath, trash(u"files/world.2"_s));
    EXPECT_EQ(second.infoPath, trash(u"info/world.2.trashinfo"_s));
    EXPECT_TRUE(QFile::exists(trash(u"files/world/region/r.0.0.mca"_s)));
    EXPECT_TRUE(QFile::exists(trash(u"files/world.2/level.dat"_s)));
    expectDeletedNow(readInfo(second.infoPath).value(u"DeletionDate"_s));
}

TEST_F(RecycleBinTest, NothingLandsInTheCurrentFolder)
{
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    const QString previous = QDir::currentPath();
    // The current folder is now a new and empty one, so anything written through a relative path
    // would show up in it.
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    write(u"a.jar"_s);
    // A relative data folder is not used; the one below HOME is.
    env.set("XDG_DATA_HOME", "relative/data");
    env.set("HOME", QFile::encodeName(data.filePath(u"home"_s)));
    const RecycleResult result = MoveToRecycleBin(path(u"a.jar"_s));
    // This comes before the checks because a failing ASSERT leaves the test at once, and later
    // tests would then run in a folder that has been deleted.
    QDir::setCurrent(previous);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.trashedPath, data.filePath(u"home/.local/share/Trash/files/a.jar"_s));
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // With no absolute folder to put a trash in, nothing is moved.
    write(u"b.jar"_s);
    env.unset("HOME");
    env.unset("XDG_DATA_HOME");
    EXPECT_FALSE(MoveToRecycleBin(path(u"b.jar"_s)).ok);
    EXPECT_TRUE(exists(u"b.jar"_s));
}

TEST_F(RecycleBinTest, LinksGoAsLinks)
{
    link(u"elsewhere"_s, outside.path());
    const RecycleResult result = MoveToRecycleBin(path(u"elsewhere"_s));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(QFileInfo(result.trashedPath).isSymLink());
    // Only the link was moved; the folder it points to is still in place.
    EXPECT_TRUE(QFileInfo::exists(outside.path()));
    // So does a link that leads nowhere.
    link(u"gone.jar"_s, u"nowhere.jar"_s);
    // A check for the file that follows links would call this one missing, since its target does
    // not exist.
    EXPECT_TRUE(MoveToRecycleBin(path(u"gone.jar"_s)).ok);
    EXPECT_FALSE(exists(u"gone.jar"_s));
}

TEST_F(RecycleBinTest, RefusesWhatCannotBeTrashed)
{
    EXPECT_FALSE(MoveToRecycleBin(u""_s).ok);
    EXPECT_FALSE(MoveToRecycleBin(u"/"_s).ok);
    EXPECT_FALSE(MoveToRecycleBin(path(u"missing.jar"_s)).ok);
    // The folder holding the trash cannot go into it.
    write(u"a.jar"_s);
    // This puts a trash inside data/xdg. Moving xdg there would mean moving a folder into its own
    // subfolder.
    ASSERT_TRUE(MoveToRecycleBin(path(u"a.jar"_s)).ok);
    EXPECT_FALSE(MoveToRecycleBin(data.filePath(u"xdg"_s)).ok);
    EXPECT_TRUE(QFile::exists(trash(u"files/a.jar"_s)));
}

TEST_F(RecycleBinTest, OtherFileSystemsUseTheirOwnTrash)
{
    // /dev/shm is a file system of its own on most machines.
    struct stat shm, home;
    // Differing st_dev values show that the two folders are on different file systems. Without
    // that, or without write access, there is nothing to test.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(data.path()).constData(), &home) != 0
        || shm.st_dev == home.st_dev || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    const QString topTrash = u"/dev/shm/.Trash-"_s + QString::number(::getuid());
    // The trash in /dev/shm is outside the temporary folders and may have been there before, so
    // the cleanup removes it only if this test brought it about.
    const bool hadTopTrash = QFileInfo::exists(topTrash);
    QTemporaryDir other(u"/dev/shm/launcher-trash-XXXXXX"_s);
    ASSERT_TRUE(other.isValid());
    const QString file = other.filePath(u"x.jar"_s);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const RecycleResult result = MoveToRecycleBin(file);
    const QString relative = file.mid(u"/dev/shm/"_s.size());
    // The checks from here on do not stop the test, so the cleanup at the end runs even after a
    // failure.
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.trashedPath.startsWith(topTrash + u"/files/"_s)) << result.trashedPath.toStdString();
    // In this trash the path is recorded relative to the top of the file system, without the
    // leading "/dev/shm/".
    EXPECT_EQ(readInfo(result.infoPath).value(u"Path"_s), relative);
    EXPECT_FALSE(QFile::exists(file));
    // The trash in the home data folder must not have been created on the way.
    EXPECT_FALSE(QFileInfo::exists(trash(u"files"_s)));

    QFile::remove(result.trashedPath);
    QFile::remove(result.infoPath);
    if (!hadTopTrash)
        QDir(topTrash).removeRecursively();
}

} // namespace
