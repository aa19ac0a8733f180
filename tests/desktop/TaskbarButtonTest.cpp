// The taskbar button without a session bus: nothing is sent and nothing fails,
// and an error still asks for the user's attention.
#include "desktop/TaskbarButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(TaskbarButton, WithoutABusOnlyTheAttentionRemains)
{
    QTemporaryDir dir;
    TaskbarButton button(u"velmoor-launcher"_s, u"unix:path="_s + dir.filePath(u"no-bus"_s));
    QSignalSpy attention(&button, &TaskbarButton::attentionRequested);
    EXPECT_FALSE(button.CreateTaskbarList());
    const std::pair<TaskbarState, int> steps[] = {
        {TaskbarState::Indeterminate, 0}, {TaskbarState::Error, 1}, {TaskbarState::Indeterminate, 1},
        {TaskbarState::None, 1},          {TaskbarState::Error, 2},
    };
    for (const auto& [state, attentionSoFar] : steps) {
        EXPECT_FALSE(button.SetProgressState(state)) << int(state);
        EXPECT_EQ(attention.count(), attentionSoFar) << int(state);
    }
    // This desktop has no thumbnail buttons.
    EXPECT_FALSE(button.AddThumbnailButtons(3));
}

} // namespace
