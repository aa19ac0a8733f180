#pragma once

#include "support/MainWindowFixture.h"

#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "gui/widgets/Timer.h"
#include "app/TaskList.h"
#include "runtime/TaskSchedule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

// The main window with helpers for the task page: the list as records, the
// task file, the menu chosen by a real right click, the timer stepped by hand.
class TaskFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeConfig("[Window]\r\nFirsttime=false\r\n");
    }

    void TearDown() override
    {
        // Every unit name the task routines used exists with the kind they expect.
        if (gui::Form* f = app::mainForm()) {
            EXPECT_TRUE(f->lookupFailures().isEmpty()) << f->lookupFailures().join(QStringLiteral(", ")).toStdString();
        }
        MainWindowFixture::TearDown();
    }

    gui::Form& startOnTaskPage()
    {
        gui::Form& f = start();
        f.tab(QStringLiteral("选择夹_主要"))->setCurrentIndex(4);
        QCoreApplication::processEvents();
        return f;
    }

    gui::ListView* list() const { return form->list(QStringLiteral("超级列表框_计划任务")); }
    gui::Timer* timer() const { return form->timer(QStringLiteral("时钟_计划任务")); }

    QList<TaskRecord> rows() const
    {
        QList<TaskRecord> out;
        for (int r = 0; r < list()->rowCount(); ++r)
            out.append(ReadTaskRow(list(), r));
        return out;
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < list()->rowCount(); ++r)
            out.append(list()->cell(r, c));
        return out;
    }
    // The tasks the list shows, as the program remembers them.
    TaskSchedule& schedule() const { return Globals()->tasks; }
    void setRows(const QList<TaskRecord>& tasks) { schedule().setRecords(tasks); }

    QString taskFilePath() const { return programDir.filePath(QStringLiteral("task.json")); }
    bool taskFileExists() const { return QFile::exists(taskFilePath()); }
    QByteArray readTaskFile() const
    {
        QFile f(taskFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeTaskFile(const QByteArray& bytes)
    {
        QFile f(taskFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Right-clicks the row as the user would and chooses the menu item (an
    // empty caption closes the menu without a choice).
    void chooseTaskMenu(int row, const QString& caption)
    {
        QTreeWidgetItem* item = list()->topLevelItem(row);
        ASSERT_NE(item, nullptr) << row;
        list()->scrollToItem(item);
        menuChoice = caption.isEmpty() ? nullptr : form->menuItem(QStringLiteral("计划任务管理"), caption);
        QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, list()->visualItemRect(item).center());
        menuChoice = nullptr;
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            timer()->tickNow();
    }

    void expectTimerRunning()
    {
        EXPECT_TRUE(timer()->isRunning());
        EXPECT_EQ(timer()->period(), 1000);
    }
};
