// The small window that shows the download of a new version.
#include "forms/UpdateWindowUnits.h"
#include "forms/WindowDefinitions.h"

namespace forms {

namespace {

using gui::defineUnit;

gui::WindowDef build()
{
    return {
        .name = kUpdateWindow,
        .title = "[Quillorn] 我的世界Velmoor 版本更新",
        .x = 50,
        .y = 50,
        .outerWidth = 386,
        .outerHeight = 144,
        .font = {"微软雅黑", 9, false},
        .events = {0},
        .units = {
            defineUnit(kUpdateHeadingLabel, {.x = 10, .y = 20, .w = 366, .h = 16, .caption = "正在更新"}),
            defineUnit(kUpdateProgressBar, {.x = 10, .y = 46, .w = 360, .h = 23}),
            defineUnit(kUpdateStatusLabel, {.x = 10, .y = 78, .w = 278, .h = 16, .caption = "获取更新中..."}),
            defineUnit(kCancelUpdateButton, {.x = 306, .y = 80, .w = 64, .h = 24, .caption = "取消", .events = {0}}),
        },
    };
}

} // namespace

const gui::WindowDef& updateWindowDefinition()
{
    static const gui::WindowDef def = build();
    return def;
}

} // namespace forms
