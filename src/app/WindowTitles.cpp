/*
 * Builds the main window's caption, either fixed or with the subtitle put between brackets exactly
 * as given.
 */
#include "app/WindowTitles.h"

using namespace Qt::StringLiterals;

QString DefaultWindowTitle()
{
    return u"[Quillorn] 我的世界Velmoor - 简洁/低配/兼容/优化/方便/误报(不)  - 针对高兼容性与简洁性开发"_s;
}

QString SubtitleWindowTitle(const QString& subtitle)
{
    return u"[Quillorn] 我的世界Velmoor - 自定义副标题 ["_s + subtitle + u"]"_s;
}
