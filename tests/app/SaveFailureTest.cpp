// Every file the window saves, when the save fails (here: the disk is full):
// the old file stays as it was and the status bar says so.
#include "support/FileSizeLimit.h"
#include "support/MainWindowFixture.h"

#include "app/Settings.h"
#include "config/ServerPropertiesDocument.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "runtime/StartScripts.h"
#include "runtime/TaskStore.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each value is one way of saving: the test puts `old` on disk, starts the window, switches to
// `page`, runs `save` under a file size limit, then compares the status bar with `said` and the
// file with `old`.
struct FailedSave {
    const char* name;
    const char* file;  // in the program folder
    QByteArray old;
    int page;
    std::function<void(gui::Form&)> save;
    QString said;      // the status bar's text, before the reason
    bool reasonGiven;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const FailedSave& c, std::ostream* os)
{
    *os << c.name;
}

void click(gui::Form& f, const char* button)
{
    QTest::mouseClick(f.button(QString::fromUtf8(button)), Qt::LeftButton);
}

// Serves both as the start configuration of every case and as the old content of the ConfigIni
// case, so writing that file a second time changes nothing.
const QByteArray kConfig = "[Window]\r\nFirsttime=false\r\n";

class SaveFailureTest : public MainWindowFixture, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(SaveFailureTest, KeepsTheOldFileAndSaysSo)
{
    const FailedSave& c = GetParam();
    // Must come before the old file is written, because in the ConfigIni case both are the same
    // config.ini.
    writeConfig(kConfig);
    const QString path = programDir.filePath(QString::fromUtf8(c.file));
    // Two kinds of path occur: "server/..." needs its folder made, while for "task.json" the
    // folder is already there and mkpath just succeeds.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(c.old);
    old.close();

    // The window starts only now, with the old file already on disk.
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(c.page);
    {
        // Not even the first bytes of the new content fit.
        const FileSizeLimit full(4);
        // The limit ends with this block, so the setup above is written in full.
        c.save(f);
    }
    const QString shown = f.statusBar(u"状态条_信息"_s)->sectionText(1);
    EXPECT_TRUE(shown.startsWith(c.said)) << shown.toStdString();
    // ConfigIni gives no reason, so there only the start of the text is checked.
    if (c.reasonGiven) {
        EXPECT_GT(shown.size(), c.said.size()) << "the reason is given";
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), c.old);
}

INSTANTIATE_TEST_SUITE_P(
    , SaveFailureTest,
    ::testing::Values(
        FailedSave{"BatchScript", "server/[Quillorn] 快捷开服脚本.bat", "old", 5,
                   [](gui::Form& f) { click(f, "按钮_工具箱_生成BAT脚本"); }, kStartScriptSaveFailedMessage, true},
        FailedSave{"ShellScript", "server/[Quillorn] 快捷开服脚本.sh", "old", 5,
                   [](gui::Form& f) { click(f, "按钮_工具箱_生成SH脚本"); }, kStartScriptSaveFailedMessage, true},
        FailedSave{"ServerProperties", "server/server.properties", "max-players=20\n", 2,
                   [](gui::Form& f) {
                       QLineEdit* limit = f.edit(u"编辑框_游戏玩家上限"_s);
                       // Typed keys make a QLineEdit emit textEdited, which setText would not.
                       limit->setFocus();
                       QTest::keyClicks(limit, u"50"_s);
                   },
                   kServerPropertiesNotSavedMessage + u": "_s, true},
        FailedSave{"TaskFile", "task.json",
                   R"([{"id":1,"timer":60,"type":"say a","pause":"60","disposable":"假"}])", 4,
                   [](gui::Form& f) {
                       f.edit(u"编辑框_计划任务_秒"_s)->setText(u"30"_s);
                       click(f, "按钮_添加任务");
                   },
                   kTaskSaveFailedMessage, true},
        FailedSave{"ConfigIni", "config.ini", kConfig, 6,
                   [](gui::Form& f) {
                       QCheckBox* box = f.checkBox(u"选择框_启动自动开服"_s);
                       // A QCheckBox reacts only over its indicator and label, so the click goes
                       // near the left edge; the middle of a wide box could miss.
                       QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                   },
                   kSettingNotSavedMessage, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
