#pragma once

#include "gui/UnitDef.h"

#include <QFont>

namespace gui {

// The face the window definitions name and the CJK face that stands in for it here.
inline constexpr const char* kDefinitionFace = "微软雅黑";
inline constexpr const char* kCjkFace = "WenQuanYi Micro Hei";

// Registers the face substitution once per process; fonts named after the
// definitions' face then resolve to the CJK face.
void installFontSubstitution();

// A font for the given definition; point sizes are taken at 96 dpi, so layouts
// drawn for the definitions' pixel places look the same on any screen.
QFont makeFont(const FontDef& def, const QFont& base);
QFont makeFont(const QString& face, int pointSize, bool bold = false);

// The default font of the launcher's windows.
QFont defaultUiFont();

} // namespace gui
