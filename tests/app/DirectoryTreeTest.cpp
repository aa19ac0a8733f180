// The directory tree of the file-manager page through the real window: what it
// shows, its menu, opening, deleting and recycling.
#include "app/DirectoryTree.h"

#include "support/FileManagerFixture.h"

#include "gui/Pictures.h"
#include "gui/widgets/PictureButton.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QIcon>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Drives the directory tree as a user would and compares the disk, the desktop calls, the messages
// and the balloons with what the chosen node stood for. A test fills the server folder, opens the
// window on the tree page with startOnFiles(2) and picks menu items through chooseTreeMenu;
// answers to questions come from the fixture's answer or from a responder that the test installs.
// Because the tree is a snapshot of the disk, several tests change the disk or the tree between
// filling and acting. Tests that loop over cases close the window, release the global objects and
// reset the folder before the next pass.
class DirectoryTreeTest : public FileManagerFixture {
protected:
    static QImage pictureOf(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
    {
        // Both helpers convert to one format because QImage equality also depends on size and
        // format, not just on the look of the picture.
        return icon.pixmap(QSize(24, 24), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage picture(const char* name)
    {
        return gui::loadPicture(QString::fromUtf8(name)).convertToFormat(QImage::Format_ARGB32);
    }
    QStringList topLevel() const
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            out << tree()->topLevelItem(i)->text(0);
        return out;
    }
};

TEST_F(DirectoryTreeTest, ShowsFoldersFirstInBoldWithTheirPictures)
{
    standard();
    write(u"我的 世界/存档 一.dat"_s);
    startOnFiles(2);

    // Folders come first, then files, each group sorted without regard to case: LICENSE stands
    // between console.fifo and logs.zip. Names that differ only in case, such as Paper.JAR and
    // paper.jar, both keep their own row.
    EXPECT_EQ(topLevel(), (QStringList{u"1.20"_s, u"loop"_s, u"mods"_s, u"plugins"_s, u"world"_s, u"我的 世界"_s,
                                       u"backup.tar.gz"_s, u"bukkit.yml"_s, u"config.json"_s, u"console.fifo"_s,
                                       u"LICENSE"_s, u"logs.zip"_s, u"Paper.JAR"_s, u"paper.jar"_s}));
    // Following a link that leads back to one of its parent folders would make the fill descend
    // without end.
    EXPECT_EQ(node(u"loop"_s)->childCount(), 0);  // a link is listed, never entered
    EXPECT_EQ(node(u"mods/sub/again"_s)->childCount(), 0);

    struct Case {
        const char* path;
        bool bold;
        const char* picture;
        const char* selectedPicture;
    };
    // Only the last extension counts and its case matters: y.jar.ban and Paper.JAR get the plain
    // document, backup.tar.gz the archive. Folders alone change their picture when selected.
    const Case cases[] = {
        {"1.20", true, "tree_folder", "tree_folder_open"},
        {"loop", true, "tree_folder", "tree_folder_open"},
        {"我的 世界", true, "tree_folder", "tree_folder_open"},
        {"我的 世界/存档 一.dat", false, "tree_document", "tree_document"},
        {"mods/sub/x.jar", false, "tree_jar", "tree_jar"},
        {"mods/sub/y.jar.ban", false, "tree_document", "tree_document"},
        {"config.json", false, "tree_json", "tree_json"},
        {"bukkit.yml", false, "tree_yaml", "tree_yaml"},
        {"backup.tar.gz", false, "tree_archive", "tree_archive"},
        {"logs.zip", false, "tree_archive", "tree_archive"},
        {"Paper.JAR", false, "tree_document", "tree_document"},
        {"world/region/r.0.0.mca", false, "tree_document", "tree_document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QTreeWidgetItem* item = node(QString::fromUtf8(c.path));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->font(0).bold(), c.bold);
        EXPECT_EQ(pictureOf(item->icon(0)), picture(c.picture));
        // The Selected picture is checked for files too, since Qt can derive a tinted one from the
        // normal picture when an icon does not supply its own.
        EXPECT_EQ(pictureOf(item->icon(0), QIcon::Selected), picture(c.selectedPicture));
        // The path is rebuilt from the node and its parents, relative to the server folder and
        // joined with slashes.
        EXPECT_EQ(GetTreeNodePath(item), QString::fromUtf8(c.path));
    }

    EXPECT_EQ(filePage(), 2);
    EXPECT_EQ(caption(), u"文件管理 | 目录结构 [右键项管理]"_s);
    EXPECT_TRUE(linkBold("超级链接框_切换至目录结构图"));
    EXPECT_FALSE(linkBold("超级链接框_切换插件管理"));
    EXPECT_FALSE(linkBold("超级链接框_切换模组管理"));
}

TEST_F(DirectoryTreeTest, TheButtonsBoxRulesEveryLevelOfTheTree)
{
    standard();
    startOnFiles(2); // FileTreeFold is off by default
    gui::ListView* view = tree();
    // The colour check reads a grab of the viewport, so the folders it looks at must lie within
    // the visible area.
    view->resize(400, 400);
    QCheckBox* box = form->checkBox(u"选择框_结构图显示加减框"_s);
    // The colours drawn where the button of a folder node goes, left of its caption.
    auto buttonColours = [view](QTreeWidgetItem* item) {
        // Counts the distinct colours in a strip one indentation wide beside the caption. A bare
        // background gives exactly one colour; a drawn button gives more.
        const QImage shot = view->viewport()->grab().toImage();
        const QRect caption = view->visualItemRect(item);
        const QRect button(caption.left() - view->indentation(), caption.top(), view->indentation(), caption.height());
        QSet<QRgb> colours;
        for (int y = button.top(); y <= button.bottom(); ++y) {
            // The strip can begin left of the viewport, where the image has no pixels to read.
            for (int x = qMax(0, button.left()); x <= button.right(); ++x)
                colours.insert(shot.pixel(x, y));
        }
        return colours.size();
    };
    // A click where the button goes, as the user does it.
    auto clickButton = [view](QTreeWidgetItem* item) {
        const QRect caption = view->visualItemRect(item);
        // Half an indentation left of the caption is the middle of the strip that buttonColours
        // examines.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(caption.left() - view->indentation() / 2, caption.center().y()));
    };

    // Off, on and off again on one living tree, so switching the buttons away is covered as well
    // as the state at the start.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on);
        // The state is set anew in each round: world and mods must be open for region and sub to
        // have visible rows, and sub must be closed because the round with buttons leaves it open.
        node(u"world"_s)->setExpanded(true);
        node(u"mods"_s)->setExpanded(true);
        node(u"mods/sub"_s)->setExpanded(false);
        QTreeWidgetItem* region = node(u"world/region"_s);
        QTreeWidgetItem* sub = node(u"mods/sub"_s);
        // One folder at the top level and two nested ones, since Qt controls the decoration of
        // top-level rows separately from that of deeper ones.
        for (QTreeWidgetItem* folder : {node(u"world"_s), region, sub})
            EXPECT_EQ(buttonColours(folder) > 1, on) << folder->text(0).toStdString();

        // A button opens its folder; where there is none the row is chosen.
        clickButton(sub);
        EXPECT_EQ(sub->isExpanded(), on);
        // Without a button the click lands on the row and selects it; with one it only opens the
        // folder. The press on region further down moves the selection away from sub, so a
        // selection from the round before does not spoil this check.
        EXPECT_EQ(sub->isSelected(), !on);
        // Either way a double click opens a folder.
        region->setExpanded(false);
        const QPoint onRegion = view->visualItemRect(region).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, onRegion);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onRegion);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, onRegion);
        EXPECT_TRUE(region->isExpanded());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DirectoryTreeTest, EmptyOrMissingServerFolderShowsTheEmptyPage)
{
    // The first pass has an empty server folder, the second none at all; both must end on the same
    // page.
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        if (missing) {
            ASSERT_TRUE(QDir(server).removeRecursively());
        }
        startOnFiles(2);
        EXPECT_EQ(tree()->topLevelItemCount(), 0);
        // The empty page replaces the tree page, and the link to the tree is not bold, yet the
        // caption still names the directory tree.
        EXPECT_EQ(filePage(), 3);
        EXPECT_FALSE(linkBold("超级链接框_切换至目录结构图"));
        EXPECT_EQ(caption(), u"文件管理 | 目录结构 [右键项管理]"_s);
        // Ends the pass with the window first and the global objects after it, so the next
        // startOnFiles begins from the changed folder and not from a tree already filled.
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(DirectoryTreeTest, MenuStatesFollowWhatTheNodeReallyIs)
{
    standard();
    write(u"notes"_s);  // a file without a dot
    startOnFiles(2);
    struct Case {
        const char* path;
        bool openFolder, openWithDefault;
    };
    // Opening a folder depends on what the entry is on disk, not on a dot in its name: 1.20 is a
    // folder, LICENSE a file. For files the extension decides: .jar and .mca are not handed to the
    // desktop, while Paper.JAR is, as its extension differs in case.
    const Case cases[] = {
        {"1.20", true, false},       // a folder with a dot in its name
        {"world", true, false},
        {"loop", true, false},
        {"LICENSE", false, true},    // a file without an extension
        {"notes", false, true},
        {"Paper.JAR", false, true},  // extensions compare case-sensitively
        {"paper.jar", false, false},
        {"world/region/r.0.0.mca", false, false},
        {"config.json", false, true},
        {"console.fifo", false, false},  // never opened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        menus.clear();
        // With nullptr the menu is opened on the node but no item is chosen, so only the states it
        // was given are read.
        chooseTreeMenu(QString::fromUtf8(c.path), nullptr);
        EXPECT_EQ(menus, QStringList{u"结构图管理"_s});
        EXPECT_EQ(treeItem("打开文件夹")->isEnabled(), c.openFolder);
        EXPECT_EQ(treeItem("使用默认软件打开")->isEnabled(), c.openWithDefault);
        // Deleting and recycling stay available for every kind of node in the table, the link and
        // the fifo included.
        EXPECT_TRUE(treeItem("删除此文件")->isEnabled());
        EXPECT_TRUE(treeItem("移动此文件至回收站")->isEnabled());
    }
}

TEST_F(DirectoryTreeTest, OpensTheSelectedNodeWithTheDesktop)
{
    standard();
    write(u"我的 世界/说明 1.txt"_s);
    startOnFiles(2);
    chooseTreeMenu(u"我的 世界/说明 1.txt"_s, "使用默认软件打开");
    chooseTreeMenu(u"1.20"_s, "打开文件夹");
    // Spaces and non-ASCII letters must reach the desktop intact, and the two requests in the
    // order they were made.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(path(u"我的 世界/说明 1.txt"_s)),
                                  QUrl::fromLocalFile(path(u"1.20"_s))}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DirectoryTreeTest, OpensTheNodeByItsExactNameAndReportsAFailure)
{
    standard();
    // Each name with a trailing space has a neighbour without it. A path trimmed anywhere along
    // the way would still find an existing file, just the wrong one, and only the exact URL
    // comparison shows that.
    for (const char* name : {"notes.txt ", "notes.txt", "我的 世界/ 笔记 二.txt ", "我的 世界/ 笔记 二.txt"})
        write(QString::fromUtf8(name));
    startOnFiles(2);
    chooseTreeMenu(u"notes.txt "_s, "使用默认软件打开");
    chooseTreeMenu(u"我的 世界/ 笔记 二.txt "_s, "使用默认软件打开");
    EXPECT_EQ(opened,
              (QList<QUrl>{QUrl::fromLocalFile(path(u"notes.txt "_s)),
                           QUrl::fromLocalFile(path(u"我的 世界/ 笔记 二.txt "_s))}));
    EXPECT_TRUE(messages.isEmpty());

    // Gone since the tree was filled: the file of the trimmed name is not
    // opened in its place.
    ASSERT_TRUE(QFile::remove(path(u"notes.txt "_s)));
    // Drops the earlier requests, so that whatever is recorded from here on comes from the failing
    // cases.
    opened.clear();
    chooseTreeMenu(u"notes.txt "_s, "使用默认软件打开");
    // The missing file is noticed before the desktop is asked; its failure message appears in the
    // list compared below.
    EXPECT_TRUE(opened.isEmpty());
    // The desktop cannot open it.
    gui::testing::setOpenResponder([this](const QUrl& url) {
        // The request is still recorded although the responder reports failure, which separates a
        // desktop that refused from one that was never asked.
        opened.append(url);
        return false;
    });
    chooseTreeMenu(u"我的 世界/ 笔记 二.txt "_s, "使用默认软件打开");
    chooseTreeMenu(u"world"_s, "打开文件夹");
    // The file in 我的 世界 and the folder world reached the desktop; the vanished notes.txt did not,
    // although all three are reported.
    EXPECT_EQ(opened.size(), 2);
    // The doubled spaces are no slip: one belongs to the end of the file name, the other to the
    // message.
    EXPECT_EQ(messageTexts(),
              (QStringList{u"文件 notes.txt  打开失败"_s, u"文件 我的 世界/ 笔记 二.txt  打开失败"_s,
                           u"文件夹 world 打开失败"_s}));
    for (const gui::MessageRequest& m : messages) {
        EXPECT_EQ(m.icon, gui::MsgIcon::Warning);
        EXPECT_EQ(m.buttons, gui::MsgButtons::Ok);
    }
    EXPECT_TRUE(balloons().isEmpty());
}

TEST_F(DirectoryTreeTest, DeleteAsksThenDeletesWhatTheNodeIs)
{
    struct Case {
        const char* path;
        gui::MsgResult answer;
        const char* question;
        const char* balloon;  // nullptr: none
        bool gone;
    };
    // The wording follows the kind of node, 文件夹 for folders and 文件 for files, and a link to a
    // folder is named as a folder. The answer No must leave both disk and tree as they were and
    // show no balloon.
    const Case cases[] = {
        {"1.20", gui::MsgResult::Yes, "你确定要删除文件夹\r\n1.20", "文件夹 1.20 已成功删除", true},
        {"LICENSE", gui::MsgResult::Yes, "你确定要删除文件\r\nLICENSE", "文件 LICENSE 已成功删除", true},
        {"我的 世界/存档 一.dat", gui::MsgResult::Yes, "你确定要删除文件\r\n我的 世界/存档 一.dat",
         "文件 我的 世界/存档 一.dat 已成功删除", true},
        {"world", gui::MsgResult::No, "你确定要删除文件夹\r\nworld", nullptr, false},
        // The link goes, never what it points to.
        {"loop", gui::MsgResult::Yes, "你确定要删除文件夹\r\nloop", "文件夹 loop 已成功删除", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        standard();
        write(u"我的 世界/存档 一.dat"_s);
        startOnFiles(2);
        answer = c.answer;
        messages.clear();
        // Opens a branch as a marker: a rebuilt tree starts with closed branches, so finding world
        // closed afterwards proves the rebuild, even after the answer No.
        node(u"world"_s)->setExpanded(true);
        chooseTreeMenu(QString::fromUtf8(c.path), "删除此文件");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(messages[0].title, u"信息："_s);
        EXPECT_EQ(messages[0].buttons, gui::MsgButtons::YesNo);
        EXPECT_EQ(messages[0].icon, gui::MsgIcon::Warning);
        // A refused deletion must leave no balloon at all, so the whole list is compared and not
        // just its last entry.
        EXPECT_EQ(balloonTexts(), c.balloon ? QStringList{u"提示: "_s + QString::fromUtf8(c.balloon)} : QStringList());
        if (c.balloon) {
            EXPECT_EQ(balloons().last().kind, 1);
        }
        EXPECT_EQ(exists(QString::fromUtf8(c.path)), !c.gone);
        EXPECT_EQ(node(QString::fromUtf8(c.path)) == nullptr, c.gone);
        // The tree was rebuilt either way, so expanded branches are closed.
        EXPECT_FALSE(node(u"world"_s)->isExpanded());
        EXPECT_TRUE(exists(u"plugins/a.jar"_s));
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        // Empties the server folder, so that standard() lays out the same files for the next case
        // whatever this one deleted.
        ASSERT_TRUE(QDir(server).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(server));
    }
}

TEST_F(DirectoryTreeTest, AStaleTreeDeletesNothingThroughALink)
{
    // Elsewhere lies a folder with the names the tree shows below a.
    for (const QString& file : {u"b/level.dat"_s, u"c.txt"_s})
        writeFileAt(outside.filePath(file), "keep");
    // The refusal names the path component that is the link, here a, and not the node that was
    // chosen.
    const QString refused = u"：路径中的 a 是链接，可能指向服务器文件夹以外"_s;
    struct Case {
        const char* path;
        const char* item;
        QString question;
        QString refusal;
    };
    // Covers both ways of removing. Recycling asks about a/b as a file although it is a folder,
    // and its refusal uses the same word.
    const Case cases[] = {
        {"a/b", "删除此文件", u"你确定要删除文件夹\r\na/b"_s, u"已拒绝删除文件夹 a/b"_s + refused},
        {"a/c.txt", "删除此文件", u"你确定要删除文件\r\na/c.txt"_s, u"已拒绝删除文件 a/c.txt"_s + refused},
        {"a/b", "移动此文件至回收站", u"你确定要删除文件\r\na/b"_s, u"已拒绝将文件 a/b 移动至回收站"_s + refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + c.item);
        // Files inside the server folder hold "mine" and those elsewhere "keep", so the checks
        // below can tell which copy they are reading.
        write(u"a/b/level.dat"_s, "mine");
        write(u"a/c.txt"_s, "mine");
        startOnFiles(2);
        answer = gui::MsgResult::Yes;
        messages.clear();
        // The tree is filled while a is still a real folder. That is the only way to get a node
        // for a/b, since links are not entered.
        node(u"a"_s)->setExpanded(true);
        ASSERT_NE(node(QString::fromUtf8(c.path)), nullptr);
        // On disk, a gives way to a link to the folder elsewhere.
        ASSERT_TRUE(QDir(server).rename(u"a"_s, u"a.orig"_s));
        // From here on a/b on disk leads to the folder b elsewhere, while the tree still shows it
        // as part of the server folder.
        link(u"a"_s, outside.path());

        chooseTreeMenu(QString::fromUtf8(c.path), c.item);
        EXPECT_EQ(messageTexts(), (QStringList{c.question, c.refusal}));
        // Stops the test before messages[1] is read if the refusal did not come.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1].icon, gui::MsgIcon::Warning);
        EXPECT_TRUE(balloons().isEmpty());
        // Neither the files behind the link nor the real ones, now under a.orig, may have changed.
        EXPECT_EQ(readFileAt(outside.filePath(u"b/level.dat"_s)), "keep");
        EXPECT_EQ(readFileAt(outside.filePath(u"c.txt"_s)), "keep");
        EXPECT_EQ(read(u"a.orig/b/level.dat"_s), "mine");
        // A refused recycling must not even create the trash folders.
        EXPECT_FALSE(QFileInfo::exists(dataHome));
        // The tree now shows the link as what it is.
        EXPECT_EQ(node(u"a"_s)->childCount(), 0);

        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        // Removing the link takes away only the link itself. It has to go before the next case
        // writes a/b/level.dat, which would otherwise land in the folder elsewhere, and a.orig has
        // to go so that the rename works again.
        ASSERT_TRUE(QFile::remove(path(u"a"_s)));
        ASSERT_TRUE(QDir(path(u"a.orig"_s)).removeRecursively());
    }
}

TEST_F(DirectoryTreeTest, FailedDeleteIsReportedAndNeverCalledDone)
{
    standard();
    startOnFiles(2);
    answer = gui::MsgResult::Yes;

    // A file that vanished after the tree was filled.
    ASSERT_TRUE(QFile::remove(path(u"bukkit.yml"_s)));
    chooseTreeMenu(u"bukkit.yml"_s, "删除此文件");
    // A file that became a folder is not deleted as one.
    chooseTreeMenu(u"LICENSE"_s, nullptr);
    ASSERT_TRUE(QFile::remove(path(u"LICENSE"_s)));
    // The node was filled as a file, and now a folder with content has its name. The deletion has
    // to fail instead of taking the folder with it.
    write(u"LICENSE/inside.txt"_s);
    chooseTreeMenu(u"LICENSE"_s, "删除此文件");

    // Each attempt leaves a pair, question then failure. The second question still says 文件, as the
    // node was recorded, not 文件夹.
    EXPECT_EQ(messageTexts(), (QStringList{u"你确定要删除文件\r\nbukkit.yml"_s, u"文件 bukkit.yml 删除失败"_s,
                                           u"你确定要删除文件\r\nLICENSE"_s, u"文件 LICENSE 删除失败"_s}));
    EXPECT_EQ(messages[1].icon, gui::MsgIcon::Warning);
    EXPECT_EQ(messages[1].buttons, gui::MsgButtons::Ok);
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_TRUE(exists(u"LICENSE/inside.txt"_s));
}

TEST_F(DirectoryTreeTest, DeleteInReadOnlyFolderIsReported)
{
    // For root the permission bits set below have no effect, and the deletions would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root deletes files whatever their folder's permissions";
    standard();
    startOnFiles(2);
    answer = gui::MsgResult::Yes;
    const QString region = path(u"world/region"_s);
    // Removing an entry needs write permission on the folder that holds it, not on the file, so
    // region loses that permission and keeps only reading and entering.
    ASSERT_TRUE(QFile::setPermissions(region, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    chooseTreeMenu(u"world/region/r.0.0.mca"_s, "删除此文件");
    chooseTreeMenu(u"world"_s, "删除此文件");
    // Permissions are restored before any check, so the folder can be cleared away even when a
    // check fails.
    QFile::setPermissions(region, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Takes the second message, the failure after the first question. mid() yields an empty list
    // when there are too few messages, so the comparison fails cleanly instead of reading past the
    // end.
    EXPECT_EQ(messageTexts().mid(1, 1), QStringList{u"文件 world/region/r.0.0.mca 删除失败"_s});
    EXPECT_EQ(messageTexts().mid(3, 1), QStringList{u"文件夹 world 删除失败"_s});
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_TRUE(exists(u"world/region/r.0.0.mca"_s));
}

TEST_F(DirectoryTreeTest, WithoutASelectionNothingIsDeletedOrRecycled)
{
    standard();
    startOnFiles(2);
    answer = gui::MsgResult::Yes;
    // Qt keeps the selection and the current item apart, so both are cleared to leave no node for
    // the menu actions to fall back on.
    tree()->clearSelection();
    tree()->setCurrentItem(nullptr);
    for (const char* caption : {"删除此文件", "移动此文件至回收站", "打开文件夹", "使用默认软件打开"}) {
        // Triggering a disabled action does nothing, which would let the test pass without
        // reaching the handlers, so every item is enabled first.
        treeItem(caption)->setEnabled(true);
        treeItem(caption)->trigger();
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(exists(u"plugins/a.jar"_s));
    EXPECT_FALSE(QFileInfo::exists(dataHome));
}

TEST_F(DirectoryTreeTest, RecycledFileAndFolderLandInTheTrash)
{
    standard();
    write(u"我的 世界/存档 一.dat"_s, "save");
    // The listing of the working folder, hidden entries included, is compared at the end to show
    // that recycling leaves nothing behind there.
    const QStringList cwdBefore = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The trash does not exist yet, so recycling has to create its folders itself.
    ASSERT_FALSE(QFileInfo::exists(dataHome));
    startOnFiles(2);
    answer = gui::MsgResult::Yes;

    chooseTreeMenu(u"bukkit.yml"_s, "移动此文件至回收站");
    chooseTreeMenu(u"我的 世界"_s, "移动此文件至回收站");
    // Every node is asked about as a file, folders too.
    EXPECT_EQ(messageTexts(), (QStringList{u"你确定要删除文件\r\nbukkit.yml"_s, u"你确定要删除文件\r\n我的 世界"_s}));
    EXPECT_EQ(balloonTexts(), (QStringList{u"提示: 文件 bukkit.yml 已被移动至回收站内"_s,
                                           u"提示: 文件 我的 世界 已被移动至回收站内"_s}));
    EXPECT_FALSE(exists(u"bukkit.yml"_s));
    EXPECT_FALSE(exists(u"我的 世界"_s));
    EXPECT_EQ(node(u"bukkit.yml"_s), nullptr);

    // The desktop's trash keeps the item itself under files and a record of the same name plus
    // .trashinfo under info; both are needed to restore it.
    EXPECT_TRUE(QFileInfo(trash(u"files/bukkit.yml"_s)).isFile());
    EXPECT_EQ(readFileAt(trash(u"files/我的 世界/存档 一.dat"_s)), "save");
    const QByteArray info = readFileAt(trash(u"info/我的 世界.trashinfo"_s));
    EXPECT_TRUE(info.startsWith("[Trash Info]\n")) << info.constData();
    // The original path is percent-encoded with the slashes left alone, so spaces and Chinese
    // letters appear as escapes.
    EXPECT_TRUE(info.contains("Path=" + QUrl::toPercentEncoding(path(u"我的 世界"_s), "/") + "\n")) << info.constData();
    EXPECT_TRUE(QFileInfo(trash(u"info/bukkit.yml.trashinfo"_s)).isFile());
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), cwdBefore);
}

// The recycle question is answered after the tree was filled again with
// another node selected: what the question named goes to the trash, nothing else.
TEST_F(DirectoryTreeTest, RecycleQuestionHeldOpenRecyclesWhatWasAskedAbout)
{
    standard();
    startOnFiles(2);
    // Set inside the responder and asserted after the call, so the test cannot pass if the refill
    // never took place.
    bool refilled = false;
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        messages.append(r);
        // The refresh replaces all nodes while the question is still open. The handler therefore
        // has to hold on to the path it asked about, not to a node or to the current selection.
        QTest::mouseClick(form->pictureButton(u"图形按钮_刷新文件管理列表"_s), Qt::LeftButton);
        tree()->setCurrentItem(node(u"config.json"_s));
        refilled = tree()->currentItem() == node(u"config.json"_s) && node(u"bukkit.yml"_s);
        return gui::MsgResult::Yes;
    });

    chooseTreeMenu(u"bukkit.yml"_s, "移动此文件至回收站");
    ASSERT_TRUE(refilled);
    EXPECT_EQ(messageTexts(), QStringList{u"你确定要删除文件\r\nbukkit.yml"_s});
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 文件 bukkit.yml 已被移动至回收站内"_s});
    EXPECT_FALSE(exists(u"bukkit.yml"_s));
    EXPECT_EQ(node(u"bukkit.yml"_s), nullptr);
    EXPECT_TRUE(QFileInfo(trash(u"files/bukkit.yml"_s)).isFile());
    EXPECT_TRUE(exists(u"config.json"_s));
    EXPECT_NE(node(u"config.json"_s), nullptr);
    // config.json was the current node when Yes was given, so it is the one that would be lost if
    // the selection were read again after the question.
    EXPECT_FALSE(QFileInfo::exists(trash(u"files/config.json"_s)));
}

TEST_F(DirectoryTreeTest, RecycleThatCannotBeDoneIsReported)
{
    standard();
    startOnFiles(2);
    answer = gui::MsgResult::Yes;
    // The trash cannot be made: its folder's parent is a file.
    writeFileAt(data.filePath(u"blocked"_s), "x");
    // A folder cannot be created below a plain file. The variable changes after the window has
    // started, so recycling must look it up at the time of use.
    env.set("XDG_DATA_HOME", QFile::encodeName(data.filePath(u"blocked/data"_s)));
    chooseTreeMenu(u"config.json"_s, "移动此文件至回收站");
    answer = gui::MsgResult::No;
    chooseTreeMenu(u"bukkit.yml"_s, "移动此文件至回收站");

    // A failure adds a warning after its question, while the answer No adds nothing: two messages
    // for config.json and one for bukkit.yml.
    EXPECT_EQ(messageTexts(), (QStringList{u"你确定要删除文件\r\nconfig.json"_s, u"文件 config.json 未能移动至回收站"_s,
                                           u"你确定要删除文件\r\nbukkit.yml"_s}));
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_TRUE(exists(u"config.json"_s));
    EXPECT_TRUE(exists(u"bukkit.yml"_s));
}

// The delete question is answered after something else happened while it
// was open: the server started, the tree was filled again with another node
// selected, or the dashboard listed the folders again and the page came back.
// What the question named goes, and nothing else.
TEST_F(DirectoryTreeTest, DeleteQuestionHeldOpenDeletesWhatWasAskedAbout)
{
    const auto clickMainTab = [this](int page) {
        gui::TabControl* tabs = form->tab(u"选择夹_主要"_s);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        // Reports whether the click really changed the page, which lets the caller tell a
        // disturbance that happened from one that did not.
        return tabs->currentIndex() == page;
    };
    struct Case {
        const char* label;
        // Runs while the question is open and returns whether it took effect; a false result ends
        // the test at the assertion on disturbed.
        std::function<bool()> disturb;
        bool serverRuns;
    };
    const Case cases[] = {
        {"the server starts", [] { return startTestServer(false); }, true},
        {"the tree is filled again",
         [this] {
             QTest::mouseClick(form->pictureButton(u"图形按钮_刷新文件管理列表"_s), Qt::LeftButton);
             tree()->setCurrentItem(node(u"bukkit.yml"_s));
             // The refilled tree must still list config.json, as the deletion has not been
             // confirmed yet, and the selection must now be on another file.
             return node(u"config.json"_s) && tree()->currentItem() == node(u"bukkit.yml"_s);
         },
         false},
        {"the dashboard is shown and then the page again", [&] { return clickMainTab(0) && clickMainTab(3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case starts from the full set of files and a fresh window, because the case before
        // deleted config.json and may have started the server.
        standard();
        installTestServer();
        startOnFiles(2);
        messages.clear();
        bool disturbed = false;
        gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
            messages.append(r);
            // The disturbance is over before Yes is returned, so the deletion runs against the
            // changed state.
            disturbed = c.disturb();
            return gui::MsgResult::Yes;
        });
        chooseTreeMenu(u"config.json"_s, "删除此文件");
        ASSERT_TRUE(disturbed);
        EXPECT_EQ(messageTexts(), QStringList{u"你确定要删除文件\r\nconfig.json"_s});
        // Only the last balloon is compared, so any that the disturbance itself raises do not
        // matter.
        EXPECT_EQ(balloonTexts().last(), u"提示: 文件 config.json 已成功删除"_s);
        EXPECT_FALSE(exists(u"config.json"_s));
        EXPECT_EQ(node(u"config.json"_s), nullptr);
        // Includes bukkit.yml, which the second case makes the current node: it would vanish if
        // the selection at the time of the answer were used.
        for (const char* kept : {"bukkit.yml", "world/region/r.0.0.mca", "plugins/a.jar", "start.jar"}) {
            EXPECT_TRUE(exists(QString::fromUtf8(kept))) << kept;
            EXPECT_NE(node(QString::fromUtf8(kept)), nullptr) << kept;
        }
        EXPECT_EQ(filePage(), 2);
        EXPECT_EQ(ServerRunning(), c.serverRuns);
        // Called in every case, also where no server was started, and before the server folder is
        // removed, so that no running server still works in it.
        stopTestServer();
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        ASSERT_TRUE(QDir(server).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(server));
    }
}

} // namespace
