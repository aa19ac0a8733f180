/*
 * Drives the launcher window with mouse and key events against a real server process and reads the
 * outcome back from the widgets' texts. SetUp lays out the server folder and the configuration
 * before a window exists; launch then builds the window and sets the form that the clicking,
 * typing and reading helpers use, so it comes before them. The wait helpers run the event loop
 * while they poll, which lets process output and timers reach the window.
 */
#pragma once

#include "support/MainWindowFixture.h"
#include "support/Typing.h"

#include "gui/widgets/LogView.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "app/ServerCommands.h"
#include "app/ServerStart.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerRun.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>

// The real launcher window with the test server installed as the default core
// (server/start.jar) and, unless a test says otherwise, the EULA accepted.
class ServerRunFixture : public MainWindowFixture {
protected:
    static constexpr int kDeadlineMs = 20000;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // QFile::copy does not create folders, so this one has to exist first.
        QDir().mkpath(serverDir());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_SERVER_JAR), serverDir() + QStringLiteral("start.jar")));
        writeConfig("[Window]\r\nFirsttime=false\r\n");
    }

    void TearDown() override
    {
        // Done before the base TearDown, which resets the global objects through which the process
        // is reached. The null checks cover a test that never launched the window.
        if (GlobalObjects* g = Globals(); g && g->serverRun && g->serverRun->processRunning()) {
            g->serverRun->process().KillProcess();
            EXPECT_TRUE(QTest::qWaitFor([g] { return !g->serverRun->processRunning(); }, kDeadlineMs));
        }
        MainWindowFixture::TearDown();
    }

    QString serverDir() const { return programDir.filePath(QStringLiteral("server")) + QLatin1Char('/'); }

    void acceptEula()
    {
        QFile f(serverDir() + QStringLiteral("eula.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eula=true\n");
    }

    // Starts the window; `extra` goes into the extra start parameters.
    gui::Form& launch(const QString& extra = {})
    {
        gui::Form& f = start();
        setExtraParameters(extra);
        f.tab(QStringLiteral("选择夹_主要"))->setCurrentIndex(1);
        // Keyboard focus, which typeCommand relies on, takes effect only in an active window.
        f.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        return f;
    }

    // Replaces the extra start parameters as the user's edit does.
    void setExtraParameters(const QString& text)
    {
        QLineEdit* box = form->edit(QStringLiteral("编辑框_额外启动参数"));
        box->selectAll();
        // Replaces the selected text and, unlike setText, counts as an edit, so textEdited is
        // emitted. The check below catches characters that a length limit or validator kept out.
        box->insert(text);
        ASSERT_EQ(box->text(), text);
    }

    void click(const char* button)
    {
        QPushButton* b = form->button(QString::fromUtf8(button));
        // A disabled button ignores the click, so the test fails here and not at some later
        // deadline.
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Checks the crash-restart box as the user does.
    void switchCrashRestartOn()
    {
        QCheckBox* box = form->checkBox(QStringLiteral("选择框_崩溃重启"));
        ASSERT_FALSE(box->isChecked());
        // Aims at the left end, where the check mark is; the default is the widget's centre, which
        // may lie beyond a short label and toggle nothing.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 12));
        ASSERT_TRUE(box->isChecked());
        ASSERT_TRUE(Globals()->serverRun->crashRestart());
        ASSERT_EQ(form->label(QStringLiteral("透明标签_仪表盘崩溃重启"))->text(), QStringLiteral("待命中..."));
    }

    QString status() const { return form->label(QStringLiteral("透明标签_服务器状态"))->text(); }
    QString console() const { return form->richEdit(QStringLiteral("超级编辑框_回显文本"))->plainText(); }
    QString statusBarMessage() const { return form->statusBar(QStringLiteral("状态条_信息"))->sectionText(1); }

    bool waitFor(const std::function<bool()>& condition, int ms = kDeadlineMs)
    {
        return QTest::qWaitFor(condition, ms);
    }
    bool waitForStatus(const QString& wanted) { return waitFor([&] { return status() == wanted; }); }
    // Searches all the text the console holds, so a match left by an earlier run ends the wait at
    // once.
    bool waitForConsole(const QString& text) { return waitFor([&] { return console().contains(text); }); }

    void typeCommand(const QString& text)
    {
        QLineEdit* box = form->edit(QStringLiteral("编辑框_发送消息"));
        box->setFocus();
        QCoreApplication::processEvents();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};
