/*
 * Shows queued messages in section 1 of the status bar. The queue decides what appears next; post,
 * withdraw and the end of a hold each pass its answer to apply, which sets the text and the timer.
 */
#include "app/StatusLine.h"
#include "app/AppContext.h"
#include "app/TestSettings.h"

#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/StatusBar.h"

void StatusLine::Testing::setHoldMs(int ms)
{
    ProgramTestSettings().statusHoldMs = ms;
}

StatusLine::StatusLine(gui::Form& form) : QObject(&form), form_(form)
{
    hold_.setSingleShot(true);
    const int holdMs = ProgramTestSettings().statusHoldMs;
    // Read once here, so a later test setting does not affect this line.
    hold_.setInterval(holdMs > 0 ? holdMs : kWarningHoldMs);
    connect(&hold_, &QTimer::timeout, this, &StatusLine::endHold);
}

void StatusLine::post(const QString& text, StatusKind kind)
{
    apply(queue_.post({text, kind}));
}

void StatusLine::withdraw(const QString& text)
{
    apply(queue_.withdraw(text));
}

void StatusLine::endHold()
{
    // Needed when called directly, before the timer has fired.
    hold_.stop();
    apply(queue_.holdEnded());
}

void StatusLine::apply(const std::optional<StatusMessageQueue::Step>& step)
{
    // No step means the shown text and any running hold stay untouched.
    if (!step)
        return;
    if (gui::StatusBar* bar = form_[forms::kStatusBar])
        bar->setSectionText(1, step->text);
    if (step->holds)
        hold_.start();
    else
        hold_.stop();
}

StatusLine& StatusLineOf(gui::Form& form)
{
    if (auto* line = form.findChild<StatusLine*>(QString(), Qt::FindDirectChildrenOnly))
        return *line;
    // Not leaked: the constructor makes the form its parent, so the next call finds it.
    return *new StatusLine(form);
}

StatusLine* MainStatusLine()
{
    gui::Form* form = app::mainForm();
    return form ? &StatusLineOf(*form) : nullptr;
}
