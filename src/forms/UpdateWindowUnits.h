#pragma once

#include "forms/WindowDefinitions.h"
#include "gui/UnitRef.h"

// The units of the update window that handlers reach, each spelled once.
namespace forms {

inline constexpr gui::WindowRef kUpdateWindowUnit{kUpdateWindow};
inline constexpr gui::TransparentLabelRef kUpdateHeadingLabel{"透明标签_更新信息"};
inline constexpr gui::ProgressBarRef kUpdateProgressBar{"进度条1"};
inline constexpr gui::TransparentLabelRef kUpdateStatusLabel{"透明标签_信息"};
inline constexpr gui::ButtonRef kCancelUpdateButton{"按钮_取消更新"};

} // namespace forms
