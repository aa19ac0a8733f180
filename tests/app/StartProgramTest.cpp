// The program's start and end: global objects first, the window, the loop, and
// the exit routine exactly once on every way out.
#include "app/StartProgram.h"

#include "app/WindowGuards.h"
#include "gui/TrayIcon.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/GlobalObjects.h"
#include "gui/ExitRoutines.h"
#include "gui/Form.h"
#include "gui/Translations.h"
#include "gui/widgets/FormWindow.h"
#include "support/MessageBoxes.h"
#include "support/StartProgramFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

using StartProgramTest = StartProgramFixture;

TEST_F(StartProgramTest, ClosingTheWindowEndsWithZeroAndReleasesOnce)
{
    bool sawWindow = false;
    bool objectsDuringRun = false;
    QTimer::singleShot(0, [&] {
        gui::Form* f = app::mainForm();
        sawWindow = f && f->window()->isVisible();
        objectsDuringRun = Globals() != nullptr;
        f->window()->close();
    });
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_TRUE(sawWindow);
    EXPECT_TRUE(objectsDuringRun);
    EXPECT_EQ(exitCalls(), 1);
    EXPECT_EQ(Globals(), nullptr);
    EXPECT_EQ(app::mainForm(), nullptr);
    EXPECT_EQ(gui::exitRoutineCount(), 2);
    // The server folder exists beside the program.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("server"))).exists());
}

TEST_F(StartProgramTest, EndingFromAHandlerRunsTheExitRoutineOnce)
{
    QTimer::singleShot(0, [] { gui::endProgram(0); });
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_EQ(exitCalls(), 1);
    EXPECT_EQ(Globals(), nullptr);
}

TEST_F(StartProgramTest, HidingTheLastWindowDoesNotEndTheProgram)
{
    bool stillRunning = false;
    QTimer::singleShot(0, [] { app::mainForm()->window()->hide(); });
    QTimer::singleShot(50, [&] {
        stillRunning = app::mainForm() != nullptr;
        gui::endProgram(0);
    });
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_TRUE(stillRunning);
}

// Both ways out take the icon out of the notification area: the exit item at
// once, the close box with the exit routine; none outlives the program.
TEST_F(StartProgramTest, NoWayOutLeavesTheIconBehind)
{
    TrayIcon::Testing::setTrayAvailable(true);
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "退出软件" : "close box");
        QPointer<QSystemTrayIcon> desktopIcon;
        bool shownDuringRun = false;
        bool addedAfterMenu = true;
        QTimer::singleShot(0, [&] {
            TrayIcon& icon = *Globals()->trayIcon;
            desktopIcon = icon.findChild<QSystemTrayIcon*>();
            shownDuringRun = icon.isShown() && desktopIcon && desktopIcon->isVisible();
            if (fromMenu) {
                OnExitMenuClick();
                addedAfterMenu = icon.isAdded() || desktopIcon->isVisible();
            } else {
                app::mainForm()->window()->close();
            }
        });
        EXPECT_EQ(StartProgram(), 0);
        EXPECT_TRUE(shownDuringRun);
        if (fromMenu) {
            EXPECT_FALSE(addedAfterMenu);
        }
        EXPECT_TRUE(desktopIcon.isNull());
        gui::testing::resetExitRoutines();
    }
    TrayIcon::Testing::setTrayAvailable(false);
}

// Qt's texts are Chinese from the start, whatever the locale: the first-run
// message names its buttons [确定] and [取消], and they read so.
TEST_F(StartProgramTest, FirstRunMessageButtonsReadAsItsTextNamesThem)
{
    QFile f(dir.filePath(QStringLiteral("config.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    gui::testing::removeQtTranslations();

    QString text, ok, cancel;
    whenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        ok = standardButtonText(box, QMessageBox::Ok);
        cancel = standardButtonText(box, QMessageBox::Cancel);
        return box->button(QMessageBox::Cancel);
    });
    // Closes the window once the loop runs with no box left open.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() || !app::mainForm())
            return;
        closer.stop();
        app::mainForm()->window()->close();
    });
    closer.start(10);
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("[确定]"))) << text.toStdString();
    EXPECT_EQ(ok, QStringLiteral("确定"));
    EXPECT_EQ(cancel, QStringLiteral("取消"));
    gui::installQtTranslations();
}

} // namespace
