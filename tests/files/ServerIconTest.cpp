/*
 * The tests take a server icon from choice to removal: a picture outside the server folder is read
 * and judged, its bytes are saved as server-icon.png, the state for the window is read back and
 * the icon is deleted. ReadServerIconChoice returns the bytes it judged and SaveServerIcon takes
 * bytes, not a path, so the chosen file plays no part after the check. ServerFolderFixture
 * supplies the server folder and the files outside it.
 */
#include "files/ServerIcon.h"

#include "files/ServerFolderFixture.h"
#include "support/EncodedPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace {

QByteArray picture(int width, int height, const char* format = "PNG", QRgb colour = qRgba(30, 120, 200, 255))
{
    return EncodedPicture(width, height, format, colour);
}

class ServerIconTest : public ServerFolderFixture {};

TEST_F(ServerIconTest, OnlyA64By64PngIsAccepted)
{
    struct Case {
        QString name;
        QByteArray bytes;
        bool accepted;
        QString error;
    };
    const QString wrongSize = u"你选择的图片大于或小于 64 x 64"_s;
    // The size message also answers for bytes that cannot be decoded, as garbage.png and empty.png
    // show. 64 x 65 and 65 x 64 are each wrong in one side by one pixel, so a check of a single
    // side would let one of them through.
    QList<Case> cases = {
        {u"ok.png"_s, picture(64, 64), true, u""_s},
        {u"tall.png"_s, picture(64, 65), false, wrongSize},
        {u"wide.png"_s, picture(65, 64), false, wrongSize},
        {u"small.png"_s, picture(32, 32), false, wrongSize},
        {u"garbage.png"_s, "\x89PNG\r\n\x1a\n but nothing after", false, wrongSize},
        {u"empty.png"_s, QByteArray(), false, wrongSize},
    };
    // Qt may be installed without a JPEG writer, and then this case is left out. The file is still
    // named .png, so only its content can give it away.
    if (QImageWriter::supportedImageFormats().contains("jpeg"))
        cases.append({u"photo.png"_s, picture(64, 64, "JPEG"), false, u"你选择的图片不是 PNG 格式"_s});
    for (const Case& c : std::as_const(cases)) {
        SCOPED_TRACE(c.name.toStdString());
        const ServerIconChoice choice = ReadServerIconChoice(outsideFile(c.name, c.bytes));
        EXPECT_EQ(choice.accepted, c.accepted);
        EXPECT_EQ(choice.error, c.error);
        // The bytes come back for a refused choice too, so a caller must look at accepted before
        // saving them.
        EXPECT_EQ(choice.bytes, c.bytes);
    }
    EXPECT_FALSE(ReadServerIconChoice(path(u"missing.png"_s)).accepted);
}

TEST_F(ServerIconTest, TheCheckedBytesAreTheOnesSaved)
{
    const QByteArray icon = picture(64, 64);
    const QString chosen = outsideFile(u"icon.png"_s, icon);
    const ServerIconChoice choice = ReadServerIconChoice(chosen);
    ASSERT_TRUE(choice.accepted);
    // The chosen file changes after the check: what was checked is what is saved.
    writeFileAt(chosen, "not a picture");
    ASSERT_TRUE(SaveServerIcon(server, choice.bytes));
    EXPECT_EQ(read(u"server-icon.png"_s), icon);

    const ServerIconState state = CurrentServerIconState(server);
    EXPECT_TRUE(state.hasIcon);
    EXPECT_EQ(state.picture, icon);
    EXPECT_EQ(state.addCaption, u"更换"_s);
    EXPECT_TRUE(state.deleteEnabled);

    // Replacing writes the new bytes over the old icon.
    const QByteArray other = picture(64, 64, "PNG", qRgba(200, 20, 20, 128));
    // With equal bytes the read below would pass even if the second save wrote nothing.
    ASSERT_NE(other, icon);
    ASSERT_TRUE(SaveServerIcon(server, ReadServerIconChoice(outsideFile(u"other.png"_s, other)).bytes));
    EXPECT_EQ(read(u"server-icon.png"_s), other);
}

TEST_F(ServerIconTest, AFileNamingAPictureIsNotThatPicture)
{
    const QString real = outsideFile(u"real.png"_s, picture(64, 64));
    // The content of pointer.png is the path of a valid icon, which must be treated as undecodable
    // bytes and not followed.
    const ServerIconChoice choice = ReadServerIconChoice(outsideFile(u"pointer.png"_s, QFile::encodeName(real)));
    EXPECT_FALSE(choice.accepted);
    EXPECT_EQ(choice.error, u"你选择的图片大于或小于 64 x 64"_s);
}

TEST_F(ServerIconTest, SavingReplacesALinkAndNeedsTheServerFolder)
{
    const QString target = outsideFile(u"kept.png"_s, "kept");
    // Writing through this link would overwrite "kept" outside the server folder. The link itself
    // has to give way to a regular file.
    link(u"server-icon.png"_s, target);
    const QByteArray icon = picture(64, 64);
    ASSERT_TRUE(SaveServerIcon(server, icon));
    EXPECT_FALSE(QFileInfo(path(u"server-icon.png"_s)).isSymLink());
    EXPECT_EQ(read(u"server-icon.png"_s), icon);
    EXPECT_EQ(readFileAt(target), "kept");

    EXPECT_FALSE(SaveServerIcon(path(u"no-such-folder"_s), icon));
    EXPECT_FALSE(QFileInfo::exists(path(u"no-such-folder"_s)));
}

TEST_F(ServerIconTest, DeletingIsRefusedOnlineAndReportsAMissingFile)
{
    // A text means refuse and show it, nullopt means go on. RemoveServerIcon takes no online flag,
    // so the caller has to ask here first.
    EXPECT_EQ(RefuseServerIconDeletion(true), std::optional<QString>(u"请在关闭服务端状态下删除"_s));
    EXPECT_EQ(RefuseServerIconDeletion(false), std::nullopt);

    write(u"server-icon.png"_s, picture(64, 64));
    EXPECT_EQ(RemoveServerIcon(server), ServerIconRemoval::Removed);
    EXPECT_FALSE(exists(u"server-icon.png"_s));
    EXPECT_EQ(ServerIconRemovalText(ServerIconRemoval::Removed), u"已成功移除服务器图标"_s);

    // Removed by hand before the button was pressed.
    EXPECT_EQ(RemoveServerIcon(server), ServerIconRemoval::Missing);
    EXPECT_EQ(ServerIconRemovalText(ServerIconRemoval::Missing), u"图标已被手动移除或服务器占用，导致删除失败"_s);
    const ServerIconState state = CurrentServerIconState(server);
    EXPECT_FALSE(state.hasIcon);
    EXPECT_TRUE(state.picture.isEmpty());
    EXPECT_EQ(state.addCaption, u"添加"_s);
    EXPECT_FALSE(state.deleteEnabled);
}

} // namespace
