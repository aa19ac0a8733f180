// The system services: one stand-in, installed once, answers every kind of
// request the program makes of the system and passes on what it has no answer
// for; removed, it leaves the desktop's own behaviour; and a fixture's
// stand-in ends with its test.
#include "gui/SystemServices.h"

#include "gui/Interaction.h"
#include "gui/ShellOpen.h"
#include "gui/SystemStandIn.h"
#include "gui/TrayIcon.h"
#include "gui/WebEngineLibrary.h"
#include "support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using gui::testing::SystemStandIn;

namespace {

// Services that take every request and note which kind it was; under a
// stand-in they show what it passed on.
class RecordingServices final : public gui::SystemServices {
public:
    QStringList asked;

    gui::MsgResult messageBox(const gui::MessageRequest&) override
    {
        asked << u"message"_s;
        return gui::MsgResult::Retry;
    }
    void popupMenu(QMenu*, QPoint) override { asked << u"menu"_s; }
    QStringList chooseOpenFiles(const gui::FileRequest&) override
    {
        asked << u"files"_s;
        return {u"/below/b.jar"_s};
    }
    void setClipboardText(const QString&) override { asked << u"copy"_s; }
    QString clipboardText() override
    {
        asked << u"paste"_s;
        return u"下面的"_s;
    }
    bool openExternal(const QUrl&) override
    {
        asked << u"open"_s;
        return false;
    }
    bool notificationAreaAvailable() override
    {
        asked << u"area"_s;
        return false;
    }
    webview::CreateWebPageViewFunction webPageViewFactory(QString* error) override
    {
        asked << u"engine"_s;
        *error = u"下面没有"_s;
        return nullptr;
    }
};

// One kind of request: how a stand-in is given its answer, how the program
// asks (through its own entry points), and what comes back from the stand-in
// and from the services below it.
struct Kind {
    const char* name;
    std::function<void(SystemStandIn&)> answer;
    std::function<QString()> ask;
    QString fromStandIn;
    QString fromBelow;
    QStringList passedOn;
};

const QString kNowhere = u"/nowhere/launcher_webview"_s;

std::vector<Kind> kinds()
{
    return {
        {"message box",
         [](SystemStandIn& s) { s.messageResponder = [](auto&) { return gui::MsgResult::Yes; }; },
         [] { return QString::number(int(gui::messageBox({.text = u"删除吗?"_s, .title = u"确认操作"_s}))); },
         QString::number(int(gui::MsgResult::Yes)),
         QString::number(int(gui::MsgResult::Retry)),
         {u"message"_s}},
        {"pop-up menu",
         [](SystemStandIn& s) { s.menuResponder = [](QMenu* m) { return m->actions().value(0); }; },
         [] {
             QMenu menu(u"菜单"_s);
             QAction* item = menu.addAction(u"甲项"_s);
             QString chosen;
             QObject::connect(item, &QAction::triggered, [&] { chosen = item->text(); });
             gui::popupMenu(&menu, QPoint(1, 1));
             return chosen;
         },
         u"甲项"_s,
         QString(),
         {u"menu"_s}},
        {"open-file dialog",
         [](SystemStandIn& s) { s.fileResponder = [](auto&) { return QStringList{u"/srv/a.jar"_s}; }; },
         [] { return ChooseFilesToOpen(nullptr, u"选择插件"_s, u"插件文件(*.jar)|*.jar"_s, u"/srv"_s); },
         u"/srv/a.jar"_s,
         u"/below/b.jar"_s,
         {u"files"_s}},
        {"clipboard",
         [](SystemStandIn& s) { s.clipboard = QString(); },
         [] {
             gui::setClipboardText(u"§6"_s);
             return gui::clipboardText();
         },
         u"§6"_s,
         u"下面的"_s,
         {u"copy"_s, u"paste"_s}},
        {"opening an address",
         [](SystemStandIn& s) { s.openResponder = [](auto&) { return true; }; },
         [] { return ShellOpen(u"https://example.org/"_s) ? u"opened"_s : u"refused"_s; },
         u"opened"_s,
         u"refused"_s,
         {u"open"_s}},
        {"notification area",
         [](SystemStandIn& s) { s.notificationArea = true; },
         [] {
             TrayIcon icon;
             QWidget owner;
             icon.AddTrayIcon(&owner, u"tip"_s);
             return icon.isShown() ? u"shown"_s : u"hidden"_s;
         },
         u"shown"_s,
         u"hidden"_s,
         {u"area"_s}},
        {"web engine library",
         [](SystemStandIn& s) { s.webEngineLibrary = kNowhere; },
         [] {
             QString error;
             if (gui::webPageViewFactory(&error))
                 return u"loaded"_s;
             return error.contains(kNowhere) ? u"looked at "_s + kNowhere : error;
         },
         u"looked at "_s + kNowhere,
         u"下面没有"_s,
         {u"engine"_s}},
    };
}

TEST(SystemStandIn, InstalledOnceItAnswersEveryKindOfRequest)
{
    RecordingServices below;
    gui::ScopedSystemServices belowInUse(below);
    SystemStandIn standIn;
    EXPECT_EQ(&gui::systemServices(), &standIn);
    EXPECT_EQ(SystemStandIn::current(), &standIn);
    for (const Kind& k : kinds())
        k.answer(standIn);
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.ask(), k.fromStandIn);
    }
    EXPECT_EQ(below.asked, QStringList()) << below.asked.join(u", "_s).toStdString();
}

TEST(SystemStandIn, AKindWithoutAnAnswerGoesToTheServicesBelow)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        RecordingServices below;
        gui::ScopedSystemServices belowInUse(below);
        SystemStandIn standIn;
        EXPECT_EQ(k.ask(), k.fromBelow);
        EXPECT_EQ(below.asked, k.passedOn);
        k.answer(standIn);
        EXPECT_EQ(k.ask(), k.fromStandIn);
        EXPECT_EQ(below.asked, k.passedOn);
    }
}

// The helpers of the tests set the answers of the stand-in in use, the last
// one installed; taking one back needs no stand-in at all.
TEST(SystemStandIn, HelpersAnswerThroughTheStandInInUse)
{
    RecordingServices below;
    gui::ScopedSystemServices belowInUse(below);
    SystemStandIn outer;
    {
        SystemStandIn inner;
        gui::testing::setOpenResponder([](const QUrl&) { return true; });
        TrayIcon::Testing::setTrayAvailable(true);
        EXPECT_TRUE(inner.openResponder);
        EXPECT_EQ(inner.notificationArea, true);
        EXPECT_FALSE(outer.openResponder);
        EXPECT_FALSE(outer.notificationArea.has_value());
        TrayIcon::Testing::useRealTray();
        gui::testing::setOpenResponder(nullptr);
        EXPECT_FALSE(gui::systemServices().notificationAreaAvailable());
        EXPECT_FALSE(gui::openExternal(QUrl(u"https://example.org/"_s)));
    }
    EXPECT_EQ(&gui::systemServices(), &outer);
    EXPECT_EQ(below.asked, (QStringList{u"area"_s, u"open"_s}));
}

TEST(SystemStandIn, TakingAnAnswerBackWithoutAStandInDoesNothing)
{
    ASSERT_EQ(SystemStandIn::current(), nullptr);
    gui::testing::setMessageResponder(nullptr);
    gui::testing::setFileResponder(nullptr);
    gui::testing::setMenuResponder(nullptr);
    gui::testing::setOpenResponder(nullptr);
    gui::testing::setWebEngineLibrary(QString());
    TrayIcon::Testing::useRealTray();
    EXPECT_EQ(&gui::systemServices(), &gui::desktopServices());
}

// Once the stand-in is gone the clipboard is the desktop's again, untouched by
// what was copied meanwhile, and the notification area is the desktop's.
TEST(SystemStandIn, RemovedItLeavesTheDesktopsOwnClipboardAndNotificationArea)
{
    ASSERT_EQ(&gui::systemServices(), &gui::desktopServices());
    gui::setClipboardText(u"桌面上的"_s);
    const bool desktopArea = QSystemTrayIcon::isSystemTrayAvailable();
    TrayIcon icon;
    QWidget owner;
    {
        SystemStandIn standIn;
        standIn.clipboard = QString();
        standIn.notificationArea = !desktopArea;
        gui::setClipboardText(u"复制的"_s);
        EXPECT_EQ(gui::clipboardText(), u"复制的"_s);
        ASSERT_TRUE(icon.AddTrayIcon(&owner, u"tip"_s));
        EXPECT_EQ(icon.isShown(), !desktopArea);
    }
    EXPECT_EQ(&gui::systemServices(), &gui::desktopServices());
    EXPECT_EQ(SystemStandIn::current(), nullptr);
    EXPECT_EQ(gui::clipboardText(), u"桌面上的"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"桌面上的"_s);
    icon.checkNotificationArea();
    EXPECT_EQ(icon.isShown(), desktopArea);
}

// One test's run of the main window's fixture, from its set-up to its end.
class FixtureRun : public MainWindowFixture {
public:
    FixtureRun() { SetUp(); }
    ~FixtureRun() override { TearDown(); }

    using MainWindowFixture::fileRequests;
    using MainWindowFixture::menus;
    using MainWindowFixture::messages;
    using MainWindowFixture::opened;
    using MainWindowFixture::start;

private:
    void TestBody() override {}
};

// What a test's body gives its stand-in, through the helpers or directly,
// ends with its fixture: the next test's stand-in answers as the fixture says.
TEST(SystemStandIn, NothingOfOneTestsStandInReachesTheNextTest)
{
    QGuiApplication::clipboard()->setText(u"桌面上的"_s);
    int firstAnswers = 0;
    {
        FixtureRun first;
        first.start();
        gui::testing::setMessageResponder([&](const gui::MessageRequest&) {
            ++firstAnswers;
            return gui::MsgResult::Yes;
        });
        gui::testing::setOpenResponder([&](const QUrl&) {
            ++firstAnswers;
            return false;
        });
        gui::testing::setMenuResponder([&](QMenu*) -> QAction* {
            ++firstAnswers;
            return nullptr;
        });
        gui::testing::setFileResponder([&](const gui::FileRequest&) {
            ++firstAnswers;
            return QStringList{u"/first.jar"_s};
        });
        gui::testing::setWebEngineLibrary(kNowhere);
        TrayIcon::Testing::setTrayAvailable(true);
        gui::testing::standIn().clipboard = u"第一个测试的"_s;
        EXPECT_EQ(gui::messageBox({.text = u"第一个"_s}), gui::MsgResult::Yes);
        EXPECT_EQ(firstAnswers, 1);
    }
    EXPECT_EQ(&gui::systemServices(), &gui::desktopServices());

    FixtureRun second;
    EXPECT_EQ(gui::messageBox({.text = u"第二个"_s}), gui::MsgResult::Cancel);
    ASSERT_EQ(second.messages.size(), 1);
    EXPECT_EQ(second.messages.first().text, u"第二个"_s);
    EXPECT_TRUE(gui::openExternal(QUrl(u"https://example.org/"_s)));
    EXPECT_EQ(second.opened, QList<QUrl>{QUrl(u"https://example.org/"_s)});
    QMenu menu(u"托盘菜单"_s);
    gui::popupMenu(&menu);
    EXPECT_EQ(second.menus, QStringList{u"托盘菜单"_s});
    EXPECT_EQ(gui::chooseOpenFiles({}), QStringList());
    EXPECT_EQ(second.fileRequests.size(), 1);
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_FALSE(gui::systemServices().notificationAreaAvailable());
    EXPECT_EQ(gui::clipboardText(), u"桌面上的"_s);
    ASSERT_NE(SystemStandIn::current(), nullptr);
    EXPECT_TRUE(SystemStandIn::current()->webEngineLibrary.isEmpty());
}

} // namespace
