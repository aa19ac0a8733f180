#pragma once

#include "gui/UnitDef.h"
#include "gui/UnitKind.h"

#include <QString>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace gui {

class CheckBox;
class FileDialogUnit;
class HtmlViewer;
class Hyperlink;
class ListView;
class LogView;
class PictureBox;
class PictureButton;
class RadioButton;
class StatusBar;
class TabControl;
class Timer;

// The object a unit of each kind is reached as.
template <UnitKind K> struct UnitObject;
template <> struct UnitObject<UnitKind::EditBox> { using type = QLineEdit; };
template <> struct UnitObject<UnitKind::CheckBox> { using type = CheckBox; };
template <> struct UnitObject<UnitKind::RadioButton> { using type = RadioButton; };
template <> struct UnitObject<UnitKind::ComboBox> { using type = QComboBox; };
template <> struct UnitObject<UnitKind::Button> { using type = QPushButton; };
template <> struct UnitObject<UnitKind::Label> { using type = QLabel; };
template <> struct UnitObject<UnitKind::TransparentLabel> { using type = QLabel; };
template <> struct UnitObject<UnitKind::Hyperlink> { using type = Hyperlink; };
template <> struct UnitObject<UnitKind::PictureButton> { using type = PictureButton; };
template <> struct UnitObject<UnitKind::PictureBox> { using type = PictureBox; };
template <> struct UnitObject<UnitKind::GroupBox> { using type = QGroupBox; };
template <> struct UnitObject<UnitKind::TabControl> { using type = TabControl; };
template <> struct UnitObject<UnitKind::ListView> { using type = ListView; };
template <> struct UnitObject<UnitKind::TreeView> { using type = ListView; };
template <> struct UnitObject<UnitKind::StatusBar> { using type = StatusBar; };
template <> struct UnitObject<UnitKind::Timer> { using type = Timer; };
template <> struct UnitObject<UnitKind::RichEdit> { using type = LogView; };
template <> struct UnitObject<UnitKind::HtmlViewer> { using type = HtmlViewer; };
template <> struct UnitObject<UnitKind::ProgressBar> { using type = QProgressBar; };
template <> struct UnitObject<UnitKind::FileDialog> { using type = FileDialogUnit; };

// A unit's name and kind, spelled once: the window definition builds the unit
// from it (defineUnit) and handlers reach the unit through it (Form::get), so a
// misspelt handle or a unit used as another kind does not compile.
template <UnitKind K> struct UnitRef {
    using Object = typename UnitObject<K>::type;
    static constexpr UnitKind kind = K;
    const char* name;

    QString text() const { return QString::fromUtf8(name); }
};

using EditRef = UnitRef<UnitKind::EditBox>;
using CheckBoxRef = UnitRef<UnitKind::CheckBox>;
using RadioRef = UnitRef<UnitKind::RadioButton>;
using ComboRef = UnitRef<UnitKind::ComboBox>;
using ButtonRef = UnitRef<UnitKind::Button>;
using LabelRef = UnitRef<UnitKind::Label>;
using TransparentLabelRef = UnitRef<UnitKind::TransparentLabel>;
using LinkRef = UnitRef<UnitKind::Hyperlink>;
using PictureButtonRef = UnitRef<UnitKind::PictureButton>;
using PictureBoxRef = UnitRef<UnitKind::PictureBox>;
using TabRef = UnitRef<UnitKind::TabControl>;
using ListRef = UnitRef<UnitKind::ListView>;
using TreeRef = UnitRef<UnitKind::TreeView>;
using StatusBarRef = UnitRef<UnitKind::StatusBar>;
using TimerRef = UnitRef<UnitKind::Timer>;
using RichEditRef = UnitRef<UnitKind::RichEdit>;
using FileDialogRef = UnitRef<UnitKind::FileDialog>;
using HtmlViewerRef = UnitRef<UnitKind::HtmlViewer>;
using ProgressBarRef = UnitRef<UnitKind::ProgressBar>;

// A pop-up menu (by its caption) and one of its items.
struct PopupRef {
    const char* caption;
    QString text() const { return QString::fromUtf8(caption); }
};

struct MenuItemRef {
    PopupRef popup;
    const char* caption;
    // The name its events are bound under: "pop-up/caption".
    QString text() const { return popup.text() + QLatin1Char('/') + QString::fromUtf8(caption); }
};

// A window itself, for its own events.
struct WindowRef {
    const char* name;
    QString text() const { return QString::fromUtf8(name); }
};

// The definition of the unit a handle names: its name and kind come from the handle.
template <UnitKind K>
UnitDef defineUnit(UnitRef<K> ref, UnitDef def)
{
    def.name = ref.name;
    def.kind = K;
    return def;
}

} // namespace gui
