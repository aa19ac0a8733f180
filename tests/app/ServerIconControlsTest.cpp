// The server icon block of the server.properties page through the real window.
#include "app/ServerIconControls.h"

#include "support/EncodedPicture.h"
#include "support/FileManagerFixture.h"

#include "gui/widgets/PictureBox.h"

#include <QFile>
#include <QImage>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the server icon buttons with real mouse clicks and judges the outcome by the file on
// disk, the picture box and both buttons together. A test that needs an icon from the beginning
// writes server-icon.png before startOnProperties. The scripted replies, fileAnswer for the file
// dialog and answer for the message box, must be set before the click that uses them. Requests,
// messages and balloons pile up during a test, so later checks count from earlier ones or look at
// the last entry.
QByteArray picture(int width, int height, QRgb colour = qRgba(30, 120, 200, 255))
{
    return EncodedPicture(width, height, "PNG", colour);
}

class ServerIconControlsTest : public FileManagerFixture {
protected:
    gui::Form& startOnProperties()
    {
        // The configuration has to be on disk before start() brings up the window.
        writeConfig("[Window]\r\nFirsttime=false\r\n");
        gui::Form& f = start();
        f.tab(u"选择夹_主要"_s)->setCurrentIndex(2);
        return f;
    }
    QPushButton* addButton() const { return form->button(u"按钮_添加服务端图标"_s); }
    QPushButton* deleteButton() const { return form->button(u"按钮_删除服务端图标"_s); }
    gui::PictureBox* box() const { return form->picture(u"图片框_服务端图标"_s); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Comparing bytes rather than pixels means the chosen file must be stored unchanged: a
    // re-encoded PNG of the same picture would fail here.
    void expectIcon(const QByteArray& bytes)
    {
        EXPECT_EQ(read(u"server-icon.png"_s), bytes);
        EXPECT_EQ(box()->picture(), QImage::fromData(bytes));
        EXPECT_EQ(box()->picture().size(), QSize(64, 64));
        EXPECT_EQ(addButton()->text(), u"更换"_s);
        EXPECT_TRUE(deleteButton()->isEnabled());
    }
    // The exact opposite of expectIcon, which also holds after a failed save and after a delete.
    void expectNoIcon()
    {
        EXPECT_FALSE(exists(u"server-icon.png"_s));
        EXPECT_FALSE(box()->hasPicture());
        EXPECT_EQ(addButton()->text(), u"添加"_s);
        EXPECT_FALSE(deleteButton()->isEnabled());
    }
};

TEST_F(ServerIconControlsTest, StartShowsTheIconThatIsThere)
{
    const QByteArray icon = picture(64, 64);
    write(u"server-icon.png"_s, icon);
    startOnProperties();
    expectIcon(icon);
}

TEST_F(ServerIconControlsTest, A64By64PngBecomesTheIcon)
{
    startOnProperties();
    expectNoIcon();
    const QByteArray first = picture(64, 64);
    // The space and the Chinese characters in the name check that such a path survives the trip
    // from the dialog to the copy.
    fileAnswer = {outsideFile(u"我的 图标.png"_s, first)};
    click(addButton());
    ASSERT_EQ(fileRequests.size(), 1);
    EXPECT_EQ(fileRequests[0].filter, u"64x64大小 PNG格式图片 (*.png)"_s);
    EXPECT_FALSE(fileRequests[0].multiple);
    // Comparing the whole list also proves that starting the window raised no balloon.
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 已成功添加图片"_s});
    EXPECT_EQ(balloons().last().kind, 1);
    expectIcon(first);

    // Replacing is allowed while the server runs.
    reportServer(true, true);
    // Another colour gives other bytes, so the check below cannot pass on the first icon.
    const QByteArray second = picture(64, 64, qRgba(200, 20, 20, 128));
    fileAnswer = {outsideFile(u"second.png"_s, second)};
    click(addButton());
    expectIcon(second);
}

TEST_F(ServerIconControlsTest, WrongPicturesAndCancelChangeNothing)
{
    const QByteArray icon = picture(64, 64);
    write(u"server-icon.png"_s, icon);
    startOnProperties();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* balloon;  // nullptr: cancelled, nothing said
    };
    // 64x65 and 65x64 each miss by one pixel in one direction, so a check of only width or only
    // height would let one through. The third has a PNG signature but no image, and gets the same
    // message as a wrong size.
    const Case cases[] = {
        {"tall.png", picture(64, 65), "你选择的图片大于或小于 64 x 64"},
        {"wide.png", picture(65, 64), "你选择的图片大于或小于 64 x 64"},
        {"garbage.png", QByteArray("\x89PNG\r\n\x1a\n then nothing"), "你选择的图片大于或小于 64 x 64"},
        {nullptr, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "cancel");
        // Balloons of earlier cases are still in the list, so each case counts from here.
        const int before = int(balloons().size());
        // An empty list stands for a cancelled dialog.
        fileAnswer = c.name ? QStringList{outsideFile(QString::fromUtf8(c.name), c.bytes)} : QStringList();
        click(addButton());
        if (c.balloon) {
            ASSERT_EQ(balloons().size(), before + 1);
            EXPECT_EQ(balloons().last().title, u"提示"_s);
            EXPECT_EQ(balloons().last().text, QString::fromUtf8(c.balloon));
            EXPECT_EQ(balloons().last().kind, 2);
        } else {
            EXPECT_EQ(balloons().size(), before);
        }
        expectIcon(icon);
    }
}

TEST_F(ServerIconControlsTest, SaveThatFailsIsReported)
{
    startOnProperties();
    // A file where the server folder should be: the icon has nowhere to go.
    ASSERT_TRUE(QDir(server).removeRecursively());
    // cleanPath drops a trailing slash, which would keep the name from being opened as a plain
    // file.
    QFile blocker(QDir::cleanPath(server));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fileAnswer = {outsideFile(u"icon.png"_s, picture(64, 64))};
    click(addButton());
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 服务器图标保存失败"_s});
    expectNoIcon();
}

TEST_F(ServerIconControlsTest, DeleteAsksAndIsRefusedWhileOnline)
{
    const QByteArray icon = picture(64, 64);
    write(u"server-icon.png"_s, icon);
    startOnProperties();

    reportServer(true, true);
    click(deleteButton());
    // While online the refusal comes before any question.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 请在关闭服务端状态下删除"_s});
    EXPECT_EQ(balloons().last().kind, 2);
    expectIcon(icon);

    // Still starting (running, not online): not refused.
    reportServer(true, false);
    answer = gui::MsgResult::No;
    click(deleteButton());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, u"确认操作"_s);
    EXPECT_EQ(messages[0].text, u"确定删除当前服务器图标?"_s);
    EXPECT_EQ(messages[0].buttons, gui::MsgButtons::YesNo);
    EXPECT_EQ(messages[0].icon, gui::MsgIcon::Warning);
    expectIcon(icon);

    // The earlier refusal is still listed, hence last() below.
    answer = gui::MsgResult::Yes;
    click(deleteButton());
    EXPECT_EQ(balloonTexts().last(), u"提示: 已成功移除服务器图标"_s);
    EXPECT_EQ(balloons().last().kind, 1);
    expectNoIcon();
}

// The server goes online while the question is open: the answer comes too
// late to delete the icon of a server that is up.
TEST_F(ServerIconControlsTest, DeleteQuestionAnsweredAfterTheServerWentOnline)
{
    const QByteArray icon = picture(64, 64);
    write(u"server-icon.png"_s, icon);
    installTestServer();
    startOnProperties();
    bool online = false;
    // Runs while the question is open: it brings the server online, then says Yes. A state checked
    // only before asking would be out of date by then.
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        messages.append(r);
        online = startTestServer(true);
        return gui::MsgResult::Yes;
    });
    click(deleteButton());
    // Without a server that is really up, the refusal below would prove nothing.
    ASSERT_TRUE(online);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, u"确定删除当前服务器图标?"_s);
    EXPECT_EQ(balloonTexts().last(), u"提示: 请在关闭服务端状态下删除"_s);
    EXPECT_EQ(balloons().last().kind, 2);
    expectIcon(icon);
}

TEST_F(ServerIconControlsTest, IconRemovedByHandIsReportedAndNoLongerShown)
{
    write(u"server-icon.png"_s, picture(64, 64));
    startOnProperties();
    // Removed only after the window has shown it, so the controls still offer the delete.
    ASSERT_TRUE(QFile::remove(path(u"server-icon.png"_s)));
    answer = gui::MsgResult::Yes;
    click(deleteButton());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 图标已被手动移除或服务器占用，导致删除失败"_s});
    EXPECT_EQ(balloons().last().kind, 2);
    // Although the delete failed, the controls follow the disk and show no icon.
    expectNoIcon();
}

} // namespace
