// Units that only show text lie over other controls in places (the caption
// "时 分 秒" of the task page spans its three boxes); a click there belongs to
// the control beneath.
#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/TabControl.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace gui;
using namespace Qt::StringLiterals;

namespace {

constexpr int kTasksPage = 4;

// Counts the left-button presses a widget receives.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* w) { w->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ++presses;
        return false;
    }
};

class ClickThrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form>(forms::mainWindowDefinition(), registry);
        form->tab(u"选择夹_主要"_s)->setCurrentIndex(kTasksPage);
        form->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
    }
    // The centre of a unit in the window's coordinates.
    QPoint centreInWindow(QWidget* w) const { return w->mapTo(form->window(), w->rect().center()); }

    EventRegistry registry;
    std::unique_ptr<Form> form;
};

// The mouse event goes to the window at a position, so the window system's
// choice of the topmost widget there decides who gets it.
TEST_F(ClickThrough, PeriodBoxesTakeAClickAtTheirPlace)
{
    for (const char* name : {"编辑框_计划任务_时", "编辑框_计划任务_分", "编辑框_计划任务_秒"}) {
        QLineEdit* box = form->edit(QString::fromUtf8(name));
        PressCounter counter(box);
        QTest::mouseClick(form->window()->windowHandle(), Qt::LeftButton, {}, centreInWindow(box));
        EXPECT_EQ(counter.presses, 1) << name;
        EXPECT_EQ(form->window()->focusWidget(), box) << name;
    }
}

// On every page each control can be reached at its centre; the colour swatches,
// labels that report the button's release, take their own clicks.
TEST_F(ClickThrough, EveryControlIsReachedAtItsCentre)
{
    TabControl* tabs = form->tab(u"选择夹_主要"_s);
    int reached = 0;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        for (const Unit* u : form->units()) {
            switch (u->kind) {
            case UnitKind::EditBox:
            case UnitKind::Button:
            case UnitKind::PictureButton:
            case UnitKind::CheckBox:
            case UnitKind::RadioButton:
            case UnitKind::ComboBox:
            case UnitKind::Hyperlink:
            case UnitKind::Label: break;
            default: continue;
            }
            if (!u->widget->isVisible())
                continue;
            QWidget* hit = form->window()->childAt(centreInWindow(u->widget));
            EXPECT_TRUE(hit == u->widget || u->widget->isAncestorOf(hit))
                << u->name.toStdString() << " lies under " << (hit ? hit->objectName().toStdString() : "nothing");
            ++reached;
        }
    }
    EXPECT_GT(reached, 100);
}

// A real click through the X server: runs where the tests run under Xvfb with
// the xcb platform and xdotool at hand (CTest's test "RealMouse.UnderXvfb").
TEST_F(ClickThrough, RealMouseClickIntoTheMinuteBox)
{
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (QGuiApplication::platformName() != u"xcb"_s || xdotool.isEmpty()) {
        // Where it was started to run, not running is a failure.
        ASSERT_FALSE(qEnvironmentVariableIsSet("LAUNCHER_REAL_MOUSE")) << "no xcb platform or no xdotool";
        GTEST_SKIP() << "needs an X server (xcb platform) and xdotool";
    }
    QLineEdit* minutes = form->edit(u"编辑框_计划任务_分"_s);
    PressCounter counter(minutes);
    const QPoint at = minutes->mapToGlobal(minutes->rect().center());
    QProcess click;
    click.start(xdotool, {u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y()),
                          u"click"_s, u"1"_s});
    ASSERT_TRUE(click.waitForFinished(10000));
    ASSERT_EQ(click.exitCode(), 0) << click.readAllStandardError().constData();
    const QDeadlineTimer deadline(5000);
    while (counter.presses == 0 && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(form->window()->focusWidget(), minutes);
}

} // namespace
