// The two window definitions, built into real windows: every unit exists with
// its kind, sits where its parent can show it, and starts in its given state.
#include "web/MakerAddresses.h"
#include "forms/WindowDefinitions.h"
#include "gui/Colour.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/SystemStandIn.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/PictureBox.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "gui/widgets/Timer.h"
#include "support/Accessibility.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <map>

using namespace gui;
using namespace Qt::StringLiterals;

namespace {

// The definitions and the tables here hold UTF-8 in plain char strings, while the form looks units
// up by QString. Names have to pass through this before they are compared or looked up.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// One main window is built for the whole suite and shared by its tests. They must only read it,
// since a change made by one would still be there for the next.
class WindowDefinitions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registry_ = new EventRegistry;
        // The form is given a reference to the registry, so the registry is made first and deleted
        // last.
        main_ = new Form(forms::mainWindowDefinition(), *registry_);
        // Pages take their control's size when the window is shown.
        main_->window()->show();
    }
    static void TearDownTestSuite()
    {
        delete main_;
        delete registry_;
        main_ = nullptr;
        registry_ = nullptr;
    }
    // The form keeps a list of look-ups that found nothing, so a misspelt name fails the test even
    // where the result was not checked. Clearing the list afterwards keeps one test's misses from
    // being blamed on the next.
    void TearDown() override
    {
        EXPECT_TRUE(main_->lookupFailures().isEmpty()) << main_->lookupFailures().join(u", "_s).toStdString();
        main_->clearLookupFailures();
    }

    Form& form() { return *main_; }

    // The suite registers no handlers here, so ticks of a running timer or changes of a unit run
    // no program code while the start state is examined.
    static inline EventRegistry* registry_ = nullptr;
    static inline Form* main_ = nullptr;
};

TEST_F(WindowDefinitions, MainWindowHasEveryKindInItsCount)
{
    // The progress bar is listed with 0 because only the update window has one. A kind that
    // slipped in by mistake would show up here or in the total below.
    const std::vector<std::pair<UnitKind, int>> counts = {
        {UnitKind::Window, 1},        {UnitKind::MenuItem, 57},       {UnitKind::EditBox, 22},
        {UnitKind::PictureBox, 28},   {UnitKind::GroupBox, 16},       {UnitKind::Label, 14},
        {UnitKind::Button, 27},       {UnitKind::CheckBox, 14},       {UnitKind::RadioButton, 7},
        {UnitKind::ComboBox, 25},     {UnitKind::ProgressBar, 0},     {UnitKind::TabControl, 2},
        {UnitKind::Hyperlink, 15},    {UnitKind::FileDialog, 1},      {UnitKind::Timer, 3},
        {UnitKind::PictureButton, 4}, {UnitKind::TreeView, 1},        {UnitKind::StatusBar, 1},
        {UnitKind::ListView, 4},      {UnitKind::TransparentLabel, 80}, {UnitKind::RichEdit, 1},
        {UnitKind::HtmlViewer, 1},
    };
    int total = 0;
    for (const auto& [kind, count] : counts) {
        EXPECT_EQ(form().countOf(kind), count) << kindWord(kind).toStdString();
        total += count;
    }
    // The counts in the table add up to 324, and the form holds 324 units, so no unit is of a kind
    // the table leaves out. The window is a unit without a definition of its own in the list,
    // which is why there are 323 definitions.
    EXPECT_EQ(total, 324);
    EXPECT_EQ(form().units().size(), 324);
    // Every definition became a unit: none was dropped for a missing parent.
    EXPECT_EQ(forms::mainWindowDefinition().units.size(), 323u);
}

TEST_F(WindowDefinitions, MainWindowTitleSizeAndEvents)
{
    const WindowDef& def = forms::mainWindowDefinition();
    EXPECT_EQ(u8(def.name), u"窗口_启动窗口"_s);
    EXPECT_EQ(form().window()->windowTitle(),
              u"[Quillorn] 我的世界Velmoor - 简洁/低配/兼容/优化/方便/误报(不)  - 针对高兼容性与简洁性开发"_s);
    EXPECT_EQ(def.outerWidth, 860);
    EXPECT_EQ(def.outerHeight, 486);
    // The definition gives the outer size with the frame, while the widget's size is the area
    // inside it. The frame constants of Form are the difference.
    EXPECT_EQ(form().window()->size(), QSize(860 - Form::kFrameWidth, 486 - Form::kFrameHeight));
    EXPECT_EQ(def.events, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WindowDefinitions, UpdateWindowUnits)
{
    // This form is local, so the fixture's check of failed look-ups does not cover it and the test
    // makes its own at the end. The registry is declared first and so outlives the form.
    EventRegistry registry;
    Form update(forms::updateWindowDefinition(), registry);
    const WindowDef& def = forms::updateWindowDefinition();
    EXPECT_EQ(update.name(), u"窗口_更新窗口"_s);
    EXPECT_EQ(update.window()->windowTitle(), u"[Quillorn] 我的世界Velmoor 版本更新"_s);
    EXPECT_EQ(def.outerWidth, 386);
    EXPECT_EQ(def.outerHeight, 144);
    EXPECT_EQ(def.events, std::vector<int>{0});
    // The window counts as a unit too: window, button, two labels and progress bar make five.
    EXPECT_EQ(update.units().size(), 5);
    EXPECT_EQ(update.countOf(UnitKind::Button), 1);
    EXPECT_EQ(update.countOf(UnitKind::TransparentLabel), 2);
    EXPECT_EQ(update.countOf(UnitKind::ProgressBar), 1);

    ASSERT_NE(update.label(u"透明标签_更新信息"_s), nullptr);
    EXPECT_EQ(update.label(u"透明标签_更新信息"_s)->text(), u"正在更新"_s);
    ASSERT_NE(update.label(u"透明标签_信息"_s), nullptr);
    EXPECT_EQ(update.label(u"透明标签_信息"_s)->text(), u"获取更新中..."_s);
    ASSERT_NE(update.progress(u"进度条1"_s), nullptr);
    EXPECT_EQ(update.progress(u"进度条1"_s)->geometry(), QRect(10, 46, 360, 23));
    QPushButton* cancel = update.button(u"按钮_取消更新"_s);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), u"取消"_s);
    EXPECT_EQ(update.unit(u"按钮_取消更新"_s)->def->events, std::vector<int>{0});
    EXPECT_TRUE(update.lookupFailures().isEmpty());
}

TEST_F(WindowDefinitions, TabPagesInOrder)
{
    // Units name their page by its number, so the order matters as much as the titles. Swapping
    // two pages would move their content under the wrong heading.
    const std::vector<std::pair<const char*, QStringList>> tabs = {
        {"选择夹_主要",
         {u"仪表盘"_s, u"控制面板"_s, u"配置文件"_s, u"文件管理"_s, u"计划任务"_s, u"工具箱"_s, u"本体设置"_s,
          u"资源广场"_s, u"关于软件"_s}},
        {"选择夹_文件管理", {u"插件"_s, u"模组"_s, u"结构图"_s, u"无内容"_s}},
    };
    for (const auto& [name, titles] : tabs) {
        TabControl* tab = form().tab(u8(name));
        ASSERT_NE(tab, nullptr) << name;
        // The count is asserted before the loop, so no title is asked of a page that does not
        // exist.
        ASSERT_EQ(tab->count(), titles.size()) << name;
        for (int i = 0; i < titles.size(); ++i)
            EXPECT_EQ(tab->pageTitle(i), titles.at(i)) << name << " page " << i;
        EXPECT_EQ(tab->currentIndex(), 0) << name;
    }
    // The file pages are switched by the links above them, not by tabs.
    EXPECT_TRUE(form().tab(u"选择夹_文件管理"_s)->tabBar()->isHidden());
    EXPECT_FALSE(form().tab(u"选择夹_主要"_s)->tabBar()->isHidden());
}

TEST_F(WindowDefinitions, InitialHiddenDisabledAndChecked)
{
    struct State {
        const char* name;
        bool hidden;
        bool enabled;
    };
    const std::vector<State> states = {
        {"超级列表框_玩家列表", true, true},
        {"透明标签_仪表盘IP地址", true, true},
        {"图形按钮_仪表盘复制IP地址", true, true},
        {"图形按钮_仪表盘刷新IP地址", true, true},
        {"图形按钮_仪表盘_更新日志", true, true},
        {"超级链接框_更新软件", true, true},
        {"按钮_取消修改任务", true, true},
        {"编辑框_工具箱_规则数值", true, true},
        {"按钮_关闭服务器", false, false},
        {"按钮_删除服务端图标", false, false},
        {"编辑框_自定义命令任务", false, false},
        {"按钮_工具箱_复制转换结果", false, false},
        // Their neighbours start shown and enabled.
        {"超级链接框_获取IP", false, true},
        {"透明标签_仪表盘软件版本", false, true},
        {"按钮_开启服务器", false, true},
        {"按钮_添加服务端图标", false, true},
        {"组合框_工具箱_规则值", false, true},
        {"按钮_添加任务", false, true},
    };
    for (const State& s : states) {
        QWidget* w = form().widget(u8(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        // isHidden tells whether the unit itself was hidden. isVisible would also be false for
        // units on a page that is not in front, which is the case for most pages here.
        EXPECT_EQ(w->isHidden(), s.hidden) << s.name;
        // isEnabled also takes the parents into account, so a disabled group box would fail the
        // rows of the units inside it.
        EXPECT_EQ(w->isEnabled(), s.enabled) << s.name;
    }

    // Menu items have no names of their own and are found by the caption of their popup and their
    // own caption. The tray item starts disabled together with the button 按钮_关闭服务器.
    QAction* trayStop = form().menuItem(u"托盘菜单"_s, u"关闭服务器"_s);
    ASSERT_NE(trayStop, nullptr);
    EXPECT_FALSE(trayStop->isEnabled());
    EXPECT_TRUE(form().menuItem(u"托盘菜单"_s, u"开启服务器"_s)->isEnabled());

    const std::vector<std::pair<const char*, bool>> checks = {
        {"选择框_文本上色", true}, {"选择框_跟随滚动", true}, {"选择框_玩家列表", false}, {"选择框_崩溃重启", false},
    };
    for (const auto& [name, checked] : checks) {
        ASSERT_NE(form().checkBox(u8(name)), nullptr) << name;
        EXPECT_EQ(form().checkBox(u8(name))->isChecked(), checked) << name;
    }
    // One radio button of each group is on; the groups do not take each other's choice.
    const std::vector<std::pair<const char*, bool>> radios = {
        {"单选框_计划任务_保留暂停时间", true}, {"单选框_计划任务_保留全部时间", false},
        {"单选框_计划任务_全部重新计时", false}, {"单选框_使用UTF8编码", true},
        {"单选框_使用GB2312编码", false},      {"单选框_英文格式配置文件", true},
        {"单选框_数字格式配置文件", false},
    };
    // The seven rows are groups of three, two and two with one button on in each. Qt makes radio
    // buttons under the same parent exclude each other, so with a common parent only one of the
    // seven could be on.
    for (const auto& [name, checked] : radios) {
        ASSERT_NE(form().radio(u8(name)), nullptr) << name;
        EXPECT_EQ(form().radio(u8(name))->isChecked(), checked) << name;
    }
}

TEST_F(WindowDefinitions, RuleValueBoxesShareOnePlace)
{
    QWidget* number = form().edit(u"编辑框_工具箱_规则数值"_s);
    QWidget* onOff = form().combo(u"组合框_工具箱_规则值"_s);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(onOff, nullptr);
    EXPECT_EQ(number->geometry(), onOff->geometry());
    EXPECT_EQ(number->parentWidget(), onOff->parentWidget());
    // Exactly one of the two may start shown. They cover the same rectangle, so with both shown
    // one would hide the other, and with neither there would be a gap. The table of start states
    // has the number box hidden and the other shown.
    EXPECT_NE(number->isHidden(), onOff->isHidden());
}

TEST_F(WindowDefinitions, NamesAreUniqueAndStartWithTheirKindWord)
{
    // Given names that carry their kind word elsewhere.
    const QSet<QString> otherwiseNamed = {u"重启时钟"_s};
    // Units are looked up by name, so of two with the same name a look-up could not tell which is
    // meant.
    QSet<QString> seen;
    for (const UnitDef& d : forms::mainWindowDefinition().units) {
        const QString name = u8(d.name);
        if (d.kind == UnitKind::MenuItem) {
            EXPECT_TRUE(name.isEmpty()) << "menu items are known by caption: " << d.name;
            // Leaving before the duplicate check is needed: the 57 menu items all have an empty
            // name and would count as duplicates of each other.
            continue;
        }
        EXPECT_FALSE(seen.contains(name)) << "duplicate " << d.name;
        seen.insert(name);
        // 重启时钟 is a timer whose kind word stands at the end, where startsWith cannot find it.
        if (!otherwiseNamed.contains(name)) {
            EXPECT_TRUE(name.startsWith(kindWord(d.kind))) << d.name << " is a " << kindWord(d.kind).toStdString();
        }
    }
    EXPECT_TRUE(u8(forms::kMainWindow).startsWith(kindWord(UnitKind::Window)));
    EXPECT_TRUE(u8(forms::kUpdateWindow).startsWith(kindWord(UnitKind::Window)));
}

// Each widget hangs under the parent its definition names (a misspelt parent
// would silently land on the window) and lies inside that parent.
TEST_F(WindowDefinitions, UnitsSitInsideTheirParents)
{
    // Overhangs the definitions give on purpose, in pixels.
    const std::map<QString, int> overhang = {
        {u"选择框_计划任务_一次性任务"_s, 3}, // on the group's upper edge
        {u"超级链接框4"_s, 3},                // likewise
        {u"超级列表框_插件列表"_s, 1},        // the file pages are one pixel wider than their control
        {u"超级列表框_模组列表"_s, 1},
        {u"树型框_目录结构图"_s, 1},
    };
    int checked = 0;
    for (const Unit* u : form().units()) {
        // Menu items, timers and the file dialog have no widget to place. The window has no
        // definition, so it must be skipped before def is dereferenced below.
        if (!u->widget || u->kind == UnitKind::Window)
            continue;
        QWidget* parent = u->widget->parentWidget();
        ASSERT_NE(parent, nullptr) << u->name.toStdString();
        const UnitDef& d = *u->def;
        // An empty parent name means that the unit sits directly on the window.
        if (!*d.parent) {
            EXPECT_EQ(parent, form().window()) << u->name.toStdString();
        } else {
            const Unit* p = form().unit(u8(d.parent));
            ASSERT_NE(p, nullptr) << u->name.toStdString() << " names parent " << d.parent;
            // A unit of a tab control hangs under one of its pages and not under the control
            // itself, so the page number of the definition has to lead to the same widget.
            if (p->kind == UnitKind::TabControl) {
                QWidget* page = static_cast<TabControl*>(p->widget)->page(d.page);
                ASSERT_NE(page, nullptr) << u->name.toStdString() << " page " << d.page;
                EXPECT_EQ(parent, page) << u->name.toStdString();
            } else {
                // Apart from tab controls only group boxes and picture boxes hold other units.
                EXPECT_TRUE(p->kind == UnitKind::GroupBox || p->kind == UnitKind::PictureBox) << d.parent;
                EXPECT_EQ(parent, p->widget) << u->name.toStdString();
            }
        }
        // A page covers its whole tab control (it takes that size once shown).
        QRect room = parent->rect();
        // The cast gives null when the parent is the window or lies in something other than a tab
        // control, and then the parent's own rectangle stays in use. Comparing the page makes sure
        // that the parent really is the page the definition names.
        if (auto* tab = qobject_cast<TabControl*>(parent->parentWidget()); tab && tab->page(d.page) == parent)
            room = tab->rect();
        const int slack = overhang.count(u->name) ? overhang.at(u->name) : 0;
        // With a slack of 3 a room from 0,0 to w,h reaches from -3,-3 to w+3,h+3, so a unit at y =
        // -3 still lies inside.
        room.adjust(-slack, -slack, slack, slack);
        EXPECT_TRUE(room.contains(u->widget->geometry()))
            << u->name.toStdString() << " at " << u->widget->x() << "," << u->widget->y() << " "
            << u->widget->width() << "x" << u->widget->height() << " in " << room.width() << "x" << room.height();
        // The count shows that the loop has really looked at the units. Without it a form whose
        // widgets were all missing would pass.
        ++checked;
    }
    // Everything but the 57 menu items, 3 timers, the file dialog and the window.
    EXPECT_EQ(checked, 324 - 57 - 3 - 1 - 1);
}

TEST_F(WindowDefinitions, PopupMenusHoldTheirItemsInOrder)
{
    // A "-" stands for a separator, in these lists as in the captions of the definitions.
    const std::vector<std::pair<const char*, QStringList>> popups = {
        {"托盘菜单",
         {u"显示软件"_s, u"隐藏软件"_s, u"-"_s, u"开启服务器"_s, u"关闭服务器"_s, u"强制关闭服务器"_s,
          u"重启服务器"_s, u"-"_s, u"退出软件"_s}},
        {"玩家列表",
         {u"生存模式"_s, u"创造模式"_s, u"冒险模式"_s, u"观察者模式"_s, u"-"_s, u"设置OP"_s, u"取消OP"_s, u"-"_s,
          u"踢出玩家"_s, u"封禁玩家ID"_s, u"封禁玩家IP"_s}},
        {"插件管理",
         {u"添加插件"_s, u"删除插件"_s, u"-"_s, u"解禁插件"_s, u"禁用插件"_s, u"-"_s, u"移动插件至回收站"_s}},
        {"模组管理",
         {u"添加模组"_s, u"删除模组"_s, u"-"_s, u"解禁模组"_s, u"禁用模组"_s, u"-"_s, u"移动模组至回收站"_s}},
        {"结构图管理", {u"打开文件夹"_s, u"使用默认软件打开"_s, u"-"_s, u"删除此文件"_s, u"移动此文件至回收站"_s}},
        {"计划任务管理",
         {u"修改任务"_s, u"删除任务"_s, u"重置时间"_s, u"-"_s, u"继续此任务"_s, u"暂停此任务"_s, u"-"_s,
          u"继续全部任务"_s, u"暂停全部任务"_s, u"-"_s, u"重置全部任务时间"_s, u"删除全部任务"_s}},
    };
    int items = 0;
    for (const auto& [caption, expected] : popups) {
        QMenu* menu = form().popup(u8(caption));
        ASSERT_NE(menu, nullptr) << caption;
        QStringList actual;
        for (QAction* a : menu->actions())
            actual << (a->isSeparator() ? u"-"_s : a->text());
        EXPECT_EQ(actual, expected) << caption;
        // The extra one is the head that carries the popup. The lists have 9, 11, 7, 7, 5 and 12
        // entries, 51 in all, and six heads make 57, the number of menu items in the window.
        items += int(expected.size()) + 1;
    }
    EXPECT_EQ(items, 57);
    // The heads are defined hidden, so the window shows no menu bar; every
    // item but the separators is bound to its choice.
    for (const UnitDef& d : forms::mainWindowDefinition().units) {
        if (d.kind != UnitKind::MenuItem)
            continue;
        // A menu item without a parent is the head of a popup. Choosing it would do nothing of its
        // own, so it has no events.
        if (!*d.parent) {
            EXPECT_FALSE(d.visible) << d.caption;
            EXPECT_TRUE(d.events.empty()) << d.caption;
            continue;
        }
        const bool separator = u8(d.caption) == u"-"_s;
        EXPECT_EQ(d.events, separator ? std::vector<int>{} : std::vector<int>{0}) << d.parent << "/" << d.caption;
    }
}

TEST_F(WindowDefinitions, ComboBoxesStartWithTheirItems)
{
    // A selected index of -1 means that nothing is chosen yet. The boxes for the server's settings
    // start that way, so they do not show a value that was never read.
    struct Combo {
        const char* name;
        int count;
        int selected;
        const char* first; // "" when the list is empty
        const char* last;
    };
    const std::vector<Combo> combos = {
        {"组合框_快捷命令", 8, 0, "/", "如何自定义快捷命令"},
        {"组合框_任务类型", 4, 0, "开启服务器", "自定义命令"},
        {"组合框_工具箱_编码类型", 2, 0, "中文 转 Unicode", "Unicode 转 中文"},
        {"组合框_样式代码_颜色符号", 3, 0, "§", "\\u00A7"},
        {"组合框_工具箱_选择规则", 38, 0, "— 玩家相关 —", "[未知] 简化调试信息 : 关"},
        {"组合框_工具箱_规则值", 2, 0, "开启", "关闭"},
        {"组合框_工具箱_RCON状态", 2, -1, "启用", "禁用"},
        {"组合框_Java列表", 0, -1, "", ""},
        {"组合框_服务端核心列表", 1, 0, "默认使用 [Start.jar] 名称核心", "默认使用 [Start.jar] 名称核心"},
        {"组合框_内存单位", 2, 0, "M", "G"},
        {"组合框_服务器模式", 4, -1, "生存", "观察者"},
        {"组合框_服务器难度", 4, -1, "和平", "困难"},
        {"组合框_服务器地图", 3, -1, "默认", "巨型生物群系"},
        {"组合框_允许飞行", 2, -1, "允许", "禁止"},
        {"组合框_生成动物", 2, -1, "生成", "禁止"},
        {"组合框_生成怪物", 2, -1, "生成", "禁止"},
        {"组合框_生成NPC", 2, -1, "生成", "禁止"},
        {"组合框_生成建筑", 2, -1, "生成", "禁止"},
        {"组合框_启用地狱", 2, -1, "启用", "禁用"},
        {"组合框_启用PVP", 2, -1, "启用", "禁用"},
        {"组合框_启用极限", 2, -1, "启用", "禁用"},
        {"组合框_启用正版", 2, -1, "启用", "禁用"},
        {"组合框_启用白名单", 2, -1, "启用", "禁用"},
        {"组合框_启用命令方块", 2, -1, "启用", "禁用"},
        {"组合框_启用成就显示", 2, -1, "启用", "禁用"},
    };
    // The table covers every combo box of the window, so a new one must be added here as well.
    EXPECT_EQ(int(combos.size()), form().countOf(UnitKind::ComboBox));
    for (const Combo& c : combos) {
        QComboBox* box = form().combo(u8(c.name));
        ASSERT_NE(box, nullptr) << c.name;
        ASSERT_EQ(box->count(), c.count) << c.name;
        EXPECT_EQ(box->currentIndex(), c.selected) << c.name;
        // An empty list has no first or last item, and the index of the last would be -1.
        if (c.count == 0)
            continue;
        EXPECT_EQ(box->itemText(0), u8(c.first)) << c.name;
        EXPECT_EQ(box->itemText(c.count - 1), u8(c.last)) << c.name;
    }
    // The rule list: seven headings among the rules, at the places the rule tool looks for.
    QComboBox* rules = form().combo(u"组合框_工具箱_选择规则"_s);
    // The places are fixed indexes into the 38 items. A rule added or removed in the middle shifts
    // everything behind it, so the list and the code that goes by these indexes must change
    // together.
    for (int heading : {0, 11, 15, 20, 24, 29, 35})
        EXPECT_TRUE(rules->itemText(heading).startsWith(u"— "_s)) << heading;
    // Two rules are checked by index as well: 28 is the last before the heading at 29, and 7 lies
    // in the first section.
    EXPECT_EQ(rules->itemText(28), u"[1.8] 随机刻速率 : 3"_s);
    EXPECT_EQ(rules->itemText(7), u"[1.4.2] 死亡保留物品栏 : 关"_s);
}

TEST_F(WindowDefinitions, StartTextsOfInputsAndLabels)
{
    // The hint of the console input is real text and not a placeholder, since text() returns it.
    // Code that reads the box has to tell the hint from something the user typed.
    const std::vector<std::pair<const char*, const char*>> edits = {
        {"编辑框_发送消息", "(输入内容到后台，回车发送。↑ ↓ 键可以选择已发送命令)"},
        {"编辑框_计划任务_时", "0"}, {"编辑框_计划任务_分", "0"}, {"编辑框_计划任务_秒", "0"},
        {"编辑框_最大内存", "0"},    {"编辑框_最小内存", "0"},    {"编辑框_服务器端口", ""},
        {"编辑框_MOTD", ""},
    };
    for (const auto& [name, text] : edits) {
        ASSERT_NE(form().edit(u8(name)), nullptr) << name;
        EXPECT_EQ(form().edit(u8(name))->text(), u8(text)) << name;
    }
    // The console input starts with its hint in grey.
    EXPECT_EQ(textColour(form().edit(u"编辑框_发送消息"_s)), 0x808080u);
    // Password mode only masks what is shown on screen, while text() still returns the password as
    // typed.
    EXPECT_EQ(form().edit(u"编辑框_工具箱_RCON密码"_s)->echoMode(), QLineEdit::Password);

    const std::vector<std::pair<const char*, const char*>> labels = {
        {"透明标签60", "信息速览 |"},
        {"透明标签_仪表盘玩家数据", "0/0"},
        {"透明标签_仪表盘服务端版本", "等待启动中"},
        {"透明标签32", "插件|模组(启/禁)"},
        {"透明标签_仪表盘崩溃重启", "未启用功能"},
        {"透明标签_仪表盘软件版本", "暂无更新"},
        {"透明标签_闪烁标语", "你好中国!"},
        {"透明标签_服务器状态", "[Waiting]"},
        {"透明标签_文件管理", "文件管理 | 插件 [共0个插件]"},
        {"透明标签40", "MOTD:"},
        {"透明标签55", "计划任务 | [右键管理]"},
        {"透明标签56", "时            分             秒"},
        {"透明标签61", "选择规则 ([加入版本] 规则介绍 : 默认值):     应用值:"},
        {"透明标签53", "你好,\n\n软件名称:\n应用版本:\n官方版本:\n\n系统版本:\n内存信息:\n"},
        {"透明标签_关于_软件名称", "[Quillorn] 我的世界Velmoor"},
        {"标签_样式代码_深蓝色", "1"},
        {"标签_样式代码_黄色", "e"},
    };
    for (const auto& [name, text] : labels) {
        ASSERT_NE(form().label(u8(name)), nullptr) << name;
        EXPECT_EQ(form().label(u8(name))->text(), u8(text)) << name;
    }

    StatusBar* status = form().statusBar(u"状态条_信息"_s);
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->sectionCount(), 4);
    EXPECT_EQ(status->sectionText(0), u"Tips:"_s);
    // The second section is only required to hold something, so its wording can change without
    // touching the test.
    EXPECT_FALSE(status->sectionText(1).isEmpty());
    // These are the start texts of the definition and not measurements.
    EXPECT_EQ(status->sectionText(2), u"CPU:100%"_s);
    EXPECT_EQ(status->sectionText(3), u"RAM:100%"_s);
}

TEST_F(WindowDefinitions, ColourSwatchesCarryTheirColours)
{
    // In the order of their codes 1 to 9 and a to e, left to right, as RGB.
    const std::vector<std::pair<const char*, QRgb>> swatches = {
        {"标签_样式代码_深蓝色", 0x0000AA}, {"标签_样式代码_深绿色", 0x00AA00}, {"标签_样式代码_湖蓝色", 0x00AAAA},
        {"标签_样式代码_深红色", 0xAA0000}, {"标签_样式代码_深紫色", 0xAA00AA}, {"标签_样式代码_金色", 0xFFAA00},
        {"标签_样式代码_灰色", 0xAAAAAA},   {"标签_样式代码_深灰色", 0x555555}, {"标签_样式代码_蓝色", 0x5555FF},
        {"标签_样式代码_绿色", 0x55FF55},   {"标签_样式代码_天蓝色", 0x55FFFF}, {"标签_样式代码_红色", 0xFF5555},
        {"标签_样式代码_粉红色", 0xFF55FF}, {"标签_样式代码_黄色", 0xFFFF55},
    };
    // Starting at -1 lets the first swatch sit at x = 0. Each one after it must lie further right,
    // which ties the order on screen to the order of the table.
    int previousX = -1;
    for (const auto& [name, rgb] : swatches) {
        QLabel* swatch = form().label(u8(name));
        ASSERT_NE(swatch, nullptr) << name;
        // rgb() carries the opacity in its top byte, so opaque dark blue is 0xFF0000AA. The mask
        // leaves 0x0000AA, the form used in the table.
        EXPECT_EQ(swatch->palette().color(QPalette::Window).rgb() & 0xFFFFFF, rgb) << name;
        EXPECT_EQ(swatch->size(), QSize(24, 24)) << name;
        EXPECT_GT(swatch->x(), previousX) << name;
        previousX = swatch->x();
        EXPECT_EQ(form().unit(u8(name))->def->events, std::vector<int>{-2}) << name;
    }
}

TEST_F(WindowDefinitions, ListViewColumns)
{
    const std::vector<std::pair<const char*, QStringList>> lists = {
        {"超级列表框_玩家列表", {u"玩家名 (右键管理)"_s}},
        {"超级列表框_计划任务", {u"任务ID"_s, u"循环周期(秒)"_s, u"任务内容"_s, u"倒计时(秒)"_s, u"一次性"_s}},
        {"超级列表框_插件列表", {u"插件名 (右键管理)"_s, u"文件大小"_s, u"安装时间"_s, u"状态"_s}},
        {"超级列表框_模组列表", {u"模组名 (右键管理)"_s, u"文件大小"_s, u"安装时间"_s, u"状态"_s}},
    };
    for (const auto& [name, titles] : lists) {
        ListView* list = form().list(u8(name));
        ASSERT_NE(list, nullptr) << name;
        // The loop below asks for a title and a width per column, so the counts have to agree
        // first.
        ASSERT_EQ(list->columnCount(), titles.size()) << name;
        int width = 0;
        for (int i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(list->headerItem()->text(i), titles.at(i)) << name << " column " << i;
            width += list->header()->sectionSize(i);
        }
        // Columns wider than the list would bring up a horizontal scroll bar. The task list's
        // columns, for example, take 60 + 100 + 480 + 100 + 60 = 800 pixels.
        EXPECT_LE(width, list->width()) << name << ": the columns fit the list";
        EXPECT_TRUE(list->gridLines()) << name;
        EXPECT_EQ(form().unit(u8(name))->def->events, std::vector<int>{5}) << name;
    }
    EXPECT_EQ(form().list(u"超级列表框_玩家列表"_s)->header()->sectionSize(0), 150);
    const std::vector<int> taskWidths = {60, 100, 480, 100, 60};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form().list(u"超级列表框_计划任务"_s)->header()->sectionSize(i), taskWidths[size_t(i)]) << i;
    ASSERT_NE(form().tree(u"树型框_目录结构图"_s), nullptr);
    EXPECT_EQ(form().unit(u"树型框_目录结构图"_s)->def->events, std::vector<int>{6});
}

TEST_F(WindowDefinitions, LinksPicturesAndTimers)
{
    // The expected addresses are the shared constants, so a changed address needs no change here.
    // What is tested is that each link carries the right one.
    const std::vector<std::pair<const char*, const char*>> targets = {
        {"超级链接框_帮助文档", maker::kDocsPage}, {"超级链接框4", maker::kGameRuleWiki},
        {"超级链接框3", maker::kContact},          {"超级链接框1", maker::kSite},
        {"超级链接框2", maker::kDonation},         {"超级链接框5", maker::kDonationPlatform},
    };
    for (const auto& [name, target] : targets) {
        ASSERT_NE(form().link(u8(name)), nullptr) << name;
        EXPECT_EQ(form().link(u8(name))->target(), u8(target)) << name;
    }
    // Links that run a handler on the press open nothing themselves.
    for (const char* name : {"超级链接框_获取IP", "超级链接框_更新软件", "超级链接框_切换至目录结构图",
                             "超级链接框_切换插件管理", "超级链接框_切换模组管理", "超级链接框_安装插件",
                             "超级链接框_安装模组"}) {
        // A link has either a target or a handler for the press. With both, one press would open a
        // page and run the handler as well.
        ASSERT_NE(form().link(u8(name)), nullptr) << name;
        EXPECT_TRUE(form().link(u8(name))->target().isEmpty()) << name;
        EXPECT_EQ(form().unit(u8(name))->def->events, std::vector<int>{-1}) << name;
    }
    // The address and event of the viewer are read from its definition, so the test does not need
    // the page to load.
    const UnitDef* viewer = form().unit(u"超文本浏览框_资源广场"_s)->def;
    EXPECT_EQ(u8(viewer->target), u8(maker::kResourceSite));
    EXPECT_EQ(viewer->events, std::vector<int>{9});
    EXPECT_EQ(form().unit(u"超级编辑框_回显文本"_s)->def->events, std::vector<int>{0});
    EXPECT_EQ(form().unit(u"编辑框_发送消息"_s)->def->events, (std::vector<int>{-9, -10, -7, -8}));

    // Twenty picture boxes carry a compiled-in picture; the rest are plain.
    int withPicture = 0;
    for (const Unit* u : form().units()) {
        if (u->kind != UnitKind::PictureBox)
            continue;
        auto* box = static_cast<PictureBox*>(u->widget);
        // A box must have a picture exactly when its definition names one, so a name that leads to
        // no picture fails here.
        EXPECT_EQ(box->hasPicture(), *u->def->picture != '\0') << u->name.toStdString();
        if (box->hasPicture()) {
            ++withPicture;
            // Picture and box have the same size, so nothing is cropped and no edge stays empty.
            EXPECT_EQ(box->picture().size(), box->size()) << u->name.toStdString();
        }
    }
    EXPECT_EQ(withPicture, 20);

    // A period of 0 means that the timer exists but stands still until it is given one. Only
    // 时钟_使用率 runs from the start.
    const std::vector<std::pair<const char*, int>> timers = {
        {"时钟_使用率", 2000}, {"时钟_计划任务", 0}, {"重启时钟", 0}};
    for (const auto& [name, period] : timers) {
        ASSERT_NE(form().timer(u8(name)), nullptr) << name;
        EXPECT_EQ(form().timer(u8(name))->period(), period) << name;
        EXPECT_EQ(form().timer(u8(name))->isRunning(), period > 0) << name;
    }
    EXPECT_NE(form().fileDialog(u"通用对话框"_s), nullptr);
}

// The windows built whole, with their units' events bound, over a stand-in
// for the system.
class WindowDefinitionsEvents : public ::testing::Test {
protected:
    // As a member it is there before the test body builds its windows and goes after they are
    // destroyed.
    gui::testing::SystemStandIn system;
};

// Every check box and radio button with a bound event reports a screen
// reader's toggle as the user's change, and the program's own setter as nothing.
TEST_F(WindowDefinitionsEvents, EveryCheckBoxAndRadioButtonHearsAnAccessibleToggle)
{
    EventRegistry registry;
    Form window(forms::mainWindowDefinition(), registry);
    std::map<QString, int> fired;
    int bound = 0;
    for (const Unit* u : window.units()) {
        // The kind is tested first, so def is read only for check boxes and radio buttons and
        // never for the window, which has none.
        if ((u->kind != UnitKind::CheckBox && u->kind != UnitKind::RadioButton)
            || std::find(u->def->events.begin(), u->def->events.end(), ev::Main) == u->def->events.end())
            continue;
        ++bound;
        const QString name = u->name;
        // The handler keeps its own copy of the name, because the variable ends with this pass of
        // the loop.
        registry.on(name, ev::Main, EventRegistry::Handler([&fired, name](UnitEvent&) { ++fired[name]; }));
    }
    // The window has 14 check boxes and 7 radio buttons, and 5 of these 21 have no such event
    // bound.
    EXPECT_EQ(bound, 16);
    for (const Unit* u : window.units()) {
        // Only the first loop registered handlers, so this picks out the same units again.
        if (!registry.has(u->name, ev::Main))
            continue;
        const std::string n = u->name.toStdString();
        auto* button = static_cast<QAbstractButton*>(u->widget);
        if (u->kind == UnitKind::CheckBox) {
            // The program's own setter flips the box first. The count must still be 0 afterwards,
            // and the accessible toggle then flips it back.
            window.checkBox(u->name)->setChecked(!button->isChecked());
        } else if (button->isChecked()) {
            // A radio button is unchecked by checking another of its group.
            for (const Unit* other : window.units())
                if (other != u && other->kind == UnitKind::RadioButton
                    && other->widget->parentWidget() == button->parentWidget()) {
                    // A checked button in an exclusive group ignores setChecked(false), and
                    // toggling it would change nothing. Checking a neighbour under the same parent
                    // frees it, so that the toggle below has an effect to report.
                    window.radio(other->name)->setChecked(true);
                    break;
                }
            ASSERT_FALSE(button->isChecked()) << n;
        }
        // Reading the entry also creates it with 0, so a handler that never runs is found by the
        // loop at the end. For a radio button it also shows that being unchecked by an earlier
        // toggle in its group was not reported.
        EXPECT_EQ(fired[u->name], 0) << n;
        const bool wasChecked = button->isChecked();
        ASSERT_TRUE(toggleThroughAccessibility(button)) << n;
        EXPECT_NE(button->isChecked(), wasChecked) << n;
    }
    // Once each: the program's own changes above added nothing.
    for (const auto& [name, times] : fired)
        EXPECT_EQ(times, 1) << name.toStdString();
    EXPECT_EQ(int(fired.size()), bound);
}

// The events of a unit that a click of the left button fires: the click itself
// of buttons and menu items, the left button going down or up on any other unit.
std::vector<int> clickEventsOf(const Unit& u)
{
    if (!u.def)
        return {}; // the window itself
    const std::vector<int>& events = u.def->events;
    const auto bound = [&events](int number) {
        return std::find(events.begin(), events.end(), number) != events.end();
    };
    std::vector<int> clicks;
    // ev::Main counts as a click only for these kinds. A menu item with a popup of its own merely
    // opens it and is left out.
    const bool clickKind = u.kind == UnitKind::Button || u.kind == UnitKind::PictureButton
        || u.kind == UnitKind::CheckBox || u.kind == UnitKind::RadioButton || (u.kind == UnitKind::MenuItem && !u.menu);
    if (clickKind && bound(ev::Main))
        clicks.push_back(ev::Main);
    // A button can have these bound besides its click, and then all of them are returned.
    for (const int number : {ev::LeftDown, ev::LeftUp})
        if (bound(number))
            clicks.push_back(number);
    return clicks;
}

// Every unit that a click acts on offers a screen reader a press that runs
// what the click is bound to: each of its bound handlers once, the left
// button's at a point inside the unit, and no other unit's. (Check boxes and
// radio buttons offer their toggle instead, checked above.) A unit a user
// cannot use is pressed by nobody, so each is enabled first.
TEST_F(WindowDefinitionsEvents, EveryUnitAClickActsOnOffersAnAccessiblePress)
{
    int pressed = 0;
    int withoutButton = 0;
    for (const WindowDef* def : {&forms::mainWindowDefinition(), &forms::updateWindowDefinition()}) {
        SCOPED_TRACE(def->name);
        // Each window gets a fresh registry, so handlers for the main window cannot answer for the
        // update window.
        EventRegistry registry;
        Form window(*def, registry);
        struct Fired {
            int times = 0;
            QPoint at;
        };
        // The key includes the event number, because a unit bound to several click events has to
        // fire each of them once.
        std::map<std::pair<QString, int>, Fired> fired;
        int expected = 0;
        for (const Unit* u : window.units()) {
            if (u->kind == UnitKind::CheckBox || u->kind == UnitKind::RadioButton)
                continue;
            const std::vector<int> clicks = clickEventsOf(*u);
            if (clicks.empty())
                continue;
            const std::string n = u->name.toStdString();
            for (const int number : clicks) {
                const std::pair<QString, int> key{u->name, number};
                // The entry is made before the press, so a handler that never runs stays at 0 and
                // is reported below instead of being absent.
                fired[key] = {};
                registry.on(u->name, number, EventRegistry::Handler([&fired, key](UnitEvent& e) {
                                ++fired[key].times;
                                fired[key].at = e.position;
                            }));
            }
            expected += int(clicks.size());
            if (u->widget) {
                // Several units start disabled, such as 按钮_关闭服务器, and would not accept a press.
                u->widget->setEnabled(true);
                const bool button = u->kind == UnitKind::Button || u->kind == UnitKind::PictureButton;
                // This counts units such as labels and links, which act on the mouse button and
                // not on a click of their own.
                withoutButton += button ? 0 : 1;
                ASSERT_TRUE(pressThroughAccessibility(u->widget)) << n << " offers no press";
            } else {
                u->action->setEnabled(true);
                // A menu item has an action but no widget, so it is pressed through the popup it
                // belongs to.
                QMenu* menu = window.popup(u8(u->def->parent));
                ASSERT_TRUE(pressThroughAccessibility(menu, u->action)) << n << " offers no press";
            }
            ++pressed;
        }
        // A button's press is an animated click: it comes a moment later.
        const auto total = [&fired] {
            int sum = 0;
            for (const auto& [key, f] : fired)
                sum += f.times;
            return sum;
        };
        // The wait ends as soon as the total is reached. One handler running twice and another not
        // at all would also reach it, which is why the counts are checked one by one afterwards.
        EXPECT_TRUE(QTest::qWaitFor([&] { return total() >= expected; }, 5000));
        for (const auto& [key, f] : fired) {
            const std::string n = key.first.toStdString() + " event " + std::to_string(key.second);
            EXPECT_EQ(f.times, 1) << n;
            // Numbers below zero belong to the mouse button and come with a position, given
            // relative to the unit.
            if (key.second < 0)
                EXPECT_TRUE(window.widget(key.first)->rect().contains(f.at)) << n;
        }
    }
    // The fourteen colour swatches, the three file-page links, the two install
    // links, 下载更新 and 立即获取.
    EXPECT_EQ(withoutButton, 21);
    // Proper buttons and menu items must have been pressed as well, not only the units counted
    // above.
    EXPECT_GT(pressed, withoutButton);
}

// A link with an address of its own opens it on a screen reader's press as on
// a click.
TEST_F(WindowDefinitionsEvents, LinksOpenTheirAddressesOnAnAccessiblePress)
{
    EventRegistry registry;
    Form window(forms::mainWindowDefinition(), registry);
    QList<QUrl> opened;
    // The responder takes the place of the system's browser: it notes the address and reports it
    // as opened.
    gui::testing::setOpenResponder([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QList<QUrl> targets;
    for (const Unit* u : window.units()) {
        // Links without an address run a handler instead and have nothing to open.
        if (u->kind != UnitKind::Hyperlink || !*u->def->target)
            continue;
        targets.append(QUrl(u8(u->def->target)));
        // A failed press must not end the test here, because the responder still has to be taken
        // away below.
        EXPECT_TRUE(pressThroughAccessibility(u->widget)) << u->name.toStdString();
    }
    // The responder refers to the local list opened, so it must be gone before that list is.
    gui::testing::setOpenResponder(nullptr);
    EXPECT_EQ(targets.size(), 6);
    // Comparing the whole lists also checks the order and that no address was opened twice. No
    // wait is needed, because a link opens its address during the press and not a moment later as
    // a button does.
    EXPECT_EQ(opened, targets);
}

} // namespace
