#include "files/ContainedEntry.h"

#include "files/ServerFolderFixture.h"

#include <gtest/gtest.h>

#include <QIODevice>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Status = ContainedEntry::Status;

class ContainedEntryTest : public ServerFolderFixture {
protected:
    // A folder elsewhere, with a file and a folder in it, and a link in the
    // server folder that leads there.
    void linkElsewhere(const QString& relative)
    {
        writeFileAt(outside.filePath(u"b/keep.txt"_s), "keep");
        writeFileAt(outside.filePath(u"c.txt"_s), "keep");
        link(relative, outside.path());
    }
    bool elsewhereIntact() const
    {
        return readFileAt(outside.filePath(u"b/keep.txt"_s)) == "keep"
            && readFileAt(outside.filePath(u"c.txt"_s)) == "keep";
    }
};

TEST_F(ContainedEntryTest, TheWalkStopsAtALinkOnTheWay)
{
    write(u"a/b/c.txt"_s);
    write(u"plain.txt"_s);
    linkElsewhere(u"away"_s);
    link(u"a/b/away"_s, outside.path());
    link(u"a/file-link"_s, outside.filePath(u"c.txt"_s));
    struct Case {
        const char* relative;
        Status status;
        const char* linkPath;
    };
    const Case cases[] = {
        {"a/b/c.txt", Status::Reached, ""},
        {"a/b/new.txt", Status::Reached, ""}, // the entry need not exist
        {"away", Status::Reached, ""},        // the entry itself may be a link
        {"a/file-link", Status::Reached, ""},
        {"away/c.txt", Status::ThroughLink, "away"},
        {"away/b/keep.txt", Status::ThroughLink, "away"},
        {"a/b/away/b", Status::ThroughLink, "a/b/away"},
        {"a/file-link/x", Status::ThroughLink, "a/file-link"},
        {"missing/x.txt", Status::Missing, ""},
        {"plain.txt/x", Status::Missing, ""},
        {"", Status::NotInside, ""},
        {"..", Status::NotInside, ""},
        {"a/../plain.txt", Status::NotInside, ""},
        {"./plain.txt", Status::NotInside, ""},
        {"a//b", Status::NotInside, ""},
        {"a/b/", Status::NotInside, ""},
        {"/etc/hostname", Status::NotInside, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const ContainedEntry entry(server, QString::fromUtf8(c.relative));
        EXPECT_EQ(entry.status(), c.status);
        EXPECT_EQ(entry.linkPath(), QString::fromUtf8(c.linkPath));
        EXPECT_EQ(entry.reached(), c.status == Status::Reached);
        // Nothing is done to what was not reached.
        if (!entry.reached()) {
            EXPECT_FALSE(entry.exists());
            EXPECT_FALSE(entry.removeFile());
            EXPECT_FALSE(entry.removeFolder());
            EXPECT_FALSE(entry.renameTo(u"renamed"_s));
            EXPECT_FALSE(entry.replaceContent([](QIODevice& out) { return out.write("x") == 1; }));
        }
    }
    EXPECT_TRUE(elsewhereIntact());
    EXPECT_FALSE(QFileInfo::exists(outside.filePath(u"renamed"_s)));
    EXPECT_EQ(ContainedEntry(server, u"a/b/c.txt"_s).path(), path(u"a/b/c.txt"_s));
}

TEST_F(ContainedEntryTest, ALinkSwappedInAfterTheWalkIsNotFollowed)
{
    // The entry is reached, then its folder is replaced by a link elsewhere:
    // what is done still happens in the folder that was walked.
    write(u"a/b/c.txt"_s, "mine");
    write(u"a/b/sub/d.txt"_s);
    linkElsewhere(u"unused"_s);
    writeFileAt(outside.filePath(u"b/c.txt"_s), "keep");
    writeFileAt(outside.filePath(u"b/sub/d.txt"_s), "keep");
    const ContainedEntry file(server, u"a/b/c.txt"_s);
    const ContainedEntry folder(server, u"a/b/sub"_s);
    ASSERT_TRUE(file.reached());
    ASSERT_TRUE(folder.reached());
    ASSERT_TRUE(QDir(server).rename(u"a"_s, u"a.orig"_s));
    link(u"a"_s, outside.path());

    EXPECT_TRUE(file.removeFile());
    EXPECT_TRUE(folder.removeFolder());
    EXPECT_FALSE(exists(u"a.orig/b/c.txt"_s));
    EXPECT_FALSE(exists(u"a.orig/b/sub"_s));
    EXPECT_EQ(readFileAt(outside.filePath(u"b/c.txt"_s)), "keep");
    EXPECT_EQ(readFileAt(outside.filePath(u"b/sub/d.txt"_s)), "keep");
    EXPECT_TRUE(elsewhereIntact());
}

TEST_F(ContainedEntryTest, ActionsTakeTheEntryAsItIs)
{
    write(u"f/one.txt"_s, "one");
    write(u"f/two.txt"_s, "two");
    write(u"tree/x/y.txt"_s);
    linkElsewhere(u"tree/x/away"_s);
    link(u"f/link.txt"_s, outside.filePath(u"c.txt"_s));

    // A folder is no file, and a link to a folder no folder.
    EXPECT_FALSE(ContainedEntry(server, u"tree"_s).removeFile());
    EXPECT_FALSE(ContainedEntry(server, u"tree/x/away"_s).removeFolder());
    EXPECT_TRUE(ContainedEntry(server, u"tree/x/away"_s).isLink());
    // A folder goes with everything in it; a link inside goes as a link.
    EXPECT_TRUE(ContainedEntry(server, u"tree"_s).removeFolder());
    EXPECT_FALSE(exists(u"tree"_s));
    EXPECT_TRUE(elsewhereIntact());

    // A rename never replaces, and stays beside the entry.
    const ContainedEntry one(server, u"f/one.txt"_s);
    EXPECT_TRUE(one.hasSibling(u"two.txt"_s));
    EXPECT_FALSE(one.renameTo(u"two.txt"_s));
    EXPECT_FALSE(one.renameTo(u"../up.txt"_s));
    EXPECT_EQ(read(u"f/two.txt"_s), "two");
    EXPECT_TRUE(one.renameTo(u"three.txt"_s));
    EXPECT_EQ(read(u"f/three.txt"_s), "one");

    // Writing replaces a link by the file, through a file of its own.
    const ContainedEntry linked(server, u"f/link.txt"_s);
    EXPECT_TRUE(linked.replaceContent([](QIODevice& out) { return out.write("new") == 3; }));
    EXPECT_FALSE(QFileInfo(path(u"f/link.txt"_s)).isSymLink());
    EXPECT_EQ(read(u"f/link.txt"_s), "new");
    EXPECT_TRUE(elsewhereIntact());
    // A file that is replaced keeps its permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path(u"f/two.txt"_s)).constData(), 0640), 0);
    EXPECT_TRUE(
        ContainedEntry(server, u"f/two.txt"_s).replaceContent([](QIODevice& out) { return out.write("2") == 1; }));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path(u"f/two.txt"_s)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read(u"f/two.txt"_s), "2");
    // A write that gives up leaves the old content and no other file.
    EXPECT_FALSE(linked.replaceContent([](QIODevice& out) { return out.write("half") < 0; }));
    EXPECT_EQ(read(u"f/link.txt"_s), "new");
    EXPECT_EQ(QDir(path(u"f"_s)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"link.txt"_s, u"three.txt"_s, u"two.txt"_s}));
}

TEST_F(ContainedEntryTest, MakingFoldersStopsAtALink)
{
    QDir(server).removeRecursively();
    const ContainedEntry made(server, u"plugins/deep/a.jar"_s, true);
    ASSERT_TRUE(made.reached());
    EXPECT_TRUE(QFileInfo(path(u"plugins/deep"_s)).isDir());
    EXPECT_FALSE(made.exists());

    linkElsewhere(u"mods"_s);
    const ContainedEntry refused(server, u"mods/new/a.jar"_s, true);
    EXPECT_EQ(refused.status(), Status::ThroughLink);
    EXPECT_EQ(refused.linkPath(), u"mods"_s);
    EXPECT_FALSE(QFileInfo::exists(outside.filePath(u"new"_s)));
}

TEST(LinkRefusal, SaysWhatWasRefusedAndWhy)
{
    EXPECT_EQ(LinkRefusalText(u"删除文件夹 a/b"_s, u"a"_s),
              u"已拒绝删除文件夹 a/b：路径中的 a 是链接，可能指向服务器文件夹以外"_s);
}

} // namespace
