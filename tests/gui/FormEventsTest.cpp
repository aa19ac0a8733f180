// The unit run-time: user input fires the bound events, code does not.
#include "gui/Colour.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/SystemStandIn.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/LogView.h"
#include "gui/widgets/TabControl.h"
#include "gui/widgets/Timer.h"
#include "support/Accessibility.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace gui;
using namespace Qt::StringLiterals;

namespace {

// The definition is built on the first call and then shared by each fixture's Form, so it must
// stay const. Tests address units by the names given here; the menu entries have no name and are
// addressed by parent and caption, as in "菜单/甲项".
const WindowDef& testWindow()
{
    static const WindowDef def{
        .name = "窗口_测试",
        .title = "测试",
        .outerWidth = 416,
        .outerHeight = 339,
        .events = {ev::Main, ev::MayClose, ev::Destroying},
        .units = {
            {.name = "选择框_测试", .kind = UnitKind::CheckBox, .x = 10, .y = 10, .w = 100, .h = 24,
             .caption = "测试", .events = {ev::Main}},
            {.name = "单选框_甲", .kind = UnitKind::RadioButton, .x = 10, .y = 40, .w = 80, .h = 24,
             .caption = "甲", .checked = true, .events = {ev::Main}},
            {.name = "单选框_乙", .kind = UnitKind::RadioButton, .x = 100, .y = 40, .w = 80, .h = 24,
             .caption = "乙", .events = {ev::Main}},
            {.name = "编辑框_测试", .kind = UnitKind::EditBox, .x = 10, .y = 70, .w = 200, .h = 25,
             .events = {ev::Main, ev::KeyDown, ev::KeyUp, ev::FocusIn, ev::FocusOut}},
            {.name = "组合框_测试", .kind = UnitKind::ComboBox, .x = 10, .y = 100, .w = 120, .h = 25,
             .items = {"一", "二", "三"}, .selected = 0, .events = {ev::Main}},
            {.name = "选择夹_测试", .kind = UnitKind::TabControl, .x = 220, .y = 10, .w = 170, .h = 120,
             .items = {"页一", "页二"}, .events = {ev::PageChanged}},
            {.name = "超级链接框_测试", .kind = UnitKind::Hyperlink, .parent = "选择夹_测试", .page = 1,
             .x = 10, .y = 40, .w = 80, .h = 20, .caption = "打开", .target = "https://example.org/",
             .events = {ev::LeftDown}},
            {.name = "超级列表框_测试", .kind = UnitKind::ListView, .x = 10, .y = 140, .w = 200, .h = 100,
             .columns = {{"名称", 150}}, .events = {ev::ListRightClick}},
            {.name = "超级编辑框_测试", .kind = UnitKind::RichEdit, .x = 220, .y = 140, .w = 170, .h = 100,
             .events = {ev::Main}},
            {.name = "时钟_测试", .kind = UnitKind::Timer, .events = {ev::Main}},
            {.name = "时钟_参照", .kind = UnitKind::Timer, .events = {ev::Main}},
            {.kind = UnitKind::MenuItem, .caption = "菜单", .visible = false},
            {.kind = UnitKind::MenuItem, .parent = "菜单", .caption = "甲项", .events = {ev::Main}},
            {.kind = UnitKind::MenuItem, .parent = "菜单", .caption = "-"},
            {.kind = UnitKind::MenuItem, .parent = "菜单", .caption = "乙项", .enabled = false, .events = {ev::Main}},
        },
    };
    return def;
}

// Members are destroyed in reverse order, so registry, declared before form, still exists while
// the form is torn down, and system outlives both.
class FormEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form>(testWindow(), registry);
        form->window()->show();
        // A fatal failure in SetUp keeps the test body from running, so no input is sent to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
    }
    // Counts every dispatch of (unit, number).
    int& count(const QString& unit, int number)
    {
        // A new key starts at 0. The handler and the caller both keep a reference to this entry;
        // std::map leaves its elements in place when others are added, so a test can hold several
        // counters at once. A container that moves its elements would break them.
        auto& c = counts[unit + QString::number(number)];
        registry.on(unit, number, EventRegistry::Handler([&c, this](UnitEvent& e) {
                        ++c;
                        last = e;
                    }));
        return c;
    }

    gui::testing::SystemStandIn system;
    EventRegistry registry;
    std::unique_ptr<Form> form;
    std::map<QString, int> counts;
    UnitEvent last;
};

TEST_F(FormEvents, CheckBoxFiresForClicksOnly)
{
    int& clicks = count(u"选择框_测试"_s, ev::Main);
    CheckBox* box = form->checkBox(u"选择框_测试"_s);
    // Each setter really changes the state, so an event tied to any state change would give 2 here
    // instead of 0.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(FormEvents, RadioButtonsFireForClicksAndStayExclusive)
{
    int& a = count(u"单选框_甲"_s, ev::Main);
    int& b = count(u"单选框_乙"_s, ev::Main);
    RadioButton* second = form->radio(u"单选框_乙"_s);
    // Clears the button the definition checks, then checks the other one. Whichever of the two
    // states change, neither call may count.
    form->radio(u"单选框_甲"_s)->setChecked(false);
    second->setChecked(true);
    EXPECT_EQ(a + b, 0);
    QTest::mouseClick(form->radio(u"单选框_甲"_s), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(second->isChecked());
    // A click on the button that is already checked is still a click.
    QTest::mouseClick(form->radio(u"单选框_甲"_s), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(a, 2);
    // 乙 lost its mark to the first click on 甲 but was not clicked itself, so its counter is still
    // 0.
    EXPECT_EQ(b, 0);
}

// A screen reader's toggle action changes the state without a click: it is the
// user's change all the same, while the program's own setters stay silent.
TEST_F(FormEvents, AccessibleTogglesFireTheEventCodeDoesNot)
{
    int& box = count(u"选择框_测试"_s, ev::Main);
    int& a = count(u"单选框_甲"_s, ev::Main);
    int& b = count(u"单选框_乙"_s, ev::Main);
    CheckBox* check = form->checkBox(u"选择框_测试"_s);
    RadioButton* first = form->radio(u"单选框_甲"_s);
    RadioButton* second = form->radio(u"单选框_乙"_s);

    // The box starts unchecked, so two toggles bring it back to unchecked and each must count
    // once.
    ASSERT_TRUE(toggleThroughAccessibility(check));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(box, 1);
    ASSERT_TRUE(toggleThroughAccessibility(check));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(box, 2);

    ASSERT_TRUE(toggleThroughAccessibility(second));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0); // the button it replaced says nothing

    // The counters are not reset: 2, 0 and 1 from the toggles above have to survive these calls.
    // The box is unchecked and 乙 is checked at this point, so all four setters make a real change.
    check->setChecked(true);
    check->setChecked(false);
    first->setChecked(true);
    second->setChecked(true);
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(box, 2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(FormEvents, EditBoxReportsTypingKeysAndFocus)
{
    int& changes = count(u"编辑框_测试"_s, ev::Main);
    QLineEdit* edit = form->edit(u"编辑框_测试"_s);
    edit->setText(u"代码设置"_s);
    EXPECT_EQ(changes, 0);

    // Holds key code and shift state in order of arrival, which a plain counter could not show.
    std::vector<std::pair<int, int>> downs;
    registry.on(u"编辑框_测试"_s, ev::KeyDown,
                EventRegistry::Handler([&](UnitEvent& e) { downs.emplace_back(e.keyCode, e.shiftState); }));
    int& ups = count(u"编辑框_测试"_s, ev::KeyUp);
    edit->setFocus();
    QTest::keyClicks(edit, u"ab"_s);
    // One event for each typed character, not one for the whole string; the text set by code
    // before adds nothing.
    EXPECT_EQ(changes, 2);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_A, Qt::ShiftModifier);
    // Shift+A arrives as Shift pressed, then A with the shift state.
    ASSERT_EQ(downs.size(), 6u);
    // The code names the key, not the character: typing a lower-case a gives 'A' with shift state
    // 0. The six entries are A, B, Up, Enter, Shift and A again.
    EXPECT_EQ(downs[0], std::make_pair(int('A'), 0));
    EXPECT_EQ(downs[2], std::make_pair(int(KeyUp), 0));
    EXPECT_EQ(downs[3], std::make_pair(int(KeyEnter), 0));
    // Only the key code is compared; the shift state that comes with the Shift press itself is
    // left open.
    EXPECT_EQ(downs[4].first, int(KeyShift));
    EXPECT_EQ(downs[5], std::make_pair(int('A'), int(ShiftKey)));
    // The release of Shift counts too: a, b, Up, Return, A and Shift make six.
    EXPECT_EQ(ups, 6);
}

TEST_F(FormEvents, ComboBoxFiresForUserChoiceOnly)
{
    int& changes = count(u"组合框_测试"_s, ev::Main);
    QComboBox* combo = form->combo(u"组合框_测试"_s);
    combo->setCurrentIndex(2);
    // Going back to entry 0 matters for the key press below, which moves down by one and must land
    // on 1.
    combo->setCurrentIndex(0);
    EXPECT_EQ(changes, 0);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(FormEvents, TabControlReportsPagesTheUserChooses)
{
    int& changes = count(u"选择夹_测试"_s, ev::PageChanged);
    TabControl* tab = form->tab(u"选择夹_测试"_s);
    tab->setCurrentIndex(1);
    // Page 0 has to be current again, or the click on the second tab would not change the page.
    tab->setCurrentIndex(0);
    EXPECT_EQ(changes, 0);
    QTabBar* bar = tab->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_TRUE(tab->page(1)->isVisible());
    EXPECT_FALSE(tab->page(0)->isVisible());
}

TEST_F(FormEvents, HyperlinkOpensItsTargetAndReportsThePress)
{
    QList<QUrl> opened;
    // Records each address the link asks to open, so the test can compare it with the target in
    // the definition.
    gui::testing::setOpenResponder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    int& presses = count(u"超级链接框_测试"_s, ev::LeftDown);
    // The link sits on page 1, which is hidden while page 0 is current, so the page is switched
    // before the click.
    form->tab(u"选择夹_测试"_s)->setCurrentIndex(1);
    QTest::mouseClick(form->link(u"超级链接框_测试"_s), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    // Must be fatal, because first() on an empty list is invalid.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(u"https://example.org/"_s));
}

TEST_F(FormEvents, ListRightClickSelectsTheRowUnderTheMouse)
{
    int& clicks = count(u"超级列表框_测试"_s, ev::ListRightClick);
    ListView* list = form->list(u"超级列表框_测试"_s);
    list->addRow(u"Steve"_s);
    list->addRow(u"Alex"_s);
    // visualItemRect gives viewport coordinates, which is why the clicks go to the viewport and
    // not to the list itself.
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->selectedRow(), 1);
    // Three pixels above the bottom edge lies below the two rows. The event still fires there, and
    // the selection left by the first click is dropped, so selectedRow() gives -1.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(FormEvents, RichEditReportsEveryAppend)
{
    int& changes = count(u"超级编辑框_测试"_s, ev::Main);
    LogView* box = form->richEdit(u"超级编辑框_测试"_s);
    const TextStyle style{box->font(), Qt::black};
    // Here changes made by code do count, unlike setText on the edit box. The line break belongs
    // to the first text; appending adds none of its own.
    box->appendText(u"一\n"_s, style);
    box->appendText(u"二"_s, style);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box->plainText(), u"一\n二"_s);
}

TEST_F(FormEvents, MenuItemsFireWhenChosenAndDisabledOnesDoNot)
{
    int& first = count(u"菜单/甲项"_s, ev::Main);
    int& second = count(u"菜单/乙项"_s, ev::Main);
    QAction* a = form->menuItem(u"菜单"_s, u"甲项"_s);
    QAction* b = form->menuItem(u"菜单"_s, u"乙项"_s);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(b->isEnabled());
    QAction* choice = a;
    // The lambda captures choice by reference, so assigning b below changes the answer for the
    // second popup without a new responder.
    gui::testing::setMenuResponder([&](QMenu*) { return choice; });
    popupMenu(form->popup(u"菜单"_s));
    choice = b;
    popupMenu(form->popup(u"菜单"_s));
    EXPECT_EQ(first, 1);
    // 乙项 was handed back as the chosen entry, yet it is disabled, so its event must not fire.
    EXPECT_EQ(second, 0);
    // The "-" entry counts as an action as well: 甲项, "-" and 乙项 make three.
    EXPECT_EQ(form->popup(u"菜单"_s)->actions().size(), 3);
}

TEST_F(FormEvents, MayCloseHandlerCanRefuseAndDestroyingFiresOnce)
{
    bool refuse = true;
    // The handler reads the local flag at each close, so one registration serves both the refused
    // and the accepted attempt.
    registry.on(u"窗口_测试"_s, ev::MayClose, EventRegistry::Handler([&](UnitEvent& e) { e.refuse = refuse; }));
    int& destroying = count(u"窗口_测试"_s, ev::Destroying);
    form->window()->close();
    EXPECT_TRUE(form->window()->isVisible());
    EXPECT_EQ(destroying, 0);
    refuse = false;
    form->window()->close();
    EXPECT_FALSE(form->window()->isVisible());
    // The count is read after both the accepted close and this direct call; together they may
    // yield just one event.
    form->fireDestroying();
    EXPECT_EQ(destroying, 1);
}

TEST_F(FormEvents, TimerWithPeriodZeroNeverTicks)
{
    int& ticks = count(u"时钟_测试"_s, ev::Main);
    int& reference = count(u"时钟_参照"_s, ev::Main);
    Timer* timer = form->timer(u"时钟_测试"_s);
    EXPECT_EQ(timer->period(), 0);
    timer->setPeriod(5);
    // No event loop runs between the two calls, so the 5 ms period has no chance to tick before it
    // is taken back.
    timer->setPeriod(0);
    EXPECT_FALSE(timer->isRunning());
    // Five ticks at 10 ms take about 50 ms, in which a 5 ms timer still running would have ticked
    // several times. Counting them avoids a fixed sleep that a slow machine could upset.
    form->timer(u"时钟_参照"_s)->setPeriod(10);
    // While the reference ticks five times, the stopped timer stays silent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reference >= 5; }, 5000));
    EXPECT_EQ(ticks, 0);
    // Period 0 only stops the timer: a new period starts it again. The wait asks for at least one
    // tick, since more may arrive before the check.
    timer->setPeriod(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
}

TEST_F(FormEvents, LookupsOfMissingOrMistypedNamesAreRecorded)
{
    EXPECT_EQ(form->checkBox(u"选择框_不存在"_s), nullptr);
    EXPECT_EQ(form->edit(u"选择框_测试"_s), nullptr);  // exists, but is a check box
    EXPECT_NE(form->checkBox(u"选择框_测试"_s), nullptr);
    // Failures are listed in the order of the lookups. The name of the check box appears once, for
    // the request as an edit box; the matching lookup after it adds nothing.
    EXPECT_EQ(form->lookupFailures(), (QStringList{u"选择框_不存在"_s, u"选择框_测试"_s}));
}

TEST(Colour, WindowsValuesAreBlueGreenRed)
{
    // Red is the low byte: 0x0080FF splits into blue 0x00, green 0x80 = 128 and red 0xFF = 255.
    EXPECT_EQ(fromWinColour(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(fromWinColour(0x80E000), QColor(0, 224, 128));
    EXPECT_EQ(toWinColour(QColor(255, 0, 0)), 0x0000FFu);
    // Grey has three equal bytes, so this shows that a round trip keeps the value but not the byte
    // order, which the lines above establish.
    EXPECT_EQ(toWinColour(fromWinColour(0x808080)), 0x808080u);
}

} // namespace
