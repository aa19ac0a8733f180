// The task editor through the real window: adding, refusing, changing and
// cancelling, and the two modes of the add button.
#include "app/TaskEditor.h"

#include "support/TaskFixture.h"

#include "runtime/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the task editor in the real window and checks each action against the list, task.json,
// the timer and the messages shown. Hours, minutes and seconds become one period in seconds, and a
// new or changed task starts its countdown at that full period. The editor is either in add mode
// or bound to a row chosen from the list's menu, and the same button adds or applies accordingly.
// A change may be applied only while the edited task is still in its row; otherwise it is refused
// and the editor goes back to add mode.
class TaskEditorTest : public TaskFixture {
protected:
    QLineEdit* field(const char* name) const { return form->edit(QString::fromUtf8(name)); }
    QPushButton* addButton() const { return form->button(u"按钮_添加任务"_s); }
    QPushButton* cancelButton() const { return form->button(u"按钮_取消修改任务"_s); }
    QComboBox* kind() const { return form->combo(u"组合框_任务类型"_s); }

    void setPeriod(const QString& h, const QString& m, const QString& s)
    {
        field("编辑框_计划任务_时")->setText(h);
        field("编辑框_计划任务_分")->setText(m);
        field("编辑框_计划任务_秒")->setText(s);
    }
    QStringList period() const
    {
        return {field("编辑框_计划任务_时")->text(), field("编辑框_计划任务_分")->text(),
                field("编辑框_计划任务_秒")->text()};
    }
    // Chooses a task kind as the user does.
    void chooseKind(int index)
    {
        kind()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which QComboBox sends for a choice made by
        // the user, so the signal is sent by hand.
        Q_EMIT kind()->activated(index);
    }
    void clickAdd() { QTest::mouseClick(addButton(), Qt::LeftButton); }

    void expectAddMode()
    {
        // -1 means that no row is being edited. The button is 53 high here and 26 in change mode,
        // when the cancel button is shown as well.
        EXPECT_EQ(EditedTaskRow(), -1);
        EXPECT_EQ(addButton()->text(), u"添加任务"_s);
        EXPECT_EQ(addButton()->height(), 53);
        EXPECT_TRUE(cancelButton()->isHidden());
    }
};

TEST_F(TaskEditorTest, AddingToAnEmptyListStartsTheTimer)
{
    startOnTaskPage();
    ASSERT_FALSE(timer()->isRunning());
    setPeriod(u"0"_s, u"1"_s, u"30"_s);
    clickAdd();
    expectTimerRunning();
    // 0 h 1 min 30 s is 90 seconds, used both as the period and as the time left. The fields of a
    // record are the number, period, content, time left and the one-time flag.
    EXPECT_EQ(rows(), (QList<TaskRecord>{{u"1"_s, u"90"_s, u"开启服务器"_s, u"90"_s, u"假"_s}}));
    EXPECT_TRUE(messages.isEmpty());

    // The editor keeps its values: a second click adds the next task.
    EXPECT_EQ(period(), (QStringList{u"0"_s, u"1"_s, u"30"_s}));
    // Index 3 is the custom command, the one kind that takes its content from the command box.
    chooseKind(3);
    EXPECT_TRUE(field("编辑框_自定义命令任务")->isEnabled());
    field("编辑框_自定义命令任务")->setText(u"say \"hi\""_s);
    form->checkBox(u"选择框_计划任务_一次性任务"_s)->setChecked(true);
    clickAdd();
    EXPECT_EQ(column(0), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(ReadTaskRow(list(), 1), (TaskRecord{u"2"_s, u"90"_s, u"say \"hi\""_s, u"90"_s, u"真"_s}));
    // The quotes in the command must be escaped in the JSON. The period is written as a number but
    // the time left as text, since that field can also hold a paused mark.
    EXPECT_EQ(readTaskFile(), QByteArray(R"([{"id":1,"timer":90,"type":"开启服务器","pause":"90","disposable":"假"},)"
                                         R"({"id":2,"timer":90,"type":"say \"hi\"","pause":"90","disposable":"真"}])"));
    expectTimerRunning();
}

TEST_F(TaskEditorTest, KindsGiveTheirContentAndOnlyCustomEnablesTheCommand)
{
    startOnTaskPage();
    // The text is set while the first three kinds are still to come: they must ignore it, and it
    // must still be there when kind 3 uses it.
    field("编辑框_自定义命令任务")->setText(u"list"_s);
    setPeriod(u"0"_s, u"0"_s, u"5"_s);
    const QString contents[] = {u"开启服务器"_s, u"关闭服务器"_s, u"重启服务器"_s, u"list"_s};
    for (int k = 0; k < 4; ++k) {
        chooseKind(k);
        EXPECT_EQ(field("编辑框_自定义命令任务")->isEnabled(), k == 3) << k;
        clickAdd();
        // Each click adds one row, so the kind's index is also the row to look at.
        EXPECT_EQ(list()->cell(k, 2), contents[k]) << k;
    }
}

TEST_F(TaskEditorTest, PeriodsOfNoSecondsAreRefused)
{
    startOnTaskPage();
    // The sum decides, not the single fields: 0:-1:30 is -30 seconds, and 1:-60:0 is 3600 - 3600 =
    // 0. Empty fields and letters give no seconds either.
    const QStringList refused[] = {
        {u"0"_s, u"0"_s, u"0"_s}, {u"00"_s, u"0"_s, u"0"_s}, {u""_s, u""_s, u""_s},
        {u"a"_s, u"b"_s, u"c"_s}, {u"0"_s, u"-1"_s, u"30"_s}, {u"1"_s, u"-60"_s, u"0"_s},
    };
    for (const QStringList& p : refused) {
        SCOPED_TRACE(p.join(u":"_s).toStdString());
        messages.clear();
        setPeriod(p[0], p[1], p[2]);
        clickAdd();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, u"请输入正确的循环时间"_s);
        EXPECT_EQ(messages.first().buttons, gui::MsgButtons::Ok);
        // A refusal must leave nothing behind: no row, no file and no running timer.
        EXPECT_EQ(list()->rowCount(), 0);
        EXPECT_FALSE(taskFileExists());
        EXPECT_FALSE(timer()->isRunning());
    }
}

TEST_F(TaskEditorTest, ChangingATaskKeepsItsFullPeriodAndReturnsToAddMode)
{
    // The second task has 90061 seconds, which is more than a day, and a paused mark in place of
    // its time left.
    writeTaskFile(R"([{"id":1,"timer":60,"type":"关闭服务器","pause":"60","disposable":"假"},)"
                  R"({"id":2,"timer":90061,"type":"say x","pause":"[7] 已暂停","disposable":"真"}])");
    startOnTaskPage();
    expectAddMode();

    chooseTaskMenu(1, u"修改任务"_s);
    EXPECT_EQ(EditedTaskRow(), 1);
    EXPECT_EQ(addButton()->text(), u"应用修改"_s);
    EXPECT_EQ(addButton()->height(), 26);
    EXPECT_FALSE(cancelButton()->isHidden());
    // The content say x is none of the three server actions, so the editor shows it as a custom
    // command.
    EXPECT_EQ(kind()->currentIndex(), 3);
    EXPECT_TRUE(field("编辑框_自定义命令任务")->isEnabled());
    EXPECT_EQ(field("编辑框_自定义命令任务")->text(), u"say x"_s);
    EXPECT_TRUE(form->checkBox(u"选择框_计划任务_一次性任务"_s)->isChecked());
    EXPECT_EQ(period(), (QStringList{u"25"_s, u"1"_s, u"1"_s}));  // 25 h 1 min 1 s, not 1 h

    // Applied unchanged: same period, a fresh countdown (no longer paused).
    timer()->setPeriod(0);
    clickAdd();
    // The paused mark has given way to the full 90061 seconds; the row that was not edited keeps
    // its 60.
    EXPECT_EQ(ReadTaskRow(list(), 1), (TaskRecord{u"2"_s, u"90061"_s, u"say x"_s, u"90061"_s, u"真"_s}));
    EXPECT_EQ(ReadTaskRow(list(), 0), (TaskRecord{u"1"_s, u"60"_s, u"关闭服务器"_s, u"60"_s, u"假"_s}));
    EXPECT_TRUE(readTaskFile().contains(R"({"id":2,"timer":90061,"type":"say x","pause":"90061","disposable":"真"})"));
    expectTimerRunning();
    expectAddMode();
    // Applying a change empties the editor, whereas adding a task keeps the values for the next
    // one.
    EXPECT_EQ(period(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_FALSE(field("编辑框_自定义命令任务")->isEnabled());
    EXPECT_TRUE(field("编辑框_自定义命令任务")->text().isEmpty());

    // A server task: its kind, the command box disabled.
    chooseTaskMenu(0, u"修改任务"_s);
    EXPECT_EQ(kind()->currentIndex(), 1);
    EXPECT_FALSE(field("编辑框_自定义命令任务")->isEnabled());
    EXPECT_EQ(period(), (QStringList{u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_FALSE(form->checkBox(u"选择框_计划任务_一次性任务"_s)->isChecked());
}

TEST_F(TaskEditorTest, CancelResetsTheEditor)
{
    writeTaskFile(R"([{"id":1,"timer":3725,"type":"say x","pause":"60","disposable":"真"}])");
    startOnTaskPage();
    chooseTaskMenu(0, u"修改任务"_s);
    ASSERT_EQ(addButton()->text(), u"应用修改"_s);
    // The loaded period is 3725 seconds, or 1:2:5, so the zeros expected afterwards can come only
    // from the reset.
    QTest::mouseClick(cancelButton(), Qt::LeftButton);
    expectAddMode();
    EXPECT_EQ(period(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(kind()->currentIndex(), 0);
    EXPECT_FALSE(form->checkBox(u"选择框_计划任务_一次性任务"_s)->isChecked());
    EXPECT_FALSE(field("编辑框_自定义命令任务")->isEnabled());
    EXPECT_TRUE(field("编辑框_自定义命令任务")->text().isEmpty());
    // The task itself is untouched.
    EXPECT_EQ(ReadTaskRow(list(), 0), (TaskRecord{u"1"_s, u"3725"_s, u"say x"_s, u"60"_s, u"真"_s}));
}

TEST_F(TaskEditorTest, ChangeOfATaskThatWasRemovedOrMovedIsRefused)
{
    // The first task is one-time with 0 seconds left, so a single tick runs and removes it. The
    // other two have 50 and 40 left and outlast that tick.
    const QByteArray file = R"([{"id":1,"timer":60,"type":"say a","pause":"0","disposable":"真"},)"
                            R"({"id":2,"timer":60,"type":"say b","pause":"50","disposable":"假"},)"
                            R"({"id":3,"timer":60,"type":"say c","pause":"40","disposable":"假"}])";
    struct Case {
        const char* name;
        int edited;
        // What happens to the list between opening the editor and applying the change. The
        // functions look up the window when called, so they work on the one started in their own
        // round.
        std::function<void()> meanwhile;
    };
    // In the first and third cases row 1 still exists afterwards but holds say c. Going by the row
    // number alone would overwrite that task.
    const Case cases[] = {
        {"the edited task deleted", 1, [this] { chooseTaskMenu(1, u"删除任务"_s); }},
        {"a task before it deleted", 2, [this] { chooseTaskMenu(1, u"删除任务"_s); }},
        {"a one-time task before it ran", 1, [this] { tick(); }},
        {"all tasks deleted", 0, [this] { answer = gui::MsgResult::Yes; chooseTaskMenu(0, u"删除全部任务"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTaskFile(file);
        startOnTaskPage();
        timer()->setPeriod(0);
        chooseTaskMenu(c.edited, u"修改任务"_s);
        // No task has a period of 9 seconds, so a change applied to a wrong row would show.
        setPeriod(u"0"_s, u"0"_s, u"9"_s);
        c.meanwhile();
        // Taken after the deletion or the tick, so that the comparison covers the refused click
        // alone.
        const QList<TaskRecord> before = rows();
        const QByteArray saved = readTaskFile();
        messages.clear();
        clickAdd();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, kEditedTaskGoneMessage);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(readTaskFile(), saved);
        expectAddMode();
        app::UnloadMainWindow();
        // The last case answers Yes to a question; the answer is put back so that it does not
        // carry over.
        answer = gui::MsgResult::Cancel;
    }
}

TEST_F(TaskEditorTest, ChangeOfATaskStillInItsPlaceIsApplied)
{
    // A one-time task behind the edited one ran meanwhile: the edited row did not move.
    writeTaskFile(R"([{"id":1,"timer":60,"type":"say a","pause":"50","disposable":"假"},)"
                  R"({"id":2,"timer":60,"type":"say b","pause":"0","disposable":"真"}])");
    startOnTaskPage();
    timer()->setPeriod(0);
    chooseTaskMenu(0, u"修改任务"_s);
    tick();
    // Makes sure the one-time task has really gone, as otherwise the test would not cover a list
    // that changed during the edit.
    ASSERT_EQ(list()->rowCount(), 1);
    setPeriod(u"0"_s, u"0"_s, u"9"_s);
    clickAdd();
    EXPECT_TRUE(messages.isEmpty());
    // The row takes the new period of 9 seconds, and its time left starts again at 9 whatever
    // remained of the 50.
    EXPECT_EQ(rows(), (QList<TaskRecord>{{u"1"_s, u"9"_s, u"say a"_s, u"9"_s, u"假"_s}}));
}

} // namespace
