#include "files/TreeListing.h"

#include "files/ServerFolderFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class TreeListingTest : public ServerFolderFixture {};

struct Expected {
    QString path;
    EntryKind kind;
    int picture;
};

TEST_F(TreeListingTest, FoldersBeforeFilesWithKindsBoldAndPictures)
{
    standard();
    const QList<TreeNode> nodes = ListDirectoryTree(server);

    constexpr auto F = EntryKind::Folder, L = EntryKind::FolderLink, D = EntryKind::File, S = EntryKind::Special;
    const Expected expected[] = {
        {u"1.20"_s, F, kClosedFolderPicture},
        {u"1.20/level.dat"_s, D, kDocumentPicture},
        {u"loop"_s, L, kClosedFolderPicture},  // listed, not entered
        {u"mods"_s, F, kClosedFolderPicture},
        {u"mods/sub"_s, F, kClosedFolderPicture},
        {u"mods/sub/again"_s, L, kClosedFolderPicture},
        {u"mods/sub/x.jar"_s, D, kJarPicture},
        {u"mods/sub/y.jar.ban"_s, D, kDocumentPicture},
        {u"mods/pack.zip"_s, D, kArchivePicture},
        {u"mods/top.jar"_s, D, kJarPicture},
        {u"plugins"_s, F, kClosedFolderPicture},
        {u"plugins/loop"_s, L, kClosedFolderPicture},
        {u"plugins/sub"_s, F, kClosedFolderPicture},
        {u"plugins/sub/x.jar"_s, D, kJarPicture},
        {u"plugins/a.jar"_s, D, kJarPicture},
        {u"plugins/b.jar.ban"_s, D, kDocumentPicture},
        {u"plugins/C.JAR.BAN"_s, D, kDocumentPicture},
        {u"plugins/readme.txt"_s, D, kDocumentPicture},
        {u"world"_s, F, kClosedFolderPicture},
        {u"world/region"_s, F, kClosedFolderPicture},
        {u"world/region/r.0.0.mca"_s, D, kDocumentPicture},
        {u"backup.tar.gz"_s, D, kArchivePicture},
        {u"bukkit.yml"_s, D, kYamlPicture},
        {u"config.json"_s, D, kJsonPicture},
        {u"console.fifo"_s, S, kDocumentPicture},
        {u"LICENSE"_s, D, kDocumentPicture},
        {u"logs.zip"_s, D, kArchivePicture},
        {u"Paper.JAR"_s, D, kDocumentPicture},
        {u"paper.jar"_s, D, kJarPicture},
    };
    ASSERT_EQ(nodes.size(), std::size(expected));
    for (int i = 0; i < nodes.size(); ++i) {
        const TreeNode& node = nodes[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.path.toStdString());
        EXPECT_EQ(node.path, e.path);
        EXPECT_EQ(node.name, e.path.section(u'/', -1));
        EXPECT_EQ(node.kind, e.kind);
        EXPECT_EQ(node.picture, e.picture);
        const bool folder = e.kind == F || e.kind == L;
        EXPECT_EQ(node.bold, folder);
        EXPECT_EQ(node.selectedPicture, folder ? kOpenFolderPicture : e.picture);
        EXPECT_EQ(GetTreeNodePath(nodes, i), e.path);
        // The parent is the node whose path is this one's folder.
        const QString parentPath = e.path.section(u'/', 0, -2);
        if (parentPath.isEmpty()) {
            EXPECT_EQ(node.parent, -1);
        } else {
            ASSERT_GE(node.parent, 0);
            ASSERT_LT(node.parent, i);
            EXPECT_EQ(nodes[node.parent].path, parentPath);
        }
    }
}

TEST_F(TreeListingTest, EmptyOrMissingFolderGivesNoNodes)
{
    EXPECT_TRUE(ListDirectoryTree(server).isEmpty());
    EXPECT_TRUE(ListDirectoryTree(path(u"missing"_s)).isEmpty());
    EXPECT_EQ(GetTreeNodePath({}, 0), u""_s);
}

TEST_F(TreeListingTest, SocketsAndBrokenLinksAreListedAsSpecial)
{
    const QByteArray socketPath = QFile::encodeName(path(u"rcon.sock"_s));
    sockaddr_un address{};
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    link(u"gone.jar"_s, u"nowhere.jar"_s);
    link(u"latest.log"_s, u"logs/latest.log"_s);
    write(u"logs/latest.log"_s);

    const QList<TreeNode> nodes = ListDirectoryTree(server);
    ::close(fd);
    QStringList seen;
    for (const TreeNode& node : nodes)
        seen << node.path + u':' + QString::number(int(node.kind));
    EXPECT_EQ(seen, (QStringList{u"logs:0"_s, u"logs/latest.log:2"_s, u"gone.jar:3"_s, u"latest.log:2"_s,
                                 u"rcon.sock:3"_s}));
}

TEST(TreeMenu, ItemStatesFollowTheRealKind)
{
    struct Case {
        QString name;
        EntryKind kind;
        bool openFolder;
        bool openWithDefault;
    };
    const Case cases[] = {
        {u"1.20"_s, EntryKind::Folder, true, false},  // a folder, though its name has a dot
        {u"world"_s, EntryKind::Folder, true, false},
        {u"loop"_s, EntryKind::FolderLink, true, false},
        {u"LICENSE"_s, EntryKind::File, false, true},  // a file, though its name has none
        {u"paper.jar"_s, EntryKind::File, false, false},
        {u"Paper.JAR"_s, EntryKind::File, false, true},
        {u"r.0.0.mca"_s, EntryKind::File, false, false},
        {u"server.properties"_s, EntryKind::File, false, true},
        {u"console.fifo"_s, EntryKind::Special, false, false},
    };
    for (const Case& c : cases) {
        TreeNode node;
        node.name = c.name;
        node.kind = c.kind;
        EXPECT_EQ(TreeMenuStateFor(&node), (TreeMenuState{c.openFolder, c.openWithDefault, true, true}))
            << c.name.toStdString();
    }
    EXPECT_EQ(TreeMenuStateFor(nullptr), (TreeMenuState{false, false, false, false}));
}

TEST(TreeTexts, QuestionsAndBalloons)
{
    const QString p = u"world/region"_s;
    EXPECT_EQ(TreeDeleteQuestion(EntryKind::Folder, p), u"你确定要删除文件夹\r\nworld/region"_s);
    EXPECT_EQ(TreeDeleteQuestion(EntryKind::FolderLink, p), u"你确定要删除文件夹\r\nworld/region"_s);
    EXPECT_EQ(TreeDeleteQuestion(EntryKind::File, p), u"你确定要删除文件\r\nworld/region"_s);
    EXPECT_EQ(TreeDeletedBalloon(EntryKind::Folder, p), u"文件夹 world/region 已成功删除"_s);
    EXPECT_EQ(TreeDeletedBalloon(EntryKind::Special, p), u"文件 world/region 已成功删除"_s);
    EXPECT_EQ(TreeRecycleQuestion(p), u"你确定要删除文件\r\nworld/region"_s);
    EXPECT_EQ(TreeRecycledBalloon(p), u"文件 world/region 已被移动至回收站内"_s);
}

TEST_F(TreeListingTest, NothingSelectedOrOutsideDeletesNothing)
{
    standard();
    const qsizetype before = ListDirectoryTree(server).size();
    EXPECT_FALSE(RemoveTreeEntry(server, u""_s, EntryKind::Folder));
    EXPECT_FALSE(RemoveTreeEntry(server, u"."_s, EntryKind::Folder));
    EXPECT_FALSE(RemoveTreeEntry(server, u".."_s, EntryKind::Folder));
    EXPECT_FALSE(RemoveTreeEntry(server, u"../server"_s, EntryKind::Folder));
    EXPECT_EQ(ListDirectoryTree(server).size(), before);
}

TEST_F(TreeListingTest, DeletesWhatTheNodeReallyIs)
{
    standard();
    const QString kept = outsideFile(u"keep.txt"_s);
    link(u"world/elsewhere"_s, outside.path());

    // A folder whose name has a dot is deleted as a folder.
    EXPECT_TRUE(RemoveTreeEntry(server, u"1.20"_s, EntryKind::Folder));
    EXPECT_FALSE(exists(u"1.20"_s));
    // A file without a dot is deleted as a file.
    EXPECT_TRUE(RemoveTreeEntry(server, u"LICENSE"_s, EntryKind::File));
    EXPECT_FALSE(exists(u"LICENSE"_s));
    // A link to a folder goes by itself; the folder it led to stays whole.
    EXPECT_TRUE(RemoveTreeEntry(server, u"loop"_s, EntryKind::FolderLink));
    EXPECT_FALSE(exists(u"loop"_s));
    EXPECT_TRUE(exists(u"paper.jar"_s));
    // Deleting a folder never reaches through a link inside it.
    EXPECT_TRUE(RemoveTreeEntry(server, u"world"_s, EntryKind::Folder));
    EXPECT_FALSE(exists(u"world"_s));
    EXPECT_TRUE(QFile::exists(kept));
    // The FIFO is removed without being opened.
    EXPECT_TRUE(RemoveTreeEntry(server, u"console.fifo"_s, EntryKind::Special));
    EXPECT_FALSE(exists(u"console.fifo"_s));
}

TEST_F(TreeListingTest, ANodeThatChangedKindIsNotDeleted)
{
    standard();
    // Listed as a file, now a folder: it is not emptied.
    EXPECT_FALSE(RemoveTreeEntry(server, u"plugins"_s, EntryKind::File));
    EXPECT_TRUE(exists(u"plugins/a.jar"_s));
    // Listed as a folder, now a file.
    EXPECT_FALSE(RemoveTreeEntry(server, u"paper.jar"_s, EntryKind::Folder));
    EXPECT_TRUE(exists(u"paper.jar"_s));
    // Gone in the meantime.
    EXPECT_FALSE(RemoveTreeEntry(server, u"missing.txt"_s, EntryKind::File));
}

} // namespace
