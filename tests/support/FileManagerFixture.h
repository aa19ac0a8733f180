#pragma once

#include "files/ServerFolderFixture.h"
#include "support/MainWindowFixture.h"
#include "support/ScopedEnvironment.h"

#include "app/GlobalObjects.h"
#include "app/ServerStart.h"
#include "gui/TrayIcon.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerRun.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidgetItem>

// The main window over a server folder in its program folder, with the trash
// in a data folder of its own that does not exist yet, and helpers to reach
// the file-manager page as the user does.
class FileManagerFixture : public MainWindowFixture, public ServerFolderLayout {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        makeServerFolder(programDir.path());
        ASSERT_TRUE(data.isValid());
        dataHome = data.filePath(QStringLiteral("xdg/data"));
        env.set("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }
    void TearDown() override
    {
        // A test server that a test started ends with the test.
        stopTestServer();
        MainWindowFixture::TearDown();
    }

    static constexpr int kServerDeadlineMs = 20000;

    // The test server as the default core (server/start.jar), its EULA accepted.
    void installTestServer()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_SERVER_JAR), path(QStringLiteral("start.jar"))));
        write(QStringLiteral("eula.txt"), "eula=true\n");
    }
    // Starts the test server as 开启服务器 does and waits until it runs, or
    // with `untilOnline` until it said it is up.
    static bool startTestServer(bool untilOnline)
    {
        if (!StartServer())
            return false;
        return QTest::qWaitFor([untilOnline] { return untilOnline ? ServerOnline() : ServerRunning(); },
                               kServerDeadlineMs);
    }
    // Kills the test server if it runs and waits for its end.
    static void stopTestServer()
    {
        if (GlobalObjects* g = Globals(); g && g->serverRun && g->serverRun->processRunning()) {
            g->serverRun->process().KillProcess();
            EXPECT_TRUE(QTest::qWaitFor([g] { return !g->serverRun->processRunning(); }, kServerDeadlineMs));
        }
    }

    // What the run reports to the window, without a server.
    static void reportServer(bool running, bool online)
    {
        ServerRun::Testing::setReported(*Globals()->serverRun, running, online);
    }

    // Starts on the file-manager page with the given view (0 plugins, 1 mods, 2 tree).
    gui::Form& startOnFiles(int view)
    {
        writeConfig("[Window]\r\nFirsttime=false\r\nFilePage=" + QByteArray::number(view) + "\r\n");
        gui::Form& f = start();
        f.tab(QStringLiteral("选择夹_主要"))->setCurrentIndex(3);
        QCoreApplication::processEvents();
        return f;
    }

    QString trash(const QString& relative) const { return dataHome + QStringLiteral("/Trash/") + relative; }

    gui::ListView* tree() const { return form->tree(QStringLiteral("树型框_目录结构图")); }
    gui::ListView* plugins() const { return form->list(QStringLiteral("超级列表框_插件列表")); }
    gui::ListView* mods() const { return form->list(QStringLiteral("超级列表框_模组列表")); }
    int filePage() const { return form->tab(QStringLiteral("选择夹_文件管理"))->currentIndex(); }
    QString caption() const { return form->label(QStringLiteral("透明标签_文件管理"))->text(); }
    bool linkBold(const char* name) const { return form->widget(QString::fromUtf8(name))->font().bold(); }

    // The tree node at a path of captions ("world/region"), or nullptr.
    QTreeWidgetItem* node(const QString& path) const
    {
        QTreeWidgetItem* item = nullptr;
        for (const QString& caption : path.split(QLatin1Char('/'))) {
            QTreeWidgetItem* found = nullptr;
            const int count = item ? item->childCount() : tree()->topLevelItemCount();
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem* child = item ? item->child(i) : tree()->topLevelItem(i);
                if (child->text(0) == caption)
                    found = child;
            }
            if (!found)
                return nullptr;
            item = found;
        }
        return item;
    }

    // Right-clicks an item of a list or tree as the user does and chooses the
    // menu item (nullptr: closes the menu without a choice).
    void rightClick(gui::ListView* view, QTreeWidgetItem* item, QAction* choice)
    {
        ASSERT_NE(item, nullptr);
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        view->scrollToItem(item);
        menuChoice = choice;
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualItemRect(item).center());
        menuChoice = nullptr;
    }
    void chooseTreeMenu(const QString& path, const char* caption)
    {
        rightClick(tree(), node(path), caption ? treeItem(caption) : nullptr);
    }
    QAction* treeItem(const char* caption) const
    {
        return form->menuItem(QStringLiteral("结构图管理"), QString::fromUtf8(caption));
    }

    QStringList column(gui::ListView* list, int c) const
    {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->cell(r, c);
        return out;
    }
    int rowOf(gui::ListView* list, const QString& name) const { return column(list, 0).indexOf(name); }

    QList<TrayIcon::Balloon> balloons() const
    {
        GlobalObjects* g = Globals();
        return g && g->trayIcon ? g->trayIcon->balloons() : QList<TrayIcon::Balloon>();
    }
    QStringList balloonTexts() const
    {
        QStringList out;
        for (const TrayIcon::Balloon& b : balloons())
            out << b.title + QStringLiteral(": ") + b.text;
        return out;
    }
    QStringList messageTexts() const
    {
        QStringList out;
        for (const gui::MessageRequest& m : messages)
            out << m.text;
        return out;
    }

    QTemporaryDir data;
    QString dataHome;
    ScopedEnvironment env;
};
