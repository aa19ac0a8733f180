/*
 * The tests follow the tree of the server folder from listing to deletion. ListDirectoryTree gives
 * a flat list in display order, where a node knows its path below the server folder and the index
 * of its parent, and TreeMenuStateFor derives the menu from one node. RemoveTreeEntry and
 * RecycleTreeEntry work from such a path later, when the disk may have changed. Removal therefore
 * also takes the kind that was listed and refuses if the entry is now something else, and both
 * refuse a path that leads through a link.
 */
#include "files/TreeListing.h"

#include "files/ServerFolderFixture.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class TreeListingTest : public ServerFolderFixture {};

// Only path, kind and picture are written down. The loop derives name, boldness, selected picture
// and parent from them.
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
    // Within a folder the subfolders and links to folders come first, a subfolder followed at once
    // by its content, and then the files. Names sort without regard to case, so LICENSE stands
    // between console.fifo and logs.zip. Pictures do regard case and the last ending: paper.jar
    // gets the jar picture, Paper.JAR and y.jar.ban the document one.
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
            // A parent stands before its children, so a view can be filled in one pass over the
            // list.
            ASSERT_LT(node.parent, i);
            EXPECT_EQ(nodes[node.parent].path, parentPath);
        }
    }
}

TEST_F(TreeListingTest, EmptyOrMissingFolderGivesNoNodes)
{
    EXPECT_TRUE(ListDirectoryTree(server).isEmpty());
    EXPECT_TRUE(ListDirectoryTree(path(u"missing"_s)).isEmpty());
    // An index outside the list gives an empty path.
    EXPECT_EQ(GetTreeNodePath({}, 0), u""_s);
}

TEST_F(TreeListingTest, SocketsAndBrokenLinksAreListedAsSpecial)
{
    const QByteArray socketPath = QFile::encodeName(path(u"rcon.sock"_s));
    sockaddr_un address{};
    // sun_path has a fixed size, so the copy below would overrun it with a longer path. Strictly
    // less also leaves room for the closing zero that the initialisation put there.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    link(u"gone.jar"_s, u"nowhere.jar"_s);
    // The link is made before its target. By the time of the listing the target exists, so this
    // one counts as a file, while gone.jar leads nowhere and becomes special.
    link(u"latest.log"_s, u"logs/latest.log"_s);
    write(u"logs/latest.log"_s);

    const QList<TreeNode> nodes = ListDirectoryTree(server);
    ::close(fd);
    QStringList seen;
    for (const TreeNode& node : nodes)
        seen << node.path + u':' + QString::number(int(node.kind));
    // The digit after the colon is the kind: 0 for a folder, 2 for a file, 3 for a special entry.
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
    // The kind decides first and the name only matters for files. paper.jar and r.0.0.mca are not
    // offered to a default program, but Paper.JAR is, because the ending is compared with its
    // case.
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
    // Without a node all four items are off, also the last two, which are on for every node above.
    EXPECT_EQ(TreeMenuStateFor(nullptr), (TreeMenuState{false, false, false, false}));
}

TEST(TreeTexts, QuestionsAndBalloons)
{
    // One path serves all the texts, so only the kind changes the wording: a link to a folder is
    // called a folder and a special entry a file. The recycling texts take no kind and say file
    // even for a folder.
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
    // An empty path or "." would name the server folder itself, and ".." climbs out of it. The
    // folder must not be emptied even though it really is of the kind that is passed.
    EXPECT_FALSE(RemoveTreeEntry(server, u""_s, EntryKind::Folder).done);
    EXPECT_FALSE(RemoveTreeEntry(server, u"."_s, EntryKind::Folder).done);
    EXPECT_FALSE(RemoveTreeEntry(server, u".."_s, EntryKind::Folder).done);
    EXPECT_FALSE(RemoveTreeEntry(server, u"../server"_s, EntryKind::Folder).done);
    EXPECT_EQ(ListDirectoryTree(server).size(), before);
}

TEST_F(TreeListingTest, DeletesWhatTheNodeReallyIs)
{
    standard();
    const QString kept = outsideFile(u"keep.txt"_s);
    // The link is set inside world before world is deleted, so a recursive delete that followed it
    // would take keep.txt as well.
    link(u"world/elsewhere"_s, outside.path());

    // A folder whose name has a dot is deleted as a folder.
    EXPECT_TRUE(RemoveTreeEntry(server, u"1.20"_s, EntryKind::Folder).done);
    EXPECT_FALSE(exists(u"1.20"_s));
    // A file without a dot is deleted as a file.
    EXPECT_TRUE(RemoveTreeEntry(server, u"LICENSE"_s, EntryKind::File).done);
    EXPECT_FALSE(exists(u"LICENSE"_s));
    // A link to a folder goes by itself; the folder it led to stays whole.
    EXPECT_TRUE(RemoveTreeEntry(server, u"loop"_s, EntryKind::FolderLink).done);
    EXPECT_FALSE(exists(u"loop"_s));
    EXPECT_TRUE(exists(u"paper.jar"_s));
    // Deleting a folder never reaches through a link inside it.
    EXPECT_TRUE(RemoveTreeEntry(server, u"world"_s, EntryKind::Folder).done);
    EXPECT_FALSE(exists(u"world"_s));
    EXPECT_TRUE(QFile::exists(kept));
    // The FIFO is removed without being opened.
    EXPECT_TRUE(RemoveTreeEntry(server, u"console.fifo"_s, EntryKind::Special).done);
    EXPECT_FALSE(exists(u"console.fifo"_s));
}

TEST_F(TreeListingTest, ANodeThatChangedKindIsNotDeleted)
{
    standard();
    // Listed as a file, now a folder: it is not emptied.
    EXPECT_FALSE(RemoveTreeEntry(server, u"plugins"_s, EntryKind::File).done);
    EXPECT_TRUE(exists(u"plugins/a.jar"_s));
    // Listed as a folder, now a file.
    EXPECT_FALSE(RemoveTreeEntry(server, u"paper.jar"_s, EntryKind::Folder).done);
    EXPECT_TRUE(exists(u"paper.jar"_s));
    // Gone in the meantime.
    EXPECT_FALSE(RemoveTreeEntry(server, u"missing.txt"_s, EntryKind::File).done);
}

TEST_F(TreeListingTest, NothingIsDeletedOrRecycledThroughALinkOnTheWay)
{
    // The tree listed a/b/, a/b/level.dat and a/c.txt; since then a was
    // replaced by a link to a folder elsewhere that holds the same names.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ScopedEnvironment env;
    // On Linux the home trash is the Trash folder below XDG_DATA_HOME. Pointing it at a temporary
    // folder keeps the user's own trash out of the test and lets the check further down see
    // whether anything was moved there.
    env.set("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The same names must exist behind the links. Otherwise a deletion would fail for want of a
    // file and the refusal would prove nothing.
    for (const QString& file : {u"b/level.dat"_s, u"c.txt"_s, u"world/b/level.dat"_s})
        writeFileAt(outside.filePath(file), "keep");
    write(u"real/b/level.dat"_s);
    link(u"a"_s, outside.path());
    // real is a true folder and only up is a link, so looking at the first part of the path is not
    // enough.
    link(u"real/up"_s, outside.filePath(u"world"_s));

    const QString refused = u"：路径中的 a 是链接，可能指向服务器文件夹以外"_s;
    struct Case {
        const char* path;
        EntryKind listed;
        bool recycle;
        QString error;
    };
    // Recycling is not told the listed kind, so its message calls even the folder a/b a file. In
    // the last row the entry itself is the link: listed as a folder it is refused, whereas below
    // the link a goes when it is passed as FolderLink.
    const Case cases[] = {
        {"a/b", EntryKind::Folder, false, u"已拒绝删除文件夹 a/b"_s + refused},
        {"a/b/level.dat", EntryKind::File, false, u"已拒绝删除文件 a/b/level.dat"_s + refused},
        {"a/c.txt", EntryKind::File, false, u"已拒绝删除文件 a/c.txt"_s + refused},
        {"a/b", EntryKind::Folder, true, u"已拒绝将文件 a/b 移动至回收站"_s + refused},
        {"a/c.txt", EntryKind::File, true, u"已拒绝将文件 a/c.txt 移动至回收站"_s + refused},
        // Deeper down, and a listed folder that is now a link itself.
        {"real/up/b", EntryKind::Folder, false,
         u"已拒绝删除文件夹 real/up/b：路径中的 real/up 是链接，可能指向服务器文件夹以外"_s},
        {"real/up", EntryKind::Folder, false,
         u"已拒绝删除文件夹 real/up：路径中的 real/up 是链接，可能指向服务器文件夹以外"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString nodePath = QString::fromUtf8(c.path);
        const EntryChange change =
            c.recycle ? RecycleTreeEntry(server, nodePath) : RemoveTreeEntry(server, nodePath, c.listed);
        EXPECT_FALSE(change.done);
        EXPECT_EQ(change.error, c.error);
    }
    for (const QString& file : {u"b/level.dat"_s, u"c.txt"_s, u"world/b/level.dat"_s})
        EXPECT_EQ(readFileAt(outside.filePath(file)), "keep") << file.toStdString();
    // No Trash folder appeared, so the refusals came before anything was prepared for a move.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(u"Trash"_s)));

    // The link itself, as what the tree now lists it as, goes by itself.
    EXPECT_TRUE(RemoveTreeEntry(server, u"a"_s, EntryKind::FolderLink).done);
    EXPECT_FALSE(exists(u"a"_s));
    EXPECT_EQ(readFileAt(outside.filePath(u"c.txt"_s)), "keep");
}

TEST_F(TreeListingTest, FailuresSayWhatWasNotDone)
{
    // Nothing exists at these paths, so the noun in the message can only come from the listed
    // kind. The empty path in the last check leaves two spaces in a row.
    EXPECT_EQ(RemoveTreeEntry(server, u"gone/x"_s, EntryKind::Folder).error, u"文件夹 gone/x 删除失败"_s);
    EXPECT_EQ(RemoveTreeEntry(server, u"gone.txt"_s, EntryKind::File).error, u"文件 gone.txt 删除失败"_s);
    EXPECT_EQ(RecycleTreeEntry(server, u"gone.txt"_s).error, u"文件 gone.txt 未能移动至回收站"_s);
    EXPECT_EQ(RecycleTreeEntry(server, u""_s).error, u"文件  未能移动至回收站"_s);
}

} // namespace
