#pragma once

#include <QString>

namespace gui {

// The kinds of unit a window definition can hold. Each maps onto one Qt widget
// (or, for timers, menu items and the file dialog, onto a non-visual object).
enum class UnitKind {
    Window,
    MenuItem,
    EditBox,
    PictureBox,
    GroupBox,
    Label,
    TransparentLabel,
    Button,
    PictureButton,
    CheckBox,
    RadioButton,
    ComboBox,
    ProgressBar,
    TabControl,
    Hyperlink,
    FileDialog,
    Timer,
    TreeView,
    StatusBar,
    ListView,
    RichEdit,
    HtmlViewer,
};

// The Chinese kind word that starts every unit name of this kind ("按钮", "编辑框" ...).
QString kindWord(UnitKind kind);

} // namespace gui
