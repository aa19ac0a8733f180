// config.ini applied to the main window, and the controls writing it back.
#include "app/Settings.h"

#include "support/MainWindowFixture.h"

#include "core/IniFile.h"
#include "core/TextEncoding.h"
#include "gui/widgets/TabControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes a config.ini byte for byte, starts the real main window on it and compares the controls
// with the text, then works in the other direction by clicking, typing or pasting and reading the
// file back. The expected values fix how the two sides map: which texts count as true, which
// choice an unknown value falls back to, and what a missing key gives. Several cases also compare
// the whole file, because loading must not rewrite settings it merely read. A test that starts the
// window in a loop resets the global objects at the end of each round.
class SettingsTest : public MainWindowFixture {
protected:
    // Reads through a new IniFile on each call, so the answer comes from the disk and not from
    // what the window holds. The default <missing> keeps an absent key apart from one stored with
    // an empty value.
    QString stored(const QString& section, const QString& key)
    {
        return IniFile(configPath()).read(section, key, u"<missing>"_s);
    }
    void showPage(int page) { form->tab(u"选择夹_主要"_s)->setCurrentIndex(page); }
    // Clicks 6 pixels from the left edge, where the indicator sits. A check box or radio button
    // takes clicks on its indicator and label only, so the middle of a wide control with a short
    // label could miss.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // One plugin, so the plugin list and the tree have something to show
    // (an empty view shows the empty page instead).
    void putPlugin()
    {
        // A failed ASSERT here leaves this helper but not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(QDir().mkpath(programDir.filePath(u"server/plugins"_s)));
        QFile f(programDir.filePath(u"server/plugins/a.jar"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(SettingsTest, OnlyTheTextZhenIsTrue)
{
    for (const QString& text : {u"真"_s})
        EXPECT_TRUE(ParseBool(text));
    // The whole text has to match: a leading space is enough to make 真 false, and the usual
    // English and numeric spellings are false too.
    for (const QString& text : {u"假"_s, u"true"_s, u"1"_s, u"TRUE"_s, u""_s, u" 真"_s})
        EXPECT_FALSE(ParseBool(text)) << text.toStdString();
}

TEST_F(SettingsTest, ValuesLoadIntoTheirControls)
{
    // Several values are deliberately near misses: Top=true and Minimize=1 are not 真, ByteType is
    // a lower-case g, and CountdownSaveType is 7, where the stored choices tested here are 1 and
    // 2.
    writeConfig("[Window]\r\nFirsttime=false\r\nTop=true\r\nMinimize=1\r\nSubtitle=\r\n"
                "[RAM]\r\nMAXRAM=4096\r\nMINRAM=1024\r\nByteType=g\r\n"
                "[Custom]\r\nCommand=a;;b;\r\n"
                "[Properties]\r\nType=1\r\n"
                "[Encode]\r\nType=1\r\n"
                "[Task]\r\nCountdownSaveType=7\r\n"
                "[Core]\r\nCoreParameter=-Dfile.encoding=UTF-8\r\n");
    gui::Form& f = start();
    EXPECT_FALSE(f.checkBox(u"选择框_窗口置顶"_s)->isChecked());
    // The flag is checked apart from the box, since the window could stay on top while the box
    // reads unchecked.
    EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.checkBox(u"选择框_禁止托盘"_s)->isChecked());
    EXPECT_EQ(f.edit(u"编辑框_最大内存"_s)->text(), u"4096"_s);
    EXPECT_EQ(f.edit(u"编辑框_最小内存"_s)->text(), u"1024"_s);
    // The unit is matched by case: g is not G, so the box shows M.
    EXPECT_EQ(f.combo(u"组合框_内存单位"_s)->currentText(), u"M"_s);
    QComboBox* quick = f.combo(u"组合框_快捷命令"_s);
    // Splitting a;;b; at the semicolons gives a, an empty part, b and another empty part; the
    // empty ones are dropped, which leaves two entries.
    ASSERT_EQ(quick->count(), 2);
    EXPECT_EQ(quick->itemText(0), u"a"_s);
    EXPECT_EQ(quick->itemText(1), u"b"_s);
    EXPECT_EQ(quick->currentIndex(), 0);
    EXPECT_TRUE(f.radio(u"单选框_数字格式配置文件"_s)->isChecked());
    EXPECT_FALSE(f.radio(u"单选框_英文格式配置文件"_s)->isChecked());
    EXPECT_TRUE(f.radio(u"单选框_使用GB2312编码"_s)->isChecked());
    EXPECT_FALSE(f.radio(u"单选框_使用UTF8编码"_s)->isChecked());
    // The unknown value 7 selects the same button as a missing key does.
    EXPECT_TRUE(f.radio(u"单选框_计划任务_保留暂停时间"_s)->isChecked());
    // The value has an equals sign of its own, so only the first one on the line may divide key
    // from value.
    EXPECT_EQ(f.edit(u"编辑框_额外启动参数"_s)->text(), u"-Dfile.encoding=UTF-8"_s);
    EXPECT_TRUE(f.lookupFailures().isEmpty()) << f.lookupFailures().join(u", "_s).toStdString();
}

TEST_F(SettingsTest, OnlyZhenChecksABox)
{
    // Even 是, a Chinese yes, leaves all six boxes unchecked.
    for (const char* value : {"true", "1", "TRUE", "是"}) {
        writeConfig(QByteArray("[Window]\nFirsttime=false\nTop=") + value + "\nMinimize=" + value + "\nOpenRun=" + value
                    + "\nFileTreeFold=" + value + "\n[Core]\nModed64=" + value + "\nModedfml=" + value + "\n");
        gui::Form& f = start();
        for (const char* box : {"选择框_窗口置顶", "选择框_禁止托盘", "选择框_启动自动开服", "选择框_结构图显示加减框",
                                "选择框_d64模式", "选择框_dfml模式"})
            EXPECT_FALSE(f.checkBox(QString::fromUtf8(box))->isChecked()) << box << " with " << value;
        ResetGlobalObjectsForTest();
    }
}

TEST_F(SettingsTest, TrueValuesAndChoicesLoad)
{
    writeConfig("[Window]\nFirsttime=false\nTop=真\nMinimize=真\nFileTreeFold=真\n"
                "[RAM]\nByteType=G\n[Task]\nCountdownSaveType=2\n");
    gui::Form& f = start();
    EXPECT_TRUE(f.checkBox(u"选择框_窗口置顶"_s)->isChecked());
    EXPECT_TRUE(f.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.checkBox(u"选择框_禁止托盘"_s)->isChecked());
    EXPECT_TRUE(f.checkBox(u"选择框_结构图显示加减框"_s)->isChecked());
    EXPECT_EQ(f.combo(u"组合框_内存单位"_s)->currentText(), u"G"_s);
    EXPECT_TRUE(f.radio(u"单选框_计划任务_全部重新计时"_s)->isChecked());
}

// Clicking one mode clears the other, but loading must not set off that rule: it would uncheck one
// of the two boxes and write the change into the user's file.
TEST_F(SettingsTest, LoadingBothModesChecksBothAndRewritesNothing)
{
    const QByteArray original = "[Window]\r\nFirsttime=false\r\n[Core]\r\nModed64=真\r\nModedfml=真\r\n";
    writeConfig(original);
    // The time is compared as well as the bytes, because saving identical text would pass the
    // comparison of contents.
    const QDateTime before = QFileInfo(configPath()).lastModified();
    gui::Form& f = start();
    EXPECT_TRUE(f.checkBox(u"选择框_d64模式"_s)->isChecked());
    EXPECT_TRUE(f.checkBox(u"选择框_dfml模式"_s)->isChecked());
    EXPECT_EQ(readConfig(), original);
    EXPECT_EQ(QFileInfo(configPath()).lastModified(), before);
}

TEST_F(SettingsTest, MissingFileGivesDefaultsAndLoadingWritesNothing)
{
    // The file tabs are expected at index 0 below, which needs a view that is not empty.
    putPlugin();
    gui::Form& f = start();
    // The first-run message wrote its key; loading the settings again without
    // a file must create nothing.
    ASSERT_TRUE(QFile::remove(configPath()));
    LoadSettings();
    EXPECT_FALSE(QFileInfo::exists(configPath()));
    EXPECT_EQ(f.edit(u"编辑框_最大内存"_s)->text(), u"0"_s);
    EXPECT_EQ(f.edit(u"编辑框_最小内存"_s)->text(), u"0"_s);
    EXPECT_EQ(f.combo(u"组合框_内存单位"_s)->currentIndex(), 0);
    // Without a Command key the list holds eight default commands, whereas a stored Command
    // replaces them.
    EXPECT_EQ(f.combo(u"组合框_快捷命令"_s)->count(), 8);
    EXPECT_TRUE(f.radio(u"单选框_英文格式配置文件"_s)->isChecked());
    EXPECT_TRUE(f.radio(u"单选框_使用UTF8编码"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_d64模式"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_dfml模式"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_窗口置顶"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_禁止托盘"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_启动自动开服"_s)->isChecked());
    EXPECT_FALSE(f.checkBox(u"选择框_结构图显示加减框"_s)->isChecked());
    EXPECT_EQ(f.tab(u"选择夹_文件管理"_s)->currentIndex(), 0);
    EXPECT_TRUE(f.radio(u"单选框_计划任务_保留暂停时间"_s)->isChecked());
    EXPECT_EQ(f.edit(u"编辑框_额外启动参数"_s)->text(), u""_s);
    // With no subtitle stored, the window keeps the title from the form's definition.
    EXPECT_EQ(f.window()->windowTitle(), f.definition().title);
}

// No such jar is put in the server folder, so loading replaces the stored name. Unlike the other
// loads tested here, this one does write to config.ini, and the user is told by an error balloon.
TEST_F(SettingsTest, MissingCustomCoreFallsBackToStartJar)
{
    writeConfig("[Window]\nFirsttime=false\n[Core]\nCoreName=paper-1.20.jar\n");
    start();
    EXPECT_EQ(stored(u"Core"_s, u"CoreName"_s), u"start.jar"_s);
    // Must stop the test when the list is empty, since first() needs an element.
    ASSERT_FALSE(Globals()->trayIcon->balloons().isEmpty());
    const TrayIcon::Balloon b = Globals()->trayIcon->balloons().first();
    EXPECT_EQ(b.title, u"提示"_s);
    EXPECT_EQ(b.text, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s);
    EXPECT_EQ(b.kind, BalloonError);
    EXPECT_EQ(form->combo(u"组合框_服务端核心列表"_s)->currentIndex(), 0);
}

// start.jar is not created either, but it is itself the fallback, so there is nothing to switch to
// and nothing to report.
TEST_F(SettingsTest, StartJarThatIsMissingAsksNothing)
{
    writeConfig("[Window]\nFirsttime=false\n[Core]\nCoreName=start.jar\n");
    start();
    EXPECT_TRUE(Globals()->trayIcon->balloons().isEmpty());
}

TEST_F(SettingsTest, ClickingD64UnchecksDfmlAndStoresBoth)
{
    writeConfig("[Window]\nFirsttime=false\n[Core]\nModedfml=真\n");
    gui::Form& f = start();
    showPage(6);
    QCheckBox* d64 = f.checkBox(u"选择框_d64模式"_s);
    QCheckBox* dfml = f.checkBox(u"选择框_dfml模式"_s);
    ASSERT_TRUE(dfml->isChecked());
    // One click has to write two keys. Modedfml becomes an explicit 假 and is not just left at its
    // old 真, which would load both boxes checked at the next start.
    click(d64);
    EXPECT_TRUE(d64->isChecked());
    EXPECT_FALSE(dfml->isChecked());
    EXPECT_EQ(stored(u"Core"_s, u"Moded64"_s), u"真"_s);
    EXPECT_EQ(stored(u"Core"_s, u"Modedfml"_s), u"假"_s);
    click(dfml);
    EXPECT_FALSE(d64->isChecked());
    EXPECT_EQ(stored(u"Core"_s, u"Moded64"_s), u"假"_s);
    EXPECT_EQ(stored(u"Core"_s, u"Modedfml"_s), u"真"_s);
}

TEST_F(SettingsTest, TypingStoresEveryKeystroke)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    showPage(6);
    QLineEdit* max = f.edit(u"编辑框_最大内存"_s);
    max->setFocus();
    // The missing key loads as 0; with it selected, the first key replaces it, so the stored text
    // begins as 4 and not with the old zero.
    max->selectAll();
    QStringList seen;
    // Looping over a QByteArray gives the four digits; a bare string literal would also give its
    // closing null character as a key.
    for (const char key : QByteArray("4096")) {
        QTest::keyClick(max, key);
        seen << stored(u"RAM"_s, u"MAXRAM"_s);
    }
    EXPECT_EQ(seen, (QStringList{u"4"_s, u"40"_s, u"409"_s, u"4096"_s}));
}

// As with the Windows edit style they had, the memory boxes take digits only:
// a key that is not a digit is refused, and so is a paste that is not all digits.
TEST_F(SettingsTest, MemoryBoxesTakeDigitsOnly)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    showPage(6);
    for (const char* name : {"编辑框_最大内存", "编辑框_最小内存"}) {
        QLineEdit* box = f.edit(QString::fromUtf8(name));
        box->setFocus();
        box->selectAll();
        // Keys are judged one at a time: everything but the 1 and the 2 is refused, which leaves
        // 12.
        QTest::keyClicks(box, u"1$(touch x)2 G"_s);
        EXPECT_EQ(box->text(), u"12"_s) << name;
        // A paste is taken whole or not at all, so 4x does not leave a 4. The full-width ３ is a
        // digit to Unicode but is refused as well.
        for (const QString& refused : {u"4x"_s, u"３"_s, u" 4"_s}) {
            gui::setClipboardText(refused);
            box->paste();
            EXPECT_EQ(box->text(), u"12"_s) << name;
        }
        gui::setClipboardText(u"34"_s);
        // The cursor still stands behind 12, so pasting 34 adds to it and gives 1234.
        box->paste();
        EXPECT_EQ(box->text(), u"1234"_s) << name;
    }
    EXPECT_EQ(stored(u"RAM"_s, u"MAXRAM"_s), u"1234"_s);
    EXPECT_EQ(stored(u"RAM"_s, u"MINRAM"_s), u"1234"_s);
}

// A memory value in config.ini that is not digits only counts as empty; the
// file keeps it until the box is changed.
TEST_F(SettingsTest, MemoryValuesThatAreNotDigitsLoadEmpty)
{
    struct Case {
        QByteArray stored;
        QString shown;
    };
    // Nothing is salvaged from a bad value: 2G does not load as 2. An empty value stays empty,
    // while a missing key gives 0.
    const Case cases[] = {
        {"MAXRAM=1$(touch x)\nMINRAM=`id`\n", u""_s},
        {"MAXRAM=2G\nMINRAM=5 12\n", u""_s},
        {"MAXRAM=\xef\xbc\x92\xef\xbc\x90\nMINRAM=-1\n", u""_s}, // full-width digits
        {"MAXRAM=\nMINRAM=\n", u""_s},
        {"MAXRAM=2048\nMINRAM=2048\n", u"2048"_s},
        {"", u"0"_s}, // missing keys: the default
    };
    for (const Case& c : cases) {
        const QByteArray file = "[Window]\nFirsttime=false\n[RAM]\n" + c.stored;
        writeConfig(file);
        gui::Form& f = start();
        EXPECT_EQ(f.edit(u"编辑框_最大内存"_s)->text(), c.shown) << c.stored.constData();
        EXPECT_EQ(f.edit(u"编辑框_最小内存"_s)->text(), c.shown) << c.stored.constData();
        // The box may show empty, yet the text in the file has to survive the load.
        EXPECT_EQ(readConfig(), file);
        ResetGlobalObjectsForTest();
    }
}

TEST_F(SettingsTest, WritersKeepCommentsAndUnknownKeys)
{
    writeConfig("; launcher settings\r\n[Window]\r\nFirsttime=false\r\nColour=blue\r\n\r\n"
                "[Unknown]\r\nx = 1\r\n");
    gui::Form& f = start();
    showPage(6);
    click(f.checkBox(u"选择框_启动自动开服"_s));
    click(f.radio(u"单选框_使用GB2312编码"_s));
    // OpenRun goes at the end of the existing [Window] section, before the blank line that closes
    // it. There is no [Encode] section, so one is added at the end of the file. The spaces in x =
    // 1 and the CRLF line ends stay as they were.
    EXPECT_EQ(readConfig(), QByteArray("; launcher settings\r\n[Window]\r\nFirsttime=false\r\nColour=blue\r\n"
                                       "OpenRun=真\r\n\r\n[Unknown]\r\nx = 1\r\n[Encode]\r\nType=1\r\n"));
}

TEST_F(SettingsTest, GbkFileFromTheWindowsProgramReads)
{
    // Both values are GBK bytes, so the 真 is recognised only if the file is decoded before the
    // comparison.
    writeConfig("[Window]\r\nFirsttime=false\r\nTop=" + WideToText(u"真"_s, kCodePageGbk) + "\r\n"
                "Subtitle=" + WideToText(u"我的服务器"_s, kCodePageGbk) + "\r\n");
    gui::Form& f = start();
    EXPECT_TRUE(f.checkBox(u"选择框_窗口置顶"_s)->isChecked());
    EXPECT_EQ(f.edit(u"编辑框_自定义副标题"_s)->text(), u"我的服务器"_s);
}

TEST_F(SettingsTest, ChoicesAndFilePageLinksAreStored)
{
    writeConfig("[Window]\nFirsttime=false\n");
    putPlugin();
    gui::Form& f = start();
    showPage(4);
    click(f.radio(u"单选框_计划任务_保留全部时间"_s));
    EXPECT_EQ(stored(u"Task"_s, u"CountdownSaveType"_s), u"1"_s);
    click(f.radio(u"单选框_计划任务_全部重新计时"_s));
    EXPECT_EQ(stored(u"Task"_s, u"CountdownSaveType"_s), u"2"_s);

    showPage(3);
    QTest::mouseClick(f.widget(u"超级链接框_切换至目录结构图"_s), Qt::LeftButton);
    // The stored number is the index of the tab: 2 for the tree, 1 for the page the other link
    // opens.
    EXPECT_EQ(stored(u"Window"_s, u"FilePage"_s), u"2"_s);
    EXPECT_EQ(f.tab(u"选择夹_文件管理"_s)->currentIndex(), 2);
    // The box goes with the tree page. isHidden() asks about the box's own state, whatever the
    // visibility of its parents.
    EXPECT_FALSE(f.checkBox(u"选择框_结构图显示加减框"_s)->isHidden());
    QTest::mouseClick(f.widget(u"超级链接框_切换模组管理"_s), Qt::LeftButton);
    EXPECT_EQ(stored(u"Window"_s, u"FilePage"_s), u"1"_s);
    EXPECT_TRUE(f.checkBox(u"选择框_结构图显示加减框"_s)->isHidden());
}

} // namespace
