#pragma once

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/GlobalObjects.h"
#include "app/StatusLine.h"
#include "app/WebServices.h"
#include "gui/TrayIcon.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/SystemStandIn.h"
#include "gui/widgets/FormWindow.h"
#include "web/support/ServiceBaseOverride.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

// The web services of the program-wide objects; nullptr outside their lifetime.
inline WebServices* Web()
{
    GlobalObjects* g = Globals();
    return g ? g->web.get() : nullptr;
}

// A fresh program folder and a fresh main window per test: config.ini as the
// test writes it, and one stand-in for the system that ends with the test:
// message boxes answered by `answer` (and recorded), menus, file dialogs and
// opened addresses recorded, a notification area as `trayAvailable` says. The
// maker's web services are a local server (`services`) that leaves every
// request unanswered unless the test gives its path a reply.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(services.isListening());
        ServiceBaseOverride::leaveServicesUnanswered(services);
        serviceBase.pointAt(services.base());
        testing::setProgramFolder(programDir.path());
        system.messageResponder = [this](const gui::MessageRequest& r) {
            messages.append(r);
            return answer;
        };
        system.openResponder = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        system.menuResponder = [this](QMenu* menu) -> QAction* {
            menus.append(menu->title());
            return menuChoice;
        };
        system.fileResponder = [this](const gui::FileRequest& r) {
            fileRequests.append(r);
            return fileAnswer;
        };
        system.notificationArea = trayAvailable;
    }

    void TearDown() override
    {
        // Every unit name the handlers used exists with the kind they expect.
        if (gui::Form* f = app::mainForm()) {
            EXPECT_TRUE(f->lookupFailures().isEmpty()) << f->lookupFailures().join(QStringLiteral(", ")).toStdString();
        }
        ResetGlobalObjectsForTest();
        testing::setProgramFolder(QString());
        serviceBase.restore();
    }

    // Chooses an item of the tray menu as the user would.
    void popupMenuItem(const QString& caption)
    {
        menuChoice = form->menuItem(QStringLiteral("托盘菜单"), caption);
        gui::popupMenu(form->popup(QStringLiteral("托盘菜单")));
        menuChoice = nullptr;
    }

    // Lets the hold of the warning that the status bar shows pass, as its
    // timer does.
    static void passStatusHold()
    {
        if (StatusLine* line = MainStatusLine())
            line->endHold();
    }

    QString configPath() const { return programDir.filePath(QStringLiteral("config.ini")); }

    void writeConfig(const QByteArray& bytes)
    {
        QFile f(configPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QByteArray readConfig() const
    {
        QFile f(configPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Builds the global objects and the main window, as the start-up does.
    gui::Form& start()
    {
        BuildGlobalObjects();
        Web()->client.setTimeout(webTimeoutMs);
        form = app::LoadMainWindow();
        return *form;
    }

    QTemporaryDir programDir;
    // Removed with the fixture, after the window.
    gui::testing::SystemStandIn system;
    gui::Form* form = nullptr;
    gui::MsgResult answer = gui::MsgResult::Cancel;
    QList<gui::MessageRequest> messages;
    QList<QUrl> opened;
    QStringList menus;
    QAction* menuChoice = nullptr;
    QList<gui::FileRequest> fileRequests;
    QStringList fileAnswer;
    bool trayAvailable = false;
    LocalHttpServer services;
    // How long a web request may take; long enough by default that an
    // unanswered one never ends within a test.
    int webTimeoutMs = 600000;
    ServiceBaseOverride serviceBase;
};
